#include "content/templates/vehicles.h"

#include <map>
#include <string>

#include "content/cast/cast.h"
#include "content/cast/clips.h"
#include "content/cast/controllers.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/scene/template.h"
#include "game/vehicles/bike_driver_ik.h"
#include "game/vehicles/drive_abilities.h"
#include "game/vehicles/traffic_drivers.h"
#include "kits/walker/move_towards.h"

namespace kestrun::content::templates {
namespace {

const std::string carBodies[] = {"Hatchback", "Sedan", "Pickup", "SportsCar"};

struct Kind {
    const char* name;
    CarSpec carKind;
};

/// Built hidden, so that copies wait in their pools until placed.
void Add(const std::string& name, std::function<void(Object&)> build) {
    Templates::Add(name, [build = std::move(build)](Object& root) {
        build(root);
        // Queries see each collider's own layer, and the drive abilities look for vehicles by it.
        root.SetLayerOfTree(root.Layer());
        root.Hide();
    });
}

/// The cast's person, with what it walks off with once out of its seat: a capsule and a navigation agent, both off.
void Walker(const Template& body, Object& root) {
    if (body) body(root);
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    capsule.SetEnabled(false);
    root.Add<NavAgent>().SetEnabled(false);
}

/// A traffic driver: the cast's person, seated, who gets out and walks off when the hero takes the car.
void AddTrafficDriver(const std::string& person) {
    Templates::Add(person + "Seated", [body = Templates::Find(person)](Object& root) {
        Walker(body, root);
        root.Add<game::ZTrafficDriver>().SetEnabled(false);
        if (const Ref<Animator> animator = root.GetInChildren<Animator>()) {
            animator->SetController(cast::SeatedPersonController());
        }
    });
}

/// A traffic bike's rider, astride, who gets off and walks away when the hero takes the bike.
void AddTrafficRider(const std::string& person) {
    Templates::Add(person + "Riding", [body = Templates::Find(person)](Object& root) {
        Walker(body, root);
        root.Add<game::ZBikeTrafficDriver>().SetEnabled(false);
        const Ref<Animator> animator = root.GetInChildren<Animator>();
        if (!animator) return;
        // Its seat is the saddle.
        animator->SetController(cast::SeatedPersonController());
        animator->OverrideClip("Seated", cast::AllClips().riding);
        animator->Self().Add<game::BikeDriverIk>();
    });
}

}  // namespace

void RegisterVehicles() {
    std::map<std::string, Template> models;
    for (const char* name : {"Hatchback", "Sedan", "Pickup", "SportsCar", "Taxi", "Ambulance", "Motorbike", "Tank",
                             "Helicopter", "Jetpack"}) {
        models[name] = Templates::Find(name);
    }
    for (const std::string& body : carBodies) {
        const bool sporty = body == "SportsCar";
        const CarSpec carKind{.model = models[body], .engine = sporty ? "SportsCarEngine" : "CarEngine"};
        Add("Car_" + body, [carKind](Object& root) {
            BuildPlayerCar(root, carKind);
            root.SetName("Car");
        });
        Add("TrafficCar_" + body, [carKind](Object& root) { BuildTrafficCar(root, carKind); });
    }
    const CarSpec taxi{.model = models["Taxi"]};
    Add("DrivableTaxi", [taxi](Object& root) {
        BuildPlayerCar(root, taxi);
        root.SetName("Taxi");
    });
    Add("TrafficCar_Taxi", [taxi](Object& root) { BuildTrafficCar(root, taxi); });
    const CarSpec ambulance{.model = models["Ambulance"], .mass = 2600, .driveForce = 3600, .engine = "TruckEngine"};
    Add("DrivableAmbulance", [ambulance](Object& root) {
        BuildPlayerCar(root, ambulance);
        root.SetName("Ambulance");
    });
    Add("DrivableBike", [model = models["Motorbike"]](Object& root) { BuildBike(root, model); });
    Add("TrafficBike", [model = models["Motorbike"]](Object& root) { BuildTrafficBike(root, model); });
    Add("DrivableTank", [model = models["Tank"]](Object& root) { BuildTank(root, model); });
    Add("DrivableHelicopter", [model = models["Helicopter"]](Object& root) { BuildHelicopter(root, model); });
    Add("DrivableJetpack", [model = models["Jetpack"]](Object& root) { BuildJetpack(root, model); });
    for (const std::string& person : cast::CastNames()) {
        if (person.starts_with("TrafficDriver_")) AddTrafficDriver(person);
        if (person.starts_with("BikeRider_")) AddTrafficRider(person);
    }
}

void AddDriveAbilities(walker::CharacterLocomotion& locomotion) {
    const LayerMask vehicles = LayerBit(vehicleLayer::parked) | LayerBit(vehicleLayer::driven);
    constexpr float reach = 4.5f;  // m around the hero within which a vehicle's body is found: a helicopter's is wide
    for (game::DriveAbility* ability : std::initializer_list<game::DriveAbility*>{
             &locomotion.AddAbility<game::Drive>(), &locomotion.AddAbility<game::BikeDrive>(),
             &locomotion.AddAbility<game::JetPackDrive>(), &locomotion.AddAbility<game::TankDrive>()}) {
        ability->detectLayers = vehicles;
        ability->detectRadius = reach;
        // The hero walks to the vehicle's side and gets in and out with a move of its own.
        ability->m_TeleportEnterExit = false;
    }
    if (!locomotion.GetAbility<walker::MoveTowards>()) locomotion.AddAbility<walker::MoveTowards>();
}

}  // namespace kestrun::content::templates
