// The police on foot: hunters with the armed people's motor and gun, plain officers, and the drivers of the cars.
#include <string>

#include "content/art/palette.h"
#include "content/cast/controllers.h"
#include "content/hud/minimap.h"
#include "content/hud/style/icons.h"
#include "content/templates/people.h"
#include "content/templates/police.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/health.h"
#include "game/police/police_man.h"
#include "game/police/police_map.h"
#include "game/police/police_units.h"
#include "game/world/ai_fire_brain.h"
#include "game/world/ai_player_motor.h"
#include "game/world/npc_activator.h"
#include "game/world/npc_damage.h"
#include "kits/minimap/minimap_item.h"

namespace kestrun::content::templates {
namespace {

constexpr int officers = 3;             ///< of the cast
constexpr float officerSpread = 0.06f;  ///< of the shot's unit direction: most shots land at 30 m, some miss
constexpr float officerDamage = 3;      // points a shot
constexpr float hunterDamage = 2.5f;    // points a shot: they fire in bursts
constexpr float hunterSpread = 1;       // m on each axis: from across a street, twice the armed people's up close
constexpr float bodyRemoval = 3;        // s of game time that a dead officer lies

/// The cast's officer `n` as a police unit that the wanted level counts, seen on the minimap and gone once left far
/// behind, with a pistol in hand whose muzzle it gives back.
Object& Officer(Object& root, int n, bool counted) {
    if (const Template body = Templates::Find("Police_" + std::to_string(n))) body(root);
    root.SetTag("Police");
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    // Moved by its agent; the body lets the hero's blasts and runs meet it.
    root.Add<Rigidbody>().SetKinematic(true);
    auto& notifier = root.Add<game::MKillNotifier>();
    notifier.agentType = game::AgentTypes::PoliceMan;
    notifier.isPolice = true;
    root.Add<game::CheckPoliceActivation>().isCountForPoliceForStars = counted;
    auto& item = root.AddChild("MapItem").Add<minimap::MinimapItem>();
    item.icon = hud::MapDotTexture();
    item.color = palette::policeBlue.WithAlpha(0.55f);
    item.size = Vec2{22};
    item.IsPoliceRadarIcon = true;
    // Over the places marked on the map, as the police cars are.
    item.order = 1;
    // A man who has seen the hero stands out from those still looking for him.
    root.Add<game::PoliceMapActivation>().MapIcon = hud::IconTexture(hud::Icon::Aim);
    Object& gun = GunInHand(root, "Pistol");
    const Ref<Object> muzzle = gun.Find("Muzzle");
    return muzzle ? *muzzle : gun;
}

/// A hunter: the armed people's motor, gun and reactions, switched on by its activator.
void Hunter(Object& root, int n, bool seated) {
    Object& gun = Officer(root, n, !seated);
    root.SetName(seated ? "PoliceDriver" : "PoliceMan");
    auto& health = root.Add<game::Health>();
    root.Add<NavAgent>().SetEnabled(false);
    auto& motor = root.Add<game::AIPlayerMotor>();
    motor.npcType = game::NPCType::AssaultPistol;
    motor.huntPlayer = true;
    motor.runSpeed = 5.5f;
    motor.attackRange = 70;
    motor.listenRange = 45;
    motor.eyeHeight = shooterEyeHeight;
    motor.targetEyeHeight = heroChestHeight;
    // They open fire from across a street, so that a chase is felt within seconds of the call.
    motor.minShootRange = 12;
    motor.maxShootRange = 28;
    motor.tauntSounds = {AudioClip::Load("Taunt1"), AudioClip::Load("Taunt2")};
    motor.SetEnabled(false);
    auto& brain = root.Add<game::AIFireBrain>();
    brain.damage = hunterDamage;
    brain.inaccuracy = hunterSpread;
    brain.burstShots = 3;
    brain.randomShots = 3;
    brain.firesnd = AudioClip::Load("PistolShot");
    brain.aSource = gun.Add<AudioSource>();
    brain.aSource->spatialBlend = 1;
    brain.muzzleFlashTransform = gun;
    brain.SetEnabled(false);
    auto& damage = root.Add<game::DamageComponent>();
    damage.dieSound = AudioClip::Load("MenDie2");
    damage.SetEnabled(false);
    health.onDamage.Add(damage, &game::DamageComponent::DamageNPC);
    health.onDeath.Add(damage, &game::DamageComponent::Die);
    AddCries(root, health);
    BurnWhenFired(root);
    auto& activator = root.Add<game::NpcActivator>();
    activator.isPolice = true;
    activator.activateOnStart = !seated;
    root.Get<game::PoliceMapActivation>()->playerMotor = motor;
    root.SetLayerOfTree(policeLayer::men);
    if (seated) {
        root.Add<game::PoliceDriverPool>();
        if (const Ref<Animator> animator = root.GetInChildren<Animator>()) {
            animator->SetController(cast::SeatedPersonController());
            // The exit clip closes the door behind it and, at its end, lets the driver join the fight.
            animator->onClipEvent.Add(activator, [&activator](const ClipEvent& event) {
                if (event.name == "OnCloseDoor") activator.OnCloseDoor();
                if (event.name == "OnCarExit") activator.OnCarExit();
            });
        }
    }
}

/// A plain officer that walks up and fires a shot a second, and like the hunters goes home when left far behind.
void PlainOfficer(Object& root, int n) {
    Object& gun = Officer(root, n, true);
    root.SetName("PoliceOfficer");
    auto& health = root.Add<game::Health>();
    health.deactivateOnDeath = true;
    health.deactivateOnDeathDelay = bodyRemoval;
    health.DestroyOnDead = true;
    AddCries(root, health);
    BurnWhenFired(root);
    auto& agent = root.Add<NavAgent>();
    agent.speed = 4;
    agent.SetEnabled(false);
    auto& officer = root.Add<game::ZPoliceMan>();
    officer.agent = agent;
    officer.anim = root.GetInChildren<Animator>();
    officer.shootPoint = gun;
    officer.spreadFactor = officerSpread;
    officer.damage = officerDamage;
    officer.shootClip = AudioClip::Load("PistolShot");
    officer.reloadClip = AudioClip::Load("Reload");
    officer.audioSource = gun.Add<AudioSource>();
    officer.audioSource->spatialBlend = 1;
    officer.muzzleFlash = InstantiateUnder(Templates::Find("MuzzleFlashPistol"), gun);
    officer.muzzleFlash->Hide();
    // A fallen officer stops walking and shooting.
    health.onDeath.Add(officer, [&officer, &agent] {
        officer.SetEnabled(false);
        agent.SetEnabled(false);
    });
    root.Get<game::PoliceMapActivation>()->officer = officer;
    root.SetLayerOfTree(policeLayer::men);
}

/// Built hidden: the wanted level shows them where it places them.
void Add(const std::string& name, std::function<void(Object&)> build) {
    Templates::Add(name, [build = std::move(build)](Object& root) {
        build(root);
        root.Hide();
    });
}

}  // namespace

void RegisterPolicePeople() {
    for (int n = 1; n <= officers; ++n) {
        Add("PoliceMan_" + std::to_string(n), [n](Object& root) { Hunter(root, n, false); });
        Add("PoliceDriver_" + std::to_string(n), [n](Object& root) { Hunter(root, n, true); });
        Add("PoliceOfficer_" + std::to_string(n), [n](Object& root) { PlainOfficer(root, n); });
    }
}

}  // namespace kestrun::content::templates
