#include "content/templates/people.h"

#include <string>

#include "content/cast/cast.h"
#include "content/cast/clips.h"
#include "content/city/city_lanes.h"
#include "content/templates/vehicles.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/vehicles/traffic_spawner.h"
#include "game/world/ai_fire_brain.h"
#include "game/world/ai_player_motor.h"
#include "game/world/npc_activator.h"
#include "game/world/npc_damage.h"
#include "game/world/pedestrian_controller.h"
#include "kits/traffic/simple_car.h"
#include "kits/traffic/traffic_lanes.h"

namespace kestrun::content::templates {
namespace {

constexpr int peopleCount = 30;
constexpr int peopleLayer = 15;         ///< walkers, whom the vehicles drive through rather than stop at
constexpr float peopleRing = 45;        // m from the camera to the middle of the ring where people appear
constexpr float peopleRingHalf = 35;    // m: half the ring's width
constexpr float keepRight = 0.6f;       // m right of a pavement's middle that its walkers keep
constexpr float walkingDensity = 0.3f;  ///< of a pavement's points that walkers may hold before no more appear there
constexpr float bodyRemoval = 4;        // s a dead walker lies before it goes back to the spawner
constexpr int fighterEvery = 4;         ///< one pedestrian of the cast in this many fights back
constexpr float fighterDamage = 6;      // health points per landed shot

void Body(Object& root) {
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    root.Add<Rigidbody>().SetKinematic(true);
    auto& mind = root.Add<traffic::TSTrafficAI>();
    mind.rideHeight = 0;
    mind.acceleration = 2;
    mind.braking = 4;
    mind.gap = 1;
    root.Add<traffic::TSSimpleCar>();
    root.Add<NavAgent>().SetEnabled(false);
    root.SetLayerOfTree(peopleLayer);
}

/// What every walker carries: the kit's mind and body, health, the hurt and death reactions and the activation.
game::Health& Walker(Object& root) {
    Body(root);
    auto& health = root.Add<game::Health>();
    health.deactivateOnDeath = true;
    health.deactivateOnDeathDelay = bodyRemoval;
    root.Add<game::PedestrianController>().speedMultiplier = cast::walkSpeed;
    auto& damage = root.Add<game::DamageComponent>();
    damage.destroyAfterdeath = false;
    damage.SetEnabled(false);
    health.onDeath.Add(damage, &game::DamageComponent::Die);
    auto& activator = root.Add<game::NpcActivator>();
    activator.activateOnStart = false;
    activator.disablingLayer = 0;  // back to the walk, not to a seat
    return health;
}

/// Armed: once hit it hunts the hero and shoots back.
void Fighter(Object& root, game::Health& health) {
    auto& motor = root.Add<game::AIPlayerMotor>();
    motor.npcType = game::NPCType::AssaultPistol;
    motor.huntPlayer = true;
    motor.runSpeed = cast::runSpeed;
    motor.walkSpeed = cast::walkSpeed;
    motor.eyeHeight = 1.5f;
    motor.targetEyeHeight = 1.2f;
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
    const Ref<game::PedestrianController> walker = root.Get<game::PedestrianController>();
    health.onDamage.Add(*walker, &game::PedestrianController::OnHit);
    const Ref<game::DamageComponent> damage = root.Get<game::DamageComponent>();
    health.onDamage.Add(*damage, &game::DamageComponent::DamageNPC);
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

}  // namespace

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

void AddCityPeople(game::GameplayController& /*hub*/, Object& root) {
    const Ref<Object> lanes = root.Find("CityLanes");
    const Ref<city::CityLanes> city = lanes ? lanes->Get<city::CityLanes>() : Ref<city::CityLanes>();
    const Ref<Object> traffic = root.Find("TrafficSpawner");
    if (!city || !traffic) return;
    for (int vehicles : {vehicleLayer::parked, vehicleLayer::driven})
        Physics::SetLayersCollide(peopleLayer, vehicles, false);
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
