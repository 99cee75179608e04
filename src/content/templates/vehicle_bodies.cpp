#include "content/templates/vehicle_bodies.h"

#include "content/art/kit/parts.h"
#include "content/art/palette.h"
#include "content/templates/shown_sound.h"
#include "content/templates/vehicles.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/health.h"
#include "game/core/pooler.h"
#include "game/core/wrecks.h"
#include "game/hero/rockets.h"
#include "game/police/police_units.h"
#include "game/vehicles/action_highlighter.h"
#include "game/vehicles/bike_drive_source.h"
#include "game/vehicles/car_drive_source.h"
#include "game/vehicles/follow_camera.h"
#include "game/vehicles/jet_drive_source.h"
#include "game/vehicles/skidmarks.h"
#include "game/vehicles/tank_wheels.h"
#include "game/vehicles/traffic_drivers.h"
#include "game/vehicles/vehicle_impacts.h"
#include "game/vehicles/vehicle_spawners.h"
#include "kits/bike/bike_control.h"
#include "kits/car/car_camera_config.h"
#include "kits/car/car_controller.h"
#include "kits/drone/drone_controller.h"
#include "kits/traffic/simple_car.h"
#include "kits/traffic/traffic_ai.h"

namespace kestrun::content::templates {
namespace {

using game::VKC_CarControllerDriveSource;

constexpr float referenceMass = 1200;  // kg of the car that the engine's wheel defaults suit
constexpr float restLength = 0.35f;    // m of suspension
constexpr float angularDrag = 0.3f;    // 1/s, against rolling over
constexpr float doorStep = 0.75f;      // m beside the body where the hero gets in
constexpr float sensorLength = 3;      // m of the volume ahead of a traffic car that stops it for the hero
constexpr float engineVolume = 0.55f;
constexpr float skidVolume = 0.6f;          ///< of the tyres' squeal, under the crashes
constexpr float engineBlend = 0.7f;         ///< heard from the car more than everywhere
constexpr float fireNearby = 10;            // m within which a burning wreck roars at its loudest
constexpr float wreckToss = 60;             // N up for each kg of a wreck, off its middle so that it rolls
constexpr int debrisPieces = 6;             // thrown out of a car that blows up
constexpr float debrisMass = 15;            // kg of each
constexpr int debrisLayer = 20;             ///< of the thrown bits, which meet only the ground and the buildings
constexpr float bikeReach = 2;              // m beyond a bike's ends within which the action button takes it
constexpr float pegSide = 0.3f;             // m out from a bike's middle to a rider's ankle on its peg
constexpr float pegHeight = 0.36f;          // m above the ground
constexpr float pegAhead = -0.15f;          // m ahead of the bike's origin
constexpr float bikeFollowDistance = 4.5f;  // m behind a bike that its follow camera keeps
constexpr float bikeFollowHeight = 1.8f;    // m above it

const char* const wheelNames[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};

constexpr const char* driverDoor = "Model/Body/DoorLeft";
constexpr float doorSwing = 0.4f;  // s to swing open or shut
constexpr float doorOpen = 60;     // degrees out from the body

/// Swings the driver's door open, and shut again, at each "OpenCloseDoor".
std::shared_ptr<const AnimatorController> DoorController() {
    static const auto controller = [] {
        const auto swing = [](const char* name, float from, float to) {
            return std::make_shared<const AnimationClip>(
                AnimationClip{.name = name,
                              .length = doorSwing,
                              .looping = false,
                              .tracks = {{.path = driverDoor,
                                          .rotations = EulerKeys({{0, {0, from, 0}}, {doorSwing, {0, to, 0}}})}}});
        };
        const auto on = [](const char* state) {
            return AnimatorTransition{
                .to = state,
                .conditions = {{game::CarKitDriveSource::s_OpenCloseDoorParameter, Comparison::True}},
                .duration = 0};
        };
        auto made = std::make_shared<AnimatorController>();
        made->parameters = {{game::CarKitDriveSource::s_OpenCloseDoorParameter, ParameterType::Trigger, 0}};
        made->layers = {
            {.name = "Door",
             .states = {{.name = "Shut", .clip = swing("Shut", 0, 0), .transitions = {on("Opening")}},
                        {.name = "Opening", .clip = swing("Opening", 0, doorOpen), .transitions = {on("Closing")}},
                        {.name = "Closing", .clip = swing("Closing", doorOpen, 0), .transitions = {on("Opening")}}}}};
        return std::shared_ptr<const AnimatorController>(made);
    }();
    return controller;
}

/// Shows the action button while the hero stands within `radius` of the vehicle.
void AddActionZone(Object& root, float radius) {
    Object& highlighter = root.AddChild("ActionHighlighter");
    highlighter.Hide();
    highlighter.Add<game::ActionHighlighter>();
    auto& zone = root.Add<game::ActionZone>();
    zone.radius = radius;
    zone.highlighter = highlighter;
}

Vec3 BodySize(const Object& root) {
    const Ref<BoxCollider> box = root.GetInChildren<BoxCollider>();
    return box ? box->Size() : Vec3{1.8f, 1.4f, 4.2f};
}

/// The body's box, which walkers go round but while it drives in the traffic; its drive source switches it.
void AddObstacle(Object& root) {
    auto& obstacle = root.Add<NavObstacle>();
    obstacle.size = BodySize(root);
    // Built at the origin: world positions are the body's own.
    if (const Ref<BoxCollider> box = root.GetInChildren<BoxCollider>()) {
        obstacle.center = box->Self().PointToWorld(box->Center());
    }
    obstacle.SetEnabled(false);
}

float WheelRadius(const Object& wheel) {
    const Ref<MeshRenderer> renderer = wheel.Get<MeshRenderer>();
    return renderer && renderer->mesh ? renderer->mesh->LocalBounds().Size().y / 2 : 0.35f;
}

/// A wheel collider on its own object above where the wheel hangs, sized for the body's weight.
WheelCollider& Suspension(Object& root, std::string_view name, Vec3 hub, float radius, float mass) {
    const float share = mass / referenceMass;
    WheelCollider probe;
    const float sag = referenceMass * 9.81f / 4 / probe.stiffness;  // m; the same for every weight
    auto& wheel = root.AddChild(std::string("Suspension") + std::string(name), hub + axis::up * (restLength - sag))
                      .Add<WheelCollider>();
    wheel.radius = radius;
    wheel.restLength = restLength;
    wheel.stiffness *= share;
    wheel.damping *= share;
    wheel.maxForce *= share;
    wheel.inertia *= share;
    // Here rather than from the scene's marks, which equip only the wheels there when the city first draws.
    wheel.Self().Add<game::WheelSkidmarks>();
    return wheel;
}

Rigidbody& Chassis(Object& root, float mass) {
    auto& body = root.Add<Rigidbody>();
    body.SetMass(mass);
    body.SetAngularDrag(angularDrag);
    return body;
}

/// Looping, and heard from the vehicle more than everywhere.
Ref<AudioSource> VehicleLoop(Object& root, const char* name, const char* clip, float volume) {
    auto& sound = root.AddChild(name).Add<AudioSource>();
    sound.clip = AudioClip::Load(clip);
    sound.loop = true;
    sound.volume = volume;
    sound.spatialBlend = engineBlend;
    return sound;
}

Ref<AudioSource> Engine(Object& root, const char* clip) { return VehicleLoop(root, "Engine", clip, engineVolume); }

Ref<AudioSource> Skid(Object& root) { return VehicleLoop(root, "Skid", "TyreSkid", skidVolume); }

/// Beside the driver's door, facing the car.
void StartMarker(Object& root, Vec3 seat, float halfWidth) {
    root.AddChild("AbilityStartLocation", {-halfWidth - doorStep, 0, seat.z}, YawRotation(90));
}

/// The art's model below the body's origin, which lies `lift` above the ground.
Object& Model(Object& root, const Template& model, float lift) {
    Object& look = root.AddChild("Model", {0, -lift, 0});
    if (model) model(look);
    // A model's template names its root after itself.
    look.SetName("Model");
    return look;
}

/// Bits of the body thrown out by the blast, which fall about the wreck and are gone in a moment. They land on the
/// ground and the buildings alone: a flying bit moves nobody.
void BuildWreckDebris(Object& root) {
    root.SetName("WreckDebris");
    for (int layer = 0; layer < Object::layerCount; ++layer) Physics::SetLayersCollide(debrisLayer, layer, layer == 0);
    // A panel, a lump and a strip, of burnt paint and bare metal.
    static constexpr Vec3 sizes[] = {{0.6f, 0.06f, 0.45f}, {0.3f, 0.15f, 0.25f}, {0.5f, 0.05f, 0.15f}};
    for (int i = 0; i < debrisPieces; ++i) {
        const size_t kind = static_cast<size_t>(i) % std::size(sizes);
        const Vec3 size = sizes[kind];
        const Color paint = i % 2 ? palette::soot : palette::steelDark;
        const std::shared_ptr<Mesh>& mesh = kit::Shared(fmt::format("WreckDebris/{}/{}", kind, i % 2),
                                                        [size, paint] { return Mesh::Box(size, paint); });
        Object& piece = kit::AddPart(root, "Debris", mesh, {0, 1, 0}, YawRotation(Random().Float(0, 360)));
        piece.SetLayer(debrisLayer);
        piece.Add<BoxCollider>().SetSize(size);
        auto& body = piece.Add<Rigidbody>();
        body.SetMass(debrisMass);
        const float out = Random().Float(0, 360);
        body.SetVelocity(YawRotation(out) * Vec3{0, Random().Float(5, 8), Random().Float(2, 5)});
        body.SetAngularVelocity({Random().Float(-400, 400), Random().Float(-400, 400), Random().Float(-400, 400)});
        piece.Add<game::ZTRigid>();
    }
    root.Add<game::ZDestroyAfterTime>();
}

/// What is left of a car that blew up: its body thrown up in a blast, burning until it goes. A traffic car's wreck
/// clears the road sooner than one the hero could have driven.
Template Wreck(const CarSpec& carKind, bool traffic) {
    return [carKind, traffic](Object& root) {
        root.SetName("Wreck");
        Model(root, carKind.model, carKind.lift);
        Chassis(root, carKind.mass);
        for (const char* effect : {"CarExplosion", "WreckFire"}) {
            if (const Template look = Templates::Find(effect)) InstantiateUnder(look, root);
        }
        AddShownSound(root, {"Burning", fireNearby, true});
        const float toss = carKind.mass * wreckToss;
        if (traffic) {
            root.Add<game::MDestroyedCars>().force = toss;
        } else {
            root.Add<game::ZDestroyedCars>().force = toss;
        }
    };
}

car::CarController& CarBody(Object& root, const CarSpec& carKind, bool wheelsOn) {
    Model(root, carKind.model, carKind.lift);
    root.SetLayerOfTree(vehicleLayer::parked);
    root.SetTag("TrafficCar");
    Chassis(root, carKind.mass);
    auto& controller = root.Add<car::CarController>();
    controller.driveForce = carKind.driveForce;
    for (const char* name : wheelNames) {
        const Ref<Object> visual = root.Find(std::string("Wheel") + name);
        if (!visual) continue;
        // Built at the origin: world positions are the body's own.
        WheelCollider& wheel = Suspension(root, name, visual->Position(), WheelRadius(*visual), carKind.mass);
        wheel.SetEnabled(wheelsOn);
        controller.wheels.push_back({wheel, visual, std::string_view(name).starts_with("Front"), true});
    }
    controller.engineSound = Engine(root, carKind.engine);
    controller.skidSound = Skid(root);
    controller.SetEnabled(false);
    root.Add<game::CarImpacts>();
    auto& health = root.Add<game::Health>();
    health.spawnedOnDeath = {Wreck(carKind, !wheelsOn), BuildWreckDebris};
    health.deactivateOnDeath = true;
    AddObstacle(root);
    const Vec3 size = BodySize(root);
    // Reaches the hero who stopped a traffic car by standing in its way.
    AddActionZone(root, size.z / 2 + 3.5f);
    auto& framing = root.Add<car::CarCameraConfig>();
    framing.distance = size.z * 1.2f + 1.5f;
    framing.height = size.y + 0.9f;
    return controller;
}

VKC_CarControllerDriveSource& CarSource(Object& root, bool traffic) {
    auto& door = root.Add<Animator>();
    door.SetController(DoorController());
    // A traffic car's door moves only once the hero takes the car.
    door.SetEnabled(!traffic);
    auto& source = root.Add<VKC_CarControllerDriveSource>();
    source.isTrafficCar = traffic;
    source.m_Animator = door;
    source.enterMove = "GetInCar";
    source.exitMove = "GetOutOfCar";
    const Ref<Object> seat = root.Find("Driver");
    source.m_DriverLocation = source.enterLocation = source.trafficDriverLocation = seat;
    source.vkc_Config = root.Get<car::CarCameraConfig>();
    // The template is built at the origin, so world positions are the car's own.
    StartMarker(root, seat ? seat->Position() : Vec3{}, BodySize(root).x / 2);
    return source;
}

struct TrafficLook {
    float lift;       // m of the body's origin above the road
    float depth = 6;  // m from bumper to bumper, with room to spare
    std::vector<Ref<Object>> wheels;
    float wheelRadius;       // m
    float sensorMargin = 0;  // m wider than the body that the volume stopping it for the hero reaches
    bool isBike = false;
};

/// What the traffic's cars and bikes share: the traffic mind and body, the volume ahead that stops it for the hero,
/// the traffic-only parts that its drive source hides, and the police called when it is wrecked.
template <class Source>
void TrafficParts(Object& root, Source& source, const TrafficLook& look) {
    auto& ai = root.Add<traffic::TSTrafficAI>();
    ai.rideHeight = look.lift;
    ai.CarDepth = look.depth;
    auto& simple = root.Add<traffic::TSSimpleCar>();
    simple.sensorLayers = LayerBit(vehicleLayer::parked) | LayerBit(vehicleLayer::driven);
    const Vec3 size = BodySize(root);
    simple.sensorOrigin = {0, 0, size.z / 2 + 0.2f};
    simple.wheels = look.wheels;
    simple.wheelRadius = look.wheelRadius;

    source.m_TSTrafficAI = ai;
    source.m_TSSimpleCar = simple;
    source.m_IgnoreColliders = {root.GetInChildren<BoxCollider>()};
    Object& parts = root.AddChild("TrafficParts");
    source.trafficCarObject = parts;
    Object& sensor = parts.AddChild("Sensor", {0, 0, size.z / 2 + sensorLength / 2});
    auto& volume = sensor.Add<BoxCollider>();
    volume.SetSize({size.x + look.sensorMargin, size.y, sensorLength});
    volume.SetTrigger(true);
    source.m_SensorBoxCollider = volume;
    auto& pause = sensor.Add<game::TrafficPauseOnPlayer>();
    pause.AiVehicle = ai;
    pause.isBike = look.isBike;

    // Wrecking traffic calls the police.
    auto& notifier = root.Add<game::MKillNotifier>();
    notifier.agentType = game::AgentTypes::Civilian;
    notifier.isVehicle = true;
}

}  // namespace

Ref<Object> DriverDoor(const Object& car) {
    const std::string_view path = driverDoor;
    return car.Find(path.substr(path.rfind('/') + 1));
}

void BuildPlayerCar(Object& root, const CarSpec& carKind) {
    CarBody(root, carKind, true);
    CarSource(root, false);
    root.Add<game::ZPooler>().poolName = game::ZPooler::PoolName::PlayerCarPool;
}

void BuildTrafficCar(Object& root, const CarSpec& carKind) {
    car::CarController& controller = CarBody(root, carKind, false);
    root.SetName("TrafficCar");
    root.Get<Rigidbody>()->SetKinematic(true);
    std::vector<Ref<Object>> wheels;
    for (const car::CarWheel& wheel : controller.wheels) wheels.push_back(wheel.visual);
    const float radius = controller.wheels.empty() ? 0.35f : controller.wheels.front().collider->radius;
    TrafficParts(root, CarSource(root, true), {.lift = carKind.lift, .wheels = wheels, .wheelRadius = radius});

    auto& paint = root.Add<game::ZCarColor>();
    if (const Ref<Object> body = root.Find("Body")) paint.carRenderer = {body->Get<MeshRenderer>()};
}

namespace {

constexpr float tankMass = 9000;                // kg
constexpr float tankForce = 9000;               // N at each of its four hidden wheels
constexpr float tankDrag = 60;                  // N per (m/s)²: about 24 m/s at the most
constexpr Vec3 tankWheelAt{1.3f, 0.42f, 2.1f};  // m: its wheels' hubs, mirrored about the middle
constexpr float tankWheelRadius = 0.42f;
constexpr float tankHop = 2;                     // m over the straight way to the hatch, clear of the tracks
constexpr float bikeMass = 230;                  // kg
constexpr float trafficBikeDepth = 3.5f;         // m kept from bumper to bumper in the traffic
constexpr float trafficBikeSensorMargin = 0.6f;  // m wider than the bike, so that the hero is not slipped past
constexpr float heliMass = 1600;                 // kg
constexpr float heliReach = 5.5f;                // m about its middle within which the hero finds it
constexpr float heliCeiling = 80;                // m: under the lid over the city
constexpr float jetMass = 110;                   // kg
constexpr Vec3 jetRider{0, -1.25f, 0.28f};       // m from the pack to the rider's feet
constexpr float tankSightAhead = 3;              // m past the muzzle
constexpr float rocketAimLift = 0.2f;            // m above a found car's middle that the fliers' rockets aim at
constexpr Vec3 heliFirePoint{0, -0.7f, 2.3f};    // m: under the nose, ahead of the cabin
constexpr Vec3 jetFirePoint{0.35f, -0.2f, 1};    // m: ahead of the rider's right hand

/// Moves every part of the model under one node, which then leans or tilts the whole look.
Object& Wrap(Object& root, std::string_view name) {
    Object& node = root.AddChild(name);
    for (Object* child : root.Children()) {
        if (child != &node) child->SetParent(node, Object::Keep::WorldPose);
    }
    return node;
}

/// Beside a vehicle that one straddles or wears.
void SideMarker(Object& root, float side) { root.AddChild("AbilityStartLocation", {-side, 0, 0}, YawRotation(90)); }

}  // namespace

void BuildTank(Object& root, const Template& model) {
    Model(root, model, vehicleLift::tank);
    root.SetName("Tank");
    root.SetLayerOfTree(vehicleLayer::parked);
    root.SetTag("TrafficCar");
    Chassis(root, tankMass);
    auto& controller = root.Add<car::CarController>();
    controller.driveForce = tankForce;
    controller.reverseForce = tankForce * 0.6f;
    controller.airDrag = tankDrag;
    controller.topSpeed = 24;
    controller.maxSteerAngle = 30;
    controller.fastSteerAngle = 14;
    controller.useNitro = false;
    controller.idlePitch = 0.6f;
    controller.topPitch = 1.3f;
    Ref<Object> drive;
    for (const char* name : wheelNames) {
        const std::string_view place(name);
        const Vec3 hub{place.ends_with("Left") ? -tankWheelAt.x : tankWheelAt.x, tankWheelAt.y - vehicleLift::tank,
                       place.starts_with("Front") ? tankWheelAt.z : -tankWheelAt.z};
        WheelCollider& wheel = Suspension(root, name, hub, tankWheelRadius, tankMass);
        wheel.grip = 3.5f;
        controller.wheels.push_back({wheel, {}, place.starts_with("Front"), true});
        if (!drive) drive = wheel.Self();
    }
    controller.engineSound = Engine(root, "TankEngine");
    controller.SetEnabled(false);
    root.Add<game::CarImpacts>();
    root.Add<game::Health>();
    AddObstacle(root);
    AddActionZone(root, 8);
    auto& framing = root.Add<car::CarCameraConfig>();
    framing.distance = 10;
    framing.height = 4;
    auto& wheels = root.Add<game::TankWheels>();
    wheels.wheelCollider = drive;
    wheels.gun = root.Find("Turret");
    wheels.SetEnabled(false);
    auto& source = root.Add<game::ArmedTankDriveSource>();
    source.m_DriverLocation = source.enterLocation = root.Find("Driver");
    source.vkc_Config = framing;
    source.tankWheels = wheels;
    source.enterMove = "HatchIn";
    source.exitMove = "HatchOut";
    source.moveArc = tankHop;
    source.firingPoint = root.Find("Muzzle");
    // Where the cannon's aim assist looks from: clear of the hull, along the barrel.
    if (source.firingPoint) {
        source.firingPoint->AddChild("Sight", axis::forward * tankSightAhead);
        // The cannon's assist aims `FireTankRocket::targetLift` above what it found, from where its aim is laid:
        // laid that far above the muzzle, the shell flies straight at the target.
        source.firingPoint->AddChild("CannonAim", axis::up * game::FireTankRocket::targetLift);
    }
    SideMarker(root, BodySize(root).x / 2 + doorStep);
}

namespace {

/// What the hero's bikes and the traffic's share: the body, wheels, grips, pegs and seat.
game::MotobikeDriveSource& BikeBody(Object& root, const Template& model) {
    Object& look = Model(root, model, vehicleLift::bike);
    root.SetName("Bike");
    root.SetLayerOfTree(vehicleLayer::parked);
    root.SetTag("TrafficCar");
    Chassis(root, bikeMass);
    const Ref<Object> rear = root.Find("WheelRear"), front = root.Find("WheelFront");
    auto& bike = root.Add<bike::BikeControl>();
    bike.fork = root.Find("FrontFork");
    bike.rearVisual = rear;
    bike.frontVisual = front;
    if (rear) bike.rearWheel = Suspension(root, "Rear", rear->Position(), WheelRadius(*rear), bikeMass);
    if (front) bike.frontWheel = Suspension(root, "Front", front->Position(), WheelRadius(*front), bikeMass);
    if (const Ref<Object> bar = root.Find("Handlebar")) {
        bike.leftHand = bar->AddChild("LeftGrip", {-0.3f, 0, 0});
        bike.rightHand = bar->AddChild("RightGrip", {0.3f, 0, 0});
    }
    bike.engineSound = Engine(root, "MotorbikeEngine");
    bike.skidSound = Skid(root);
    // The model leans about where its tyres meet the ground.
    Object& lean = look;
    // Where the ankles go: the feet rest on the pegs clear of the engine and, on the right, of the exhaust.
    bike.leftFoot = lean.AddChild("LeftPeg", {-pegSide, pegHeight, pegAhead});
    bike.rightFoot = lean.AddChild("RightPeg", {pegSide, pegHeight, pegAhead});
    bike.leanNode = lean;
    bike.SetEnabled(false);
    root.Add<game::BikeImpacts>();
    root.Add<game::Health>();
    AddObstacle(root);
    // Reached from the hero's feet to the bike's middle, half a metre up: from behind its tail as from its side.
    AddActionZone(root, BodySize(root).z / 2 + bikeReach);
    auto& source = root.Add<game::MotobikeDriveSource>();
    source.m_DriverLocation = root.Find("Driver");
    source.enterMove = "MountBike";
    source.exitMove = "DismountBike";
    SideMarker(root, 1.1f);
    // Whichever bike the hero rides, the follow camera frames it, as far behind and as high as that bike asks.
    root.Add<game::VKCData>();
    // Sized by its bounds alone, the view would sit so close and low that the rider's head hid the road.
    auto& framing = root.Add<game::VKM_CameraConfig>();
    framing.automatic = false;
    framing.distance = bikeFollowDistance;
    framing.height = bikeFollowHeight;
    return source;
}

}  // namespace

void BuildBike(Object& root, const Template& model) {
    BikeBody(root, model);
    // It stands on its stand until ridden, as it does wherever its rider leaves it.
    root.Get<Rigidbody>()->SetKinematic(true);
    root.Add<game::ZPooler>().poolName = game::ZPooler::PoolName::PlayerCarPool;
}

void BuildTrafficBike(Object& root, const Template& model) {
    game::MotobikeDriveSource& source = BikeBody(root, model);
    root.SetName("TrafficBike");
    root.Get<Rigidbody>()->SetKinematic(true);
    const auto& bike = *root.Get<bike::BikeControl>();
    for (const Ref<WheelCollider>& wheel : {bike.frontWheel, bike.rearWheel}) {
        if (wheel) wheel->SetEnabled(false);
    }
    source.isTrafficCar = true;
    source.trafficDriverLocation = source.m_DriverLocation;
    TrafficParts(root, source,
                 {.lift = vehicleLift::bike,
                  .depth = trafficBikeDepth,
                  .wheels = {bike.rearVisual, bike.frontVisual},
                  .wheelRadius = bike.rearWheel ? bike.rearWheel->radius : 0.35f,
                  .sensorMargin = trafficBikeSensorMargin,
                  .isBike = true});

    // The frame and the fork's mudguard, in the solid material of each.
    auto& paint = root.Add<game::ZBikeColor>();
    for (const char* part : {"Body", "FrontFork"}) {
        if (const Ref<Object> painted = root.Find(part); painted && painted->Get<MeshRenderer>()) {
            paint.bikeRenderer.push_back(painted->Get<MeshRenderer>());
            paint.index.push_back(0);
        }
    }
}

namespace {

/// How a flier is sat on, looked at and found.
struct FlierSeat {
    bool isJetPack;
    float cameraDistance, cameraHeight;  // m behind and above it
    float cameraAngle;                   // degrees down
    const char *enterMove, *exitMove;
    Vec3 firePoint;  // m from its origin
    const char* sound;
    float side;         // m from its middle to where the hero gets on
    float actionReach;  // m about it within which the action button takes it
    Vec3 reachAt;       // m: the middle of the sphere within which the hero finds it
    float reachRadius;  // m
};

const FlierSeat heliSeat{false, 13, 5,  15,       "ClimbIntoCabin", "ClimbOutOfCabin", heliFirePoint, "HelicopterRotor",
                         2,     9,  {}, heliReach};
const FlierSeat jetSeat{true, 7,    3,         12,  "StrapOn", "StrapOff", jetFirePoint, "JetpackThrust",
                        0.9f, 2.5f, {0, 1, 0}, 1.5f};

/// What the helicopter and the jetpack share: the drive source, the looping sound of its motor and where it is found.
game::JetDriveSource& FlierSource(Object& root, const FlierSeat& seat, const Ref<Object>& driver) {
    AddActionZone(root, seat.actionReach);
    auto& near = root.AddChild("Reach", seat.reachAt).Add<SphereCollider>();
    near.SetRadius(seat.reachRadius);
    near.SetTrigger(true);
    auto& source = root.Add<game::JetDriveSource>();
    source.isJetPack = seat.isJetPack;
    source.cameraDistance = seat.cameraDistance;
    source.cameraHeight = seat.cameraHeight;
    source.cameraAngle = seat.cameraAngle;
    source.m_DriverLocation = driver;
    source.enterMove = seat.enterMove;
    source.exitMove = seat.exitMove;
    source.firePoint = root.AddChild("FirePoint", seat.firePoint);
    source.threshold = rocketAimLift;
    auto& motor = root.AddChild("Motor").Add<AudioSource>();
    motor.clip = AudioClip::Load(seat.sound);
    motor.loop = true;
    motor.spatialBlend = engineBlend;
    source.flyingAudioSource = motor;
    SideMarker(root, seat.side);
    return source;
}

}  // namespace

void BuildHelicopter(Object& root, const Template& model) {
    Object& look = Model(root, model, vehicleLift::helicopter);
    root.SetName("Helicopter");
    root.SetLayerOfTree(vehicleLayer::parked);
    Chassis(root, heliMass).SetKinematic(true);
    const Ref<Object> mainRotor = root.Find("MainRotor"), tailRotor = root.Find("TailRotor");
    auto& drone = root.Add<drone::DroneController>();
    drone.tiltNode = look;
    drone.ceiling = heliCeiling;
    drone.spinners = {{mainRotor, axis::up, 1440}, {tailRotor, axis::right, 2200}};
    drone.ignoreMask = LayerBit(vehicleLayer::driven);
    auto& health = root.Add<game::Health>();
    // Its cabin is small beside its rotor: the sphere about it lets the hero find it from the rotor's edge.
    game::JetDriveSource& source = FlierSource(root, heliSeat, root.Find("Driver"));
    source.health = health;
    root.Add<game::ZPooler>().poolName = game::ZPooler::PoolName::HeliPool;
}

void BuildJetpack(Object& root, const Template& model) {
    if (model) model(root);
    root.SetName("Jetpack");
    root.SetLayerOfTree(vehicleLayer::parked);
    // It stands on the ground where the rider's feet would be.
    Object& pack = Wrap(root, "Pack");
    pack.SetLocalPosition(-jetRider);
    Chassis(root, jetMass);
    auto& drone = root.Add<drone::DroneController>();
    drone.tiltNode = pack;
    drone.ceiling = heliCeiling;
    drone.maxSpeed = 18;
    drone.climbSpeed = 8;
    for (const char* nozzle : {"NozzleLeft", "NozzleRight"}) {
        if (const Ref<Object> found = root.Find(nozzle)) drone.flames.push_back(found->Find("Flame"));
    }
    Object& seat = root.AddChild("Seat");
    seat.AddChild("Rider");
    game::JetDriveSource& source = FlierSource(root, jetSeat, seat);
    source.ignoreMask = LayerBit(vehicleLayer::driven);
    root.Add<game::ZJetPack>();
}

}  // namespace kestrun::content::templates
