// The police's vehicles: the two kinds of car with their lights, siren and crew, and the attack helicopter with its
// gun and missiles.
#include <string>
#include <string_view>

#include "content/art/palette.h"
#include "content/hud/minimap.h"
#include "content/hud/style/icons.h"
#include "content/templates/police.h"
#include "content/templates/vehicle_bodies.h"
#include "content/templates/vehicles.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/core/pooler.h"
#include "game/core/wrecks.h"
#include "game/police/heli_motor.h"
#include "game/police/heli_weapons.h"
#include "game/police/police_car.h"
#include "game/police/police_units.h"
#include "game/vehicles/car_drive_source.h"
#include "game/world/small_npc_behaviours.h"
#include "kits/car/ai_car_controller.h"
#include "kits/car/car_controller.h"
#include "kits/minimap/minimap_item.h"

namespace kestrun::content::templates {
namespace {

constexpr float wreckTime = 4;          // s of game time that a shot-down helicopter stays
constexpr float wreckFall = 1.7f;       // s of game time: about a free fall from its hover height
constexpr Vec3 wreckTilt{20, 0, 35};    // degrees of the wreck's lean as it comes down
constexpr float policeCarForce = 4000;  // N at each wheel's rim: a little more than the traffic's
constexpr float sirenVolume = 0.8f;
constexpr float rotorTurn = 0.12f;  // s of a main rotor's turn
constexpr float missileSpeed = 40;  // m/s
constexpr int missilePool = 3;
constexpr float weaponsPitch = 28;  // degrees down: at the hover height, toward the ground some 25 m ahead

/// Lights and siren, shown while it chases.
Object& SirenAndLights(Object& car, const char* sirenClip) {
    Object& siren = car.AddChild("Siren");
    const Ref<Object> bar = car.Find("LightBar");
    Object& lights = InstantiateUnder(Templates::Find("PoliceLights"), bar ? *bar : siren);
    lights.Show();
    auto& sound = siren.Add<AudioSource>();
    sound.clip = AudioClip::Load(sirenClip);
    sound.loop = true;
    sound.playWhenEnabled = true;
    sound.spatialBlend = 1;
    sound.volume = sirenVolume;
    siren.Hide();
    if (bar) {
        // The lamps go with the siren.
        lights.SetParent(siren, Object::Keep::WorldPose);
    }
    return siren;
}

template <class Kind>
void BuildPoliceCar(Object& root, const CarSpec& kind) {
    BuildPlayerCar(root, kind);
    root.SetName("PoliceCar");
    root.Get<game::ZPooler>()->poolName = game::ZPooler::PoolName::PoliceCarPool;
    const Ref<game::VKC_CarControllerDriveSource> source = root.Get<game::VKC_CarControllerDriveSource>();
    source->isPoliceCar = true;
    const Ref<car::CarController> controller = root.Get<car::CarController>();
    controller->useNitro = false;
    auto& driver = root.Add<car::AICarController>();
    driver.SetEnabled(false);
    auto& police = root.Add<Kind>();
    police.vKCDriveSource = source;
    police.vKC_AICarController = driver;
    police.vKC_CarController = controller;
    // The interceptor yelps, the plain car wails: which of them comes is heard before it is seen.
    police.policeObjects = SirenAndLights(root, std::is_same_v<Kind, game::ZPoliceCar> ? "PoliceYelp" : "PoliceSiren");
    police.anim = source->m_Animator;
    // The crew gets out by the driver's door, as the hero does.
    police.doorObject = DriverDoor(root);
    police.radiochatterSounds = {AudioClip::Load("PoliceChatter1"), AudioClip::Load("PoliceChatter2")};
    if constexpr (std::is_same_v<Kind, game::ZPoliceCar>) {
        root.Add<game::EnableConstraints>();
    } else {
        // Its driver, who opens an interceptor's door and shuts it, leaves this one's to the car: open as the car
        // stops, before the driver climbs out, and left open behind.
        police.onCarStopped.Add(police, &game::PoliceCar::OpenDoor);
    }
    auto& notifier = root.Add<game::MKillNotifier>();
    notifier.agentType = game::AgentTypes::PoliceCar;
    notifier.isVehicle = true;
    notifier.isPolice = true;
    // Its crew counts; the car itself may stand empty for the player to take.
    root.Add<game::CheckPoliceActivation>();
    const Ref<game::Health> health = root.Get<game::Health>();
    health->startHealth = health->maxHealth = 250;
    // At once: its wreck takes its place.
    health->deactivateOnDeath = true;
    health->DestroyOnDead = true;
    auto& item = root.AddChild("MapItem").Add<minimap::MinimapItem>();
    item.icon = hud::IconTexture(hud::Icon::Up);
    item.color = palette::policeBlue;
    item.turnsWithObject = true;
    item.IsPoliceRadarIcon = true;
    item.order = 1;
}

/// The effect `name`, made where something blows up and gone once it has played.
Template Passing(std::string_view name) {
    const Template look = Templates::Find(name);
    return [look](Object& root) {
        if (look) look(root);
        root.Add<game::DestroyAfterTime>();
    };
}

/// A missile with a smoke trail, which its launcher aims by where it places it.
void BuildMissile(Object& root) {
    root.SetName("HeliMissile");
    if (const Template trail = Templates::Find("RocketTrail")) InstantiateUnder(trail, root).Show();
    auto& missile = root.Add<game::particleHoming>();
    missile.explosionEffect = Passing("RocketHit");
    missile.explosionSound = AudioClip::Load("RocketHit");
    missile.speed = missileSpeed;
    missile.ignoreLayers = LayerBit(policeLayer::air);
    root.Hide();
}

void BuildChopper(Object& root) {
    root.SetName("PoliceChopper");
    auto& agent = root.Add<NavAgent>();
    agent.radius = 2;
    agent.SetEnabled(false);
    auto& motor = root.Add<game::HeliAIMotor>();
    // Like the cars it does not hold the episode open: the men decide it, so that a player who leaves them behind
    // is free, and the helicopter goes with them.
    root.Add<game::CheckPoliceActivation>();
    Object& height = root.AddChild("Height");
    Object& sway = height.AddChild("Sway");
    sway.AddChild("Core", {0, 1.2f, 0});
    Object& look = sway.AddChild("Model");
    if (const Template model = Templates::Find("PoliceHelicopter")) model(look);
    look.SetName("Model");
    look.SetTag("Police");
    auto& health = look.Add<game::Health>();
    health.startHealth = health.maxHealth = 400;
    auto& notifier = look.Add<game::MKillNotifier>();
    notifier.agentType = game::AgentTypes::Chopper;
    notifier.isVehicle = true;
    notifier.isPolice = true;
    if (const Ref<Object> rotor = look.Find("MainRotor"))
        tween::RotateBy(*rotor, {0, 360, 0}, rotorTurn).Looped().Play();
    auto& sound = look.AddChild("Rotor").Add<AudioSource>();
    sound.clip = AudioClip::Load("HelicopterRotor");
    sound.loop = true;
    sound.playWhenEnabled = true;
    sound.spatialBlend = 1;
    motor.heliLookPivot = look.AddChild("Eye", {0, 0.6f, 2.2f});
    motor.yTransformRoot = height;
    motor.swayRoot = sway;
    motor.ignoreLayers = LayerBit(policeLayer::air) | LayerBit(policeLayer::men);
    motor.strafeMode = game::strafeMode::Medium;
    motor.moveSpeedOnGroundedTarget = 16;
    motor.accelerationDampGT = motor.decelerationDampGT = 10;
    motor.moveSpeedOffGroundedTarget = 8;
    motor.yMoveSpeed = 40;
    motor.angularSpeed = 120;
    motor.StoppingDistance = 12;
    motor.defaultYOffset = 14;
    motor.shootDistance = 45;
    motor.attackRange = 60;
    motor.eyeHeight = 1.2f;
    motor.explosionEffectOnDeath = Passing("CarExplosion");
    health.onDamage.Add(motor, &game::HeliAIMotor::OnRecieveDamage);
    health.onDeath.Add(motor, &game::HeliAIMotor::OnDie);
    // The wreck drops to the ground it hunted over, leaning, and lies there until it goes.
    health.onDeath.Add(root, [&root, &height, &sway] {
        tween::MoveLocalTo(height, {0, 0, height.LocalPosition().z}, wreckFall).With(Ease::InQuad).Play();
        tween::RotateLocalTo(sway, wreckTilt, wreckFall).With(Ease::InQuad).Play();
        root.Destroy(wreckTime);
    });

    // At rest the weapons look down at where the player stands while the helicopter hovers ahead of it.
    const Ref<Object> muzzle = look.Find("Muzzle");
    Object& weapons =
        sway.AddChild("Weapons", muzzle ? muzzle->LocalPosition() : Vec3{0, 0.7f, 2}, Euler(weaponsPitch, 0, 0));
    Object& barrel = weapons.AddChild("Gun");
    // The wreck neither hunts nor fires in the moments before it goes.
    health.onDeath.Add(weapons, [&weapons, &motor] {
        weapons.Hide();
        motor.StopRoutines("Think");
    });
    auto& gun = barrel.Add<game::HeliShootController>();
    gun.ignoreLayers = motor.ignoreLayers;
    gun.damage = 3;
    gun.burstShots = 4;
    gun.randomShots = 4;
    gun.minFireRate = 0.08f;
    gun.maxFireRate = 0.12f;
    gun.inaccuracy = 1.2f;
    gun.shotDuration = 1;
    gun.firesnd = AudioClip::Load("AssaultRifleShot");
    gun.aSource = barrel.Add<AudioSource>();
    gun.aSource->spatialBlend = 1;
    gun.mizzileLaunchChance = 0.6f;
    gun.mizzileBurst = 2;
    gun.randomBurst = 2;
    gun.fireRateMizziles = 0.45f;
    gun.mizzilesPrefab = Templates::Find("HeliMissile");
    gun.mizzlesPoolQuantity = missilePool;
    for (const float side : {-1.4f, 1.4f})
        gun.mizzilesLaunchPoint.push_back(weapons.AddChild("Rack", {side, -0.4f, 0}));
    // The weapons turn to the player, so that the gun and the rack fire where the player is.
    if (const Ref<game::GameplayController> hub = game::GameplayController::Instance; hub && hub->player) {
        auto& aim = weapons.Add<game::LookAtSmoth>();
        aim.lookTarget = hub->player;
        aim.lookSpeed = 4;
    }
    if (const Template flash = Templates::Find("MuzzleFlashAssaultRifle")) {
        gun.muzzleFlash = InstantiateUnder(flash, barrel).GetInChildren<ParticleSystem>();
    }

    auto& item = root.AddChild("MapItem").Add<minimap::MinimapItem>();
    item.icon = hud::IconTexture(hud::Icon::Up);
    item.color = palette::signalRed;
    item.size = Vec2{44};
    item.turnsWithObject = true;
    item.keepsToEdge = true;
    item.IsPoliceRadarIcon = true;
    item.order = 2;
    root.SetLayerOfTree(policeLayer::air);
    root.Hide();
}

}  // namespace

void RegisterPoliceVehicles() {
    const CarSpec kind{.model = Templates::Find("PoliceCar"), .driveForce = policeCarForce};
    const auto add = [](const std::string& name, std::function<void(Object&)> build) {
        Templates::Add(name, [build = std::move(build)](Object& root) {
            build(root);
            root.SetLayerOfTree(root.Layer());
            root.Hide();
        });
    };
    add("DrivablePoliceCar", [kind](Object& root) { BuildPoliceCar<game::MPoliceCar>(root, kind); });
    add("DrivablePoliceInterceptor", [kind](Object& root) { BuildPoliceCar<game::ZPoliceCar>(root, kind); });
    Templates::Add("HeliMissile", &BuildMissile);
    Templates::Add("PoliceChopper", &BuildChopper);
}

}  // namespace kestrun::content::templates
