#include <string>

#include "content/art/models.h"
#include "content/cast/cast.h"
#include "content/city/city_lanes.h"
#include "content/city/street_plan.h"
#include "content/templates/vehicle_bodies.h"
#include "content/templates/vehicles.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/core/enable_events.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/rockets.h"
#include "game/vehicles/car_drive_source.h"
#include "game/vehicles/follow_camera.h"
#include "game/vehicles/layer_culling.h"
#include "game/vehicles/performance_setting.h"
#include "game/vehicles/skidmarks.h"
#include "game/vehicles/stand_return.h"
#include "game/vehicles/traffic_spawner.h"
#include "game/vehicles/vehicle_spawners.h"
#include "kits/car/car_camera.h"
#include "kits/drone/drone_camera.h"
#include "kits/traffic/traffic_lanes.h"

namespace kestrun::content::templates {
namespace {

using game::GameplayController;

constexpr float pointRadius = 1;          // m of a spawn point's sphere
constexpr float carSpawnRadius = 150;     // m around the hero
constexpr float islandWide = 2000;        // m: fliers wait wherever the hero is
constexpr int vehicleCameraPriority = 1;  ///< over the walking camera
constexpr int trafficBikes = 3;           ///< of the traffic's slots kept for bikes, besides their share of the rest
constexpr float trafficDensity = 0.35f;   ///< of a lane's points that cars may hold before no more spawn on it
/// m ahead of the fliers' camera where the rockets' aim assist starts looking: past the helicopter it frames.
constexpr float rocketSightAhead = 16;
/// m beyond which the traffic is not drawn: past the walking view's fog, short of the spawn ring's outer edge.
constexpr float trafficCull = 260;
/// What the rockets' aim assist may mark: the cars.
constexpr LayerMask rocketTargets = LayerBit(vehicleLayer::parked);

void Camera(Object& object, Ref<kestrun::Camera>& hubCamera) {
    auto& view = object.Add<kestrun::Camera>();
    view.priority = vehicleCameraPriority;
    object.Add<AudioListener>();
    hubCamera = view;
}

void AddCameras(GameplayController& hub, Object& root, const Ref<game::VKCData>& bike) {
    Object& car = root.AddChild("CarCamera");
    Camera(car, hub.Camera_Car);
    car::CarCamera& chase = car.Add<car::CarCamera>();
    chase.screenLayers = LayerBit(art::crownLayer);
    hub.vkcCamera = chase;
    car.Hide();

    Object& rig = root.AddChild("BikeCamera");
    Object& pivot = rig.AddChild("Pivot");
    Object& lens = pivot.AddChild("Lens");
    Camera(lens, hub.Camera_Bike);
    auto& follow = rig.Add<game::VKM_Camera>();
    follow.pivot = pivot;
    follow.screenLayers = LayerBit(art::crownLayer);
    follow.playerCar = bike;
    // Coming on behind a bike, it takes that bike's framing.
    rig.Add<game::EnableCams>().OnEnableEvent.Add(follow, [&follow] {
        const Ref<game::VKM_CameraConfig> framing =
            follow.playerCar ? follow.playerCar->Self().Get<game::VKM_CameraConfig>() : Ref<game::VKM_CameraConfig>();
        if (!framing) return;
        framing->cam = follow;
        framing->SetCameraSettings();
    });
    hub.bikeCamera = rig;
    rig.Hide();

    Object& drone = root.AddChild("DroneCamera");
    Camera(drone, hub.drone_Camera);
    hub.droneCamera = drone.Add<drone::DroneCamera>();
    hub.flyingCamera = drone;
    if (const Ref<game::FireRocket> rockets =
            hub.droneControls ? hub.droneControls->Get<game::FireRocket>() : Ref<game::FireRocket>()) {
        rockets->orgionalFireRotation = drone.AddChild("RocketSight", axis::forward * rocketSightAhead);
        rockets->ignoreMask = rocketTargets;
    }
    drone.Hide();
}

/// The tank takes the cannon's controls of the HUD, and its aim starts from the end of its barrel.
void ArmTank(GameplayController& hub, Object& tank) {
    const Ref<game::ArmedTankDriveSource> source = tank.Get<game::ArmedTankDriveSource>();
    if (!source || !hub.carController) return;
    source->brakeButton = hub.carController->Find("Brake");
    source->fireButton = hub.carController->Find("Fire");
    source->cursor = hub.carController->Find("CannonCrossHair");
    if (source->cursor) {
        if (const Ref<game::FireTankRocket> cannon = source->cursor->Get<game::FireTankRocket>()) {
            cannon->ignoreMask = rocketTargets;
        }
    }
    hub.orgionalFireRotation = tank.Find("Sight");
    hub.fireRotation = tank.Find("CannonAim");
}

Object& SpawnPoint(Object& parent, const std::string& name, const Pose& pose, int layer) {
    Object& point = parent.AddChild(name, pose.position, pose.rotation);
    point.SetLayer(layer);
    auto& sphere = point.Add<SphereCollider>();
    sphere.SetRadius(pointRadius);
    sphere.SetTrigger(true);
    return point;
}

/// In its pool, hidden until a spawner places it.
Object& Pooled(const char* name, const Ref<Object>& pool) { return Instantiate(Templates::Find(name), {}, pool); }

/// At its stand, to which it comes back.
Object& Standing(const char* name, Object& stand, float lift) {
    Object& raised = stand.AddChild("Raised", axis::up * lift);
    Object& vehicle = Instantiate(Templates::Find(name), raised.WorldPose());
    vehicle.Add<game::StandReturn>().stand = raised;
    vehicle.Show();
    return vehicle;
}

void AddStandsAndPoints(GameplayController& hub, Object& root) {
    Object& points = root.AddChild("VehicleSpawnPoints");
    const Ref<Object> stands = root.Find("VehicleStands");
    if (!stands) return;
    int count = 0;
    for (Object* stand : stands->Children()) {
        const std::string& name = stand->Name();
        const Pose pose = stand->WorldPose();
        // A stand on a lane waits by its kerb, out of the traffic's way: a car left in the lane is shoved along.
        const Vec3 kerb = pose.position + pose.rotation * axis::right * kerbSide;
        if (name == "CarStand" || name == "BikeStand") {
            SpawnPoint(points, "CarPoint" + std::to_string(++count),
                       {kerb + axis::up * vehicleLift::car, pose.rotation}, vehicleLayer::carPoints);
        } else if (name == "HelicopterStand") {
            SpawnPoint(points, "HelicopterPoint", {pose.position + axis::up * vehicleLift::helicopter, pose.rotation},
                       vehicleLayer::heliPoints);
        } else if (name == "JetpackStand") {
            SpawnPoint(points, "JetpackPoint", pose, vehicleLayer::jetPoints);
        } else if (name == "TankStand" || name == "TaxiStand" || name == "AmbulanceStand") {
            const bool tank = name == "TankStand";
            if (name == "TaxiStand") stand->SetPosition(kerb);
            const char* vehicle = tank ? "DrivableTank" : name == "TaxiStand" ? "DrivableTaxi" : "DrivableAmbulance";
            Object& placed = Standing(vehicle, *stand, tank ? vehicleLift::tank : vehicleLift::car);
            if (tank) ArmTank(hub, placed);
        }
    }
    Object& spawners = root.AddChild("VehicleSpawners");
    auto& cars = spawners.Add<game::ZPlayerCarSpawner>();
    cars.radius = carSpawnRadius;
    cars.ignoreMask = LayerBit(vehicleLayer::carPoints);
    auto& helicopters = spawners.Add<game::ZHeliSpawner>();
    helicopters.radius = islandWide;
    helicopters.ignoreMask = LayerBit(vehicleLayer::heliPoints);
    auto& jetpacks = spawners.Add<game::ZJetPackSpawner>();
    jetpacks.radius = islandWide;
    jetpacks.ignoreMask = LayerBit(vehicleLayer::jetPoints);
}

traffic::TrafficLaneManager& AddLanes(Object& traffic, const city::CityLanes& city) {
    auto& manager = traffic.Add<traffic::TrafficLaneManager>();
    const city::StreetPlan& plan = *city.plan;
    for (const city::CarLane& lane : city.CarLanes()) {
        int junction = -1;
        if (lane.inJunction) {
            const Vec3 middle = lane.points[lane.points.size() / 2];
            float nearest = 1e9f;
            for (size_t j = 0; j < plan.junctions.size(); ++j) {
                if (const float distance = FlatDistance(plan.junctions[j], middle); distance < nearest) {
                    nearest = distance;
                    junction = static_cast<int>(j);
                }
            }
        }
        const int index = manager.AddLane(lane.points, lane.speedLimit, junction);
        traffic::TrafficLane& added = manager.lanes[index];
        added.next = lane.next;
        added.trafficDensity = trafficDensity;
        // A street's lane runs straight from junction to junction: its points follow the ground and bridges.
        for (traffic::TrafficPoint& point : added.points) {
            point.position.y = plan.SurfaceHeight({point.position.x, point.position.z});
        }
    }
    manager.Prepare();
    return manager;
}

/// Where a driver stops for the docks, which lie off the road behind the quay's containers: the nearest lane point.
void AddDocksRoad(Object& root, const traffic::TrafficLaneManager& lanes, const city::StreetPlan& plan) {
    const Vec3 docks = plan.PlaceNamed("Docks").spot.position;
    Vec3 nearest = docks;
    float best = 1e9f;
    for (const traffic::TrafficLane& lane : lanes.lanes) {
        for (const traffic::TrafficPoint& point : lane.points) {
            if (const float distance = FlatDistance(point.position, docks); lane.junction < 0 && distance < best) {
                best = distance;
                nearest = point.position;
            }
        }
    }
    root.AddChild("DocksRoad", nearest);
}

void AddTraffic(GameplayController& hub, Object& root) {
    const Ref<Object> lanes = root.Find("CityLanes");
    const Ref<city::CityLanes> city = lanes ? lanes->Get<city::CityLanes>() : Ref<city::CityLanes>();
    if (!city) return;
    Object& traffic = root.AddChild("Traffic");
    traffic.SetActive(false);
    traffic::TrafficLaneManager& manager = AddLanes(traffic.AddChild("TrafficLanes"), *city);
    AddDocksRoad(root, manager, *city->plan);
    // The spawner follows the camera, and must not carry the cars with it.
    auto& spawner = traffic.AddChild("TrafficSpawner").Add<game::MTSTrafficSpawner>();
    spawner.manager = manager;
    spawner.TrafficCarsContainer = traffic.AddChild("TrafficCars");
    for (const char* kind :
         {"TrafficCar_Hatchback", "TrafficCar_Sedan", "TrafficCar_Pickup", "TrafficCar_SportsCar", "TrafficCar_Taxi"}) {
        spawner.cars.push_back({Templates::Find(kind), 1});
    }
    spawner.cars.push_back({Templates::Find("TrafficBike"), trafficBikes});
    spawner.respawnIfUpSideDown = true;
    auto& follow = traffic.AddChild("Follow").Add<game::PerformanceSetting>();
    follow.trafficSpawner = spawner;
    // A slow device shortens every view of the city, the hero's flight's as well.
    follow.allCamera = {hub.Camera_Player, hub.Camera_Car, hub.Camera_Bike, hub.drone_Camera, hub.FlyCamera};
    traffic.Show();
}

/// Whichever view is shown leaves the far traffic undrawn.
void AddCulling(GameplayController& hub, Object& root) {
    auto& culling = root.AddChild("LayerCulling").Add<game::layercullingsystem>();
    culling.distances[vehicleLayer::parked] = trafficCull;
    culling.mainCamera = hub.Camera_Player;
    for (const Ref<kestrun::Camera>& view :
         {hub.Camera_Player, hub.Camera_Car, hub.Camera_Bike, hub.drone_Camera, hub.FlyCamera}) {
        if (!view) continue;
        auto& taker = view->Self().Add<game::SetCullCamera>();
        taker.Camera = view;
        taker.layerculling = culling;
    }
}

void AddDrivers(GameplayController& hub, Object& pools) {
    hub.trafficDriverPool = pools.AddChild("TrafficDriverPool");
    for (const std::string& person : cast::CastNames()) {
        if (person.starts_with("TrafficDriver_")) hub.drivers.push_back(Templates::Find(person + "Seated"));
        if (person.starts_with("BikeRider_")) hub.bikeDrivers.push_back(Templates::Find(person + "Riding"));
    }
    hub.bikeTrafficDriverPool = pools.AddChild("BikeTrafficDriverPool");
}

void AddSkidmarks(Object& root) {
    Object& marks = root.AddChild("Skidmarks");
    auto material = Material::Make({0.05f, 0.05f, 0.05f, 0.6f}, ShaderKind::Unlit);
    material->transparent = true;
    material->castsShadows = false;
    marks.Add<MeshRenderer>().Set(Mesh::Make(), material).castsShadows = false;
    marks.Add<game::MSKSkidmarks>();
}

}  // namespace

void AddCityVehicles(GameplayController& hub, Object& root) {
    Object& pools = root.AddChild("VehiclePools");
    hub.jetPackCarPool = pools.AddChild("JetPackPool");
    AddDrivers(hub, pools);
    // The bike first, so that it is out among the first four that the spawner places.
    Object& bike = Pooled("DrivableBike", hub.playerCarPool);
    for (const char* car : {"Car_Hatchback", "Car_Sedan", "Car_Pickup", "Car_SportsCar"})
        Pooled(car, hub.playerCarPool);
    Pooled("DrivableHelicopter", hub.heliPool);
    Pooled("DrivableJetpack", hub.jetPackCarPool);
    AddCameras(hub, root, bike.Get<game::VKCData>());
    AddStandsAndPoints(hub, root);
    AddTraffic(hub, root);
    AddCulling(hub, root);
    AddSkidmarks(root);
}

}  // namespace kestrun::content::templates
