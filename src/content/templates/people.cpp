#include "content/templates/people.h"

#include <string>

#include "content/cast/cast.h"
#include "content/cast/clips.h"
#include "content/cast/skeleton.h"
#include "content/city/city_lanes.h"
#include "content/templates/shown_sound.h"
#include "content/templates/vehicles.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/police/police_units.h"
#include "game/vehicles/traffic_spawner.h"
#include "game/world/ai_fire_brain.h"
#include "game/world/ai_player_motor.h"
#include "game/world/npc_activator.h"
#include "game/world/npc_damage.h"
#include "game/world/pedestrian_controller.h"
#include "game/world/small_npc_behaviours.h"
#include "kits/traffic/simple_car.h"
#include "kits/traffic/traffic_lanes.h"

namespace kestrun::content::templates {
namespace {

constexpr int peopleCount = 30;
constexpr float peopleRing = 45;        // m from the camera to the middle of the ring where people appear
constexpr float peopleRingHalf = 35;    // m: half the ring's width
constexpr float keepRight = 0.6f;       // m right of a pavement's middle that its walkers keep
constexpr float walkingDensity = 0.3f;  ///< of a pavement's points that walkers may hold before no more appear there
constexpr float bodyRemoval = 4;        // s a dead walker lies before it goes back to the spawner
constexpr int fighterEvery = 4;         ///< one pedestrian of the cast in this many fights back
constexpr float fighterDamage = 6;      // health points per landed shot
constexpr float bodyFireNearby = 6;     // m within which a burning body is heard at its loudest
constexpr float bodyFireVolume = 0.6f;  ///< of a wreck's fire, for the smaller flames
/// The loiterers of the park: who, and where they stand in metres across and along its path from its middle.
struct Loiter {
    const char* look;
    Vec2 spot;
};
constexpr Loiter loiterers[] = {
    {"Pedestrian_Man_1", {-1.6f, 11}}, {"Pedestrian_Man_3", {0.4f, 12.5f}}, {"Pedestrian_Man_5", {2, 10.5f}}};
constexpr float loiterLookSpeed = 3;          ///< of the turn toward the hero made each second
constexpr Vec3 gripOffset{0, -0.07f, 0.02f};  // m from the wrist's joint, in the hand's own space
/// Degrees the barrel is turned from the hand's forward toward the fingers, so that it points ahead when the arm is
/// raised to aim and down along the leg when it hangs.
constexpr float gripPitch = 110;

/// A person's solid body, health, death reaction and activation, without a mind of its own yet.
game::Health& Person(Object& root) {
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    root.Add<Rigidbody>().SetKinematic(true);
    root.Add<NavAgent>().SetEnabled(false);
    root.SetLayerOfTree(peopleLayer);
    auto& health = root.Add<game::Health>();
    health.deactivateOnDeath = true;
    health.deactivateOnDeathDelay = bodyRemoval;
    health.deathLayer = LayerBit(fallenLayer);
    auto& damage = root.Add<game::DamageComponent>();
    damage.destroyAfterdeath = false;
    damage.SetEnabled(false);
    health.onDeath.Add(damage, &game::DamageComponent::Die);
    AddCries(root, health);
    auto& activator = root.Add<game::NpcActivator>();
    activator.activateOnStart = false;
    activator.disablingLayer = 0;  // back to the walk, not to a seat
    // A killing calls the police.
    root.Add<game::MKillNotifier>().agentType = game::AgentTypes::Civilian;
    return health;
}

/// What every walker carries besides: the kit's mind and body on the pavements' lanes, and the legs they drive.
game::Health& Walker(Object& root) {
    game::Health& health = Person(root);
    auto& mind = root.Add<traffic::TSTrafficAI>();
    mind.rideHeight = 0;
    mind.acceleration = 2;
    mind.braking = 4;
    mind.gap = 1;
    root.Add<traffic::TSSimpleCar>();
    root.Add<game::PedestrianController>().speedMultiplier = cast::walkSpeed;
    return health;
}

/// Armed: once its activation runs it hunts the hero and shoots back.
void Armed(Object& root, game::Health& health) {
    auto& motor = root.Add<game::AIPlayerMotor>();
    motor.npcType = game::NPCType::AssaultPistol;
    motor.huntPlayer = true;
    motor.runSpeed = cast::runSpeed;
    motor.walkSpeed = cast::walkSpeed;
    motor.eyeHeight = shooterEyeHeight;
    motor.targetEyeHeight = heroChestHeight;
    motor.minShootRange = 6;
    motor.maxShootRange = 12;
    motor.SetEnabled(false);
    auto& gun = root.Add<game::AIFireBrain>();
    gun.burstShots = 3;
    gun.randomShots = 3;
    gun.fireRate = 0.18f;
    gun.damage = fighterDamage;
    gun.firesnd = AudioClip::Load("PistolShot");
    gun.SetEnabled(false);
    auto& voice = root.Add<AudioSource>();
    voice.spatialBlend = 1;
    // The gun comes out when the fight starts.
    Object& held = GunInHand(root, "Pistol");
    held.Hide();
    const Ref<game::NpcActivator> activator = root.Get<game::NpcActivator>();
    activator->onEventsActivation.Add(held, [&held] { held.Show(); });
    activator->onEventDeactivation.Add(held, [&held] { held.Hide(); });
    const Ref<game::DamageComponent> damage = root.Get<game::DamageComponent>();
    health.onDamage.Add(*damage, &game::DamageComponent::DamageNPC);
}

/// A walker who, once hit, fights back.
void Fighter(Object& root, game::Health& health) {
    Armed(root, health);
    health.onDamage.Add(*root.Get<game::PedestrianController>(), &game::PedestrianController::OnHit);
}

/// Stands about watching the hero; a hit arms it.
void Loiterer(Object& root) {
    game::Health& health = Person(root);
    Armed(root, health);
    // Not one of the spawner's: once dead it is gone for good.
    health.deactivateOnDeath = false;
    root.Get<game::DamageComponent>()->destroyAfterdeath = true;
    BurnWhenFired(root);
    auto& watch = root.Add<game::LookAtSmoth>();
    watch.lookSpeed = loiterLookSpeed;
    const Ref<game::NpcActivator> activator = root.Get<game::NpcActivator>();
    health.onDamage.Add(*activator, &game::NpcActivator::ActivateNPCBehavior);
    // Arms folded while it watches.
    auto& stance = root.Add<game::GundaAnimCustomise>();
    // From then on the motor turns it, and its arms are free for the gun.
    activator->onEventsActivation.Add(watch, [&watch, &stance] {
        watch.SetEnabled(false);
        stance.SetEnabled(false);
    });
}

/// Each direction of each pavement as a lane keeping right, and a short lane round each corner between them.
traffic::TrafficLaneManager& AddPavementLanes(Object& object, const city::CityLanes& city) {
    auto& manager = object.Add<traffic::TrafficLaneManager>();
    const city::WalkNetwork& walk = city.Pavements();
    const city::StreetPlan& plan = *city.plan;
    struct Way {
        int from, to, lane;
    };
    std::vector<Way> ways;
    const auto onGround = [&](Vec3 point) { return Vec3{point.x, plan.SurfaceHeight({point.x, point.z}), point.z}; };
    const auto offset = [&](int from, int to) {
        const Vec2 along = city::Along(walk.points[from], walk.points[to]);
        return city::Lift(city::RightOf(along) * keepRight);
    };
    for (const city::WalkNetwork::Link& link : walk.links) {
        if (link.crossing) continue;  // the carriageway is the traffic's
        for (const auto& [from, to] : {std::pair{link.from, link.to}, std::pair{link.to, link.from}}) {
            const Vec3 side = offset(from, to);
            const int lane = manager.AddLane({onGround(walk.points[from] + side), onGround(walk.points[to] + side)},
                                             cast::walkSpeed);
            ways.push_back({from, to, lane});
        }
    }
    for (const Way& in : ways) {
        std::vector<const Way*> outs;
        for (const Way& out : ways) {
            if (out.from == in.to && out.to != in.from) outs.push_back(&out);
        }
        // At a dead end it turns back.
        if (outs.empty()) {
            for (const Way& out : ways) {
                if (out.from == in.to) outs.push_back(&out);
            }
        }
        for (const Way* out : outs) {
            const Vec3 end = manager.lanes[in.lane].points.back().position;
            const Vec3 start = manager.lanes[out->lane].points.front().position;
            const int corner = manager.AddLane({end, start}, cast::walkSpeed);
            manager.lanes[corner].next = {out->lane};
            manager.lanes[in.lane].next.push_back(corner);
        }
    }
    for (traffic::TrafficLane& lane : manager.lanes) lane.trafficDensity = walkingDensity;
    manager.Prepare();
    return manager;
}

/// A few who hang about the park's path, facing back along it.
void AddLoiterers(Object& root, const city::StreetPlan& plan) {
    const city::Spot park = plan.PlaceNamed("Park").spot;
    const Quat facing = YawRotation(park.yaw);
    Object& group = root.AddChild("Loiterers");
    for (const Loiter& loiter : loiterers) {
        const Template body = Templates::Find(loiter.look);
        if (!body) continue;
        const Vec3 along = park.position + facing * Vec3{loiter.spot.x, 0, loiter.spot.y};
        const Vec3 at{along.x, plan.SurfaceHeight({along.x, along.z}), along.z};
        const Template loiterer = [body](Object& person) {
            body(person);
            Loiterer(person);
        };
        Instantiate(loiterer, {at, facing * YawRotation(180)}, group).SetName("Loiterer");
    }
}

}  // namespace

Object& GunInHand(Object& person, const std::string& model) {
    const Ref<Object> hand = person.Find(cast::BoneOf(cast::Bone::RightHand).name);
    Object& holder = hand ? *hand : person;
    Object& gun = InstantiateUnder(Templates::Find(model), holder);
    gun.SetLocalPosition(gripOffset);
    gun.SetLocalRotation(Euler(gripPitch, 0, 0));
    // The hand carries the skeleton's scale.
    gun.SetLocalScale(Vec3(1 / holder.WorldScale().x));
    gun.Show();
    return gun;
}

void RegisterPeople() {
    int count = 0;
    for (const std::string& person : cast::CastNames()) {
        if (!person.starts_with("Pedestrian_")) continue;
        const Template body = Templates::Find(person);
        Templates::Add(person + "Walker", [body](Object& root) {
            body(root);
            game::Health& health = Walker(root);
            health.onDamage.Add(*root.Get<game::PedestrianController>(), &game::PedestrianController::IAmHit);
        });
        if (++count % fighterEvery == 0) {
            Templates::Add(person + "Fighter", [body](Object& root) {
                body(root);
                Fighter(root, Walker(root));
            });
        }
    }
}

void AddCries(Object& person, game::Health& health) {
    auto& cry = person.Add<game::DisableSound>();
    cry.isFemale = person.HasTag("FemalePedestrain");
    // The living go quietly when the spawner takes them back.
    cry.SetEnabled(false);
    health.onDamage.Add(cry, &game::DisableSound::CryHurt);
    health.onDeath.Add(cry, &Component::SetEnabled, true);
}

void BurnWhenFired(Object& person) {
    const Ref<Animator> animator = person.GetInChildren<Animator>();
    if (!animator) return;
    auto& stills = person.Add<game::DisableAnimator>();
    if (const Template fire = Templates::Find("WreckFire")) {
        stills.FireEffect = InstantiateUnder(fire, person);
        AddShownSound(*stills.FireEffect, {"Burning", bodyFireNearby, true, bodyFireVolume});
        stills.FireEffect->Hide();
    }
    // Off until the body lies on the ground. A walker, which comes back to the pavement and must move again, has
    // none.
    stills.SetEnabled(false);
    animator->onClipEvent.Add(stills, [&stills](const ClipEvent& event) {
        if (event.name == cast::fallenEvent) stills.SetEnabled(true);
    });
}

void AddCityPeople(game::GameplayController& /*hub*/, Object& root) {
    const Ref<Object> lanes = root.Find("CityLanes");
    const Ref<city::CityLanes> city = lanes ? lanes->Get<city::CityLanes>() : Ref<city::CityLanes>();
    const Ref<Object> traffic = root.Find("TrafficSpawner");
    if (!city || !traffic) return;
    // The living meet the vehicles, so that a car the hero drives runs them down; the traffic moves itself and so
    // meets nobody who moves himself.
    for (int vehicles : {vehicleLayer::parked, vehicleLayer::driven})
        Physics::SetLayersCollide(fallenLayer, vehicles, false);
    AddLoiterers(root, *city->plan);
    Object& people = root.AddChild("People");
    people.SetActive(false);
    traffic::TrafficLaneManager& manager = AddPavementLanes(people.AddChild("PavementLanes"), *city);
    // It rides on the traffic's spawner, which follows the camera.
    auto& spawner = traffic->AddChild("PeopleSpawner").Add<game::MTSTrafficSpawner>();
    spawner.manager = manager;
    spawner.TrafficCarsContainer = people.AddChild("Pedestrians");
    for (const std::string& person : cast::CastNames()) {
        if (!person.starts_with("Pedestrian_")) continue;
        spawner.cars.push_back({Templates::Find(person + "Walker"), 2});
        if (const Template fighter = Templates::Find(person + "Fighter")) spawner.cars.push_back({fighter, 1});
    }
    spawner.totalAmountOfCars = peopleCount;
    spawner.amount = peopleCount;
    spawner.maxDistance = peopleRing;
    spawner.offset = peopleRingHalf;
    spawner.respawnAltitude = 0;
    spawner.carriesDrivableCars = false;
    people.Show();
}

}  // namespace kestrun::content::templates
