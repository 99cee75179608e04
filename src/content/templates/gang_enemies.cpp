#include "content/templates/gang_enemies.h"

#include <string>

#include "content/cast/clips.h"
#include "content/templates/people.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/health.h"
#include "game/world/gang_enemy.h"
#include "game/world/npc_damage.h"

namespace kestrun::content::templates {
namespace {

constexpr Vec3 gunMount{0.22f, 1.32f, 0.38f};  // m from the feet: the right hand's height, ahead of the chest
constexpr float eyeHeight = 1.6f;              // m above the feet
constexpr float bodyRemoval = 4;               // s a dead body lies before it goes
constexpr float guardHealth = 120;             // points: a few pistol shots
constexpr float shotVolume = 0.8f;

/// Capsule, health that destroys the body a while after death, hurt poses, and an agent on the navigation mesh.
game::Health& Body(Object& root, float walk) {
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // A body that walks is kinematic, as a pedestrian's is: a static one would go unheard by the triggers that stand
    // still, such as the area blast and the fire breath of the powers.
    root.Add<Rigidbody>().SetKinematic(true);
    auto& health = root.Add<game::Health>();
    health.startHealth = health.maxHealth = guardHealth;
    health.deactivateOnDeath = true;
    health.deactivateOnDeathDelay = bodyRemoval;
    health.DestroyOnDead = true;
    auto& damage = root.Add<game::DamageComponent>();
    damage.destroyAfterdeath = false;
    health.onDamage.Add(damage, &game::DamageComponent::DamageNPC);
    health.onDeath.Add(damage, &game::DamageComponent::Die);
    AddCries(root, health);
    BurnWhenFired(root);
    auto& agent = root.Add<NavAgent>();
    agent.speed = walk;
    agent.radius = 0.4f;
    return health;
}

void BuildGangMember(Object& root, const Template& look) {
    look(root);
    game::Health& health = Body(root, cast::walkSpeed);
    auto& enemy = root.Add<game::MEnemyAI>();
    enemy.walkSpeed = enemy.speedAmt = cast::walkSpeed;
    enemy.runSpeed = cast::runSpeed;
    enemy.stopAndWatchOnWaypoint = enemy.stopAndWatchOnWaypointRandomly = true;
    // Tuned for a fair fight: a short magazine, a second between shots, and a spread that misses now and then.
    enemy.shootDelay = 0.9f;
    enemy.spreadFactor = 0.03f;
    enemy.magazineSize = 6;
    enemy.reloadTime = 2;
    enemy.damage = 5;
    health.onDeath.Add(enemy, &game::MEnemyAI::Dead);

    Object& mount = root.AddChild("Weapons", gunMount);
    Object& gun = InstantiateUnder(Templates::Find("Pistol"), mount);
    gun.Show();
    const Ref<Object> muzzle = gun.Find("Muzzle");
    enemy.shootPoint = muzzle ? muzzle : Ref<Object>(gun);
    Object& flash = InstantiateUnder(Templates::Find("MuzzleFlashPistol"), *enemy.shootPoint);
    flash.Hide();
    enemy.muzzleFlash = flash;
    auto& source = root.Add<AudioSource>();
    source.spatialBlend = 1;
    source.volume = shotVolume;
    enemy.audioSource = source;
    enemy.shootClip = AudioClip::Load("PistolShot");
    enemy.reloadClip = AudioClip::Load("Reload");

    // Pointing up, its band of sight lies around the horizon.
    Object& sight = root.AddChild("Sight", axis::up * eyeHeight, Euler(-90, 0, 0));
    sight.Add<game::MEnemyFOV>().enemyAI = enemy;
}

void BuildInformant(Object& root) {
    Templates::Find("Villain")(root);
    Body(root, cast::walkSpeed);
    auto& target = root.Add<game::ZTargetEnemeyAI>();
    target.walkSpeed = target.speedAmt = cast::walkSpeed;
    target.runSpeed = cast::runSpeed * 0.8f;  // a little slower than the hero's run, so that a chase can end
    root.Get<game::Health>()->onDeath.Add(target, &game::ZTargetEnemeyAI::Dead);
    Object& sight = root.AddChild("Sight", axis::up * eyeHeight, Euler(-90, 0, 0));
    sight.Add<game::TargetFOV>().enemyAI = target;
}

}  // namespace

void RegisterGangEnemies() {
    for (int look = 1; look <= gangLooks; ++look) {
        const Template body = Templates::Find("Gang_" + std::to_string(look));
        Templates::Add(gangMember + std::to_string(look), [body](Object& root) { BuildGangMember(root, body); });
    }
    Templates::Add(informant, BuildInformant);
}

}  // namespace kestrun::content::templates
