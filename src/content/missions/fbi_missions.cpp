#include "content/missions/fbi_robbery.h"
#include "content/missions/mission_marks.h"
#include "content/missions/mission_people.h"
#include "content/missions/missions.h"
#include "content/missions/story_missions.h"
#include "content/missions/story_parts.h"
#include "content/templates/gang_enemies.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/core/enable_events.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/indicator_spawners.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_setups.h"
#include "game/missions/objective_markers.h"
#include "game/missions/vehicle_triggers.h"
#include "game/vehicles/drive_source.h"
#include "game/world/waypoint_enemy.h"
#include "game/world/waypoint_group.h"

namespace kestrun::content::missions {
namespace {

constexpr const char* startName = "FbiStart";
constexpr Color fbiColor = Color::Hex(0xda00ff);
constexpr float completeDelay = 1.5f;  // s from the goal to the passed popup
constexpr float cutLength = 4;         // s
constexpr auto fbi = game::DecideMissionType::MissionType::FBI;

/// What both missions of this file are built on: a root facing east with its statement, and the start pad with
/// the opening cut scene.
struct FbiMission {
    game::MissionController& controller;
    Object& mission;
    game::CSMission& setUp;

    /// The clock runs `minutes`.
    FbiMission(Object& root, std::string_view name, Vec3 location, std::vector<std::string> statement, int reward,
               int minutes)
        : controller(AddStoryRoot(root, name, fbi, {location, YawRotation(90)})),
          mission(controller.Self()),
          setUp(AddStatement(mission, std::move(statement), reward, minutes, 0)) {}

    /// The cut scene's camera eases from `from` to `to` looking at `at`; the mission is hidden until it is offered.
    Object& Finish(game::GameplayController& hub, Vec3 start, Vec3 from, Vec3 to, Vec3 at) {
        Object& cut = AddCutScene(hub, mission, controller, from, to, at, cutLength);
        Object& pad =
            AddStart(mission, startName, {start, YawRotation(90)}, controller, {setUp.Self(), cut}, fbiColor, false);
        mission.Hide();
        return pad;
    }
};

// The informant walks the pavements round the police station's block, which lies between the avenues at x 165
// and 275 and the streets at z -110 and 0; its pavements run 5.75 m inside them.
constexpr Vec3 informantRoute[] = {
    {269.25f, 0.15f, -5.75f}, {269.25f, 0.15f, -104.25f}, {170.75f, 0.15f, -104.25f}, {170.75f, 0.15f, -5.75f}};
constexpr Vec3 informantAt{232, 0.15f, -5.75f};
constexpr Vec3 informantStart{196, 0.15f, -20};  // m: the station's forecourt
constexpr Vec3 informantLocation{200, 0.15f, -14};
constexpr float catchRadius = 2;  // m about the informant within which the hero grabs him

/// The informant, who walks round the block on his own and runs once he notices the hero; touching him ends the
/// chase. Made afresh for each try.
Template Informant(const Ref<game::MissionController>& controller, const Ref<game::WaypointGroup>& route) {
    return [controller, route](Object& root) {
        Templates::Find(templates::informant)(root);
        root.SetName("Informant");
        if (const Ref<game::ZTargetEnemeyAI> walker = root.Get<game::ZTargetEnemeyAI>()) {
            walker->waypointGroup = route;
            walker->closePath = true;
            walker->testing = true;
        }
        root.AddChild("Arrow", axis::up * 2.1f).Add<game::FBI_ScreenIndicater>();
        Object& reach = root.AddChild("Reach", axis::up * 0.9f);
        auto& sphere = reach.Add<SphereCollider>();
        sphere.SetRadius(catchRadius);
        sphere.SetTrigger(true);
        auto& touch = reach.Add<game::VehicleTriggerCustom>();
        touch.HitMsgEvent.Add(*controller, &game::MissionController::ThrowMissionMsgToScrn,
                              std::string("He is right there. Grab him!"));
        const Ref<Object> caught = reach;
        touch.OnCollisionEnter_Event.Add(reach, [caught, controller] {
            caught->Hide();
            if (controller) controller->MissionComplete(completeDelay);
        });
    };
}

Ref<Object> AddInformantChase(game::GameplayController& hub, Object& root) {
    FbiMission chase(
        root, "FbiInformant", informantLocation,
        {"An informant of the Red Hand walks round the police station's block.",
         "He will run the moment he sees you. Catch him before the clock runs out.", "Touch him and he is ours."},
        2000, 2);
    Object& mission = chase.mission;
    const std::vector<Vec3> route(std::begin(informantRoute), std::end(informantRoute));
    chase.setUp.doHaveGuards = true;
    chase.setUp.guards.push_back(Informant(chase.controller, AddRoute(mission, "InformantRoute", route)));
    chase.setUp.spawnPoints.push_back(mission.AddChild("InformantPlace", informantAt, YawRotation(90)));
    chase.Finish(hub, informantStart, {188, 14, -44}, {226, 7, -30}, informantAt + axis::up);
    return mission;
}

// The stolen car stands in the dealers' lot on the street at z 0, east of the plaza; the hero drives it out past
// the lot's gate and on along the street to park it in the police station's forecourt.
constexpr const char* stolenCarTemplate = "Car_Sedan";
constexpr Vec3 stolenCarAt{80, 0, -2};  // m: the eastbound lane
constexpr Vec3 lotStart{66, 0.15f, 5.75f};
constexpr Vec3 lotLocation{72, 0.15f, 5.75f};
constexpr Vec3 lotGate{128, 0, -2};
constexpr Vec3 lotGateSize{8, 4, 2};  // m across, up and along the road
constexpr Vec3 parkingAt{234, 0.15f, -26};
constexpr Vec3 parkingSize{6, 3, 7};  // m
constexpr Vec3 lotMarkHeight{0, 2.4f, 0};
constexpr float carReleaseDelay = 0.3f;  // s of real time from the cut scene's end until the car can be shoved

/// Where the stolen car is parked: reached in the car, it completes the mission, and the hero gets out.
Template ParkingPoint(const Ref<game::MissionController>& controller) {
    return [controller](Object& root) {
        root.SetName("StolenCarParking");
        auto& box = root.Add<BoxCollider>();
        box.SetSize(parkingSize);
        box.SetCenter(axis::up * (parkingSize.y / 2));
        box.SetTrigger(true);
        root.Add<game::MParkingPoint>();
        // Gone with a given-up mission too, and it points the way meanwhile.
        root.Add<game::ZMissionCompleteEvent>();
        AddStartMark(root, fbiColor);
        root.Add<game::OnDisableEvent>().OnDisableObject.Add(root, [controller] {
            if (controller) controller->StoppedAbilitesPlayer();
        });
    };
}

Ref<Object> AddStolenCar(game::GameplayController& hub, Object& root) {
    FbiMission stolen(
        root, "FbiStolenCar", lotLocation,
        {"The dealers keep a stolen police car in their lot east of the plaza.",
         "Take it, drive it out past the gate and park it at the police station.", "The clock is running."},
        2500, 3);
    game::MissionController& controller = stolen.controller;
    Object& mission = stolen.mission;
    game::CSMission& setUp = stolen.setUp;
    setUp.parkingPrefab.push_back(ParkingPoint(controller));
    setUp.parkingSpawnPoint.push_back(mission.AddChild("ParkingPlace", parkingAt, YawRotation(0)));

    // The car waits under the mission and stays in the city if the hero still drives it when the mission goes.
    const Pose stand{stolenCarAt + axis::up * templates::vehicleLift::car, YawRotation(90)};
    Object& car = Instantiate(Templates::Find(stolenCarTemplate), stand, mission);
    car.SetName(stolenCar);
    // Parked, it stands firm against the lane's traffic until the mission is on; then it settles on its wheels, and
    // the hero may shove it or drive it.
    const Ref<Rigidbody> body = car.Get<Rigidbody>();
    body->SetKinematic(true);
    auto& parked = car.Add<game::VehicleTrigger>();
    controller.OnCutsceneEnd.Add(parked, &game::VehicleTrigger::DisableKinamatic, carReleaseDelay);
    auto& near = car.Add<game::VehicleTriggerCustom>();
    near.HitMsgEvent.Add(controller, &game::MissionController::ThrowMissionMsgToScrn,
                         std::string("That is the stolen car. Get in."));
    car.Show();
    auto& keeper = mission.Add<game::RemoveMeFromMission>();
    keeper.car = car;
    keeper.LayerNo = game::DriveSource::drivenLayer;
    Object& lift = car.AddChild("StolenCarMark", lotMarkHeight);
    lift.Add<game::ZLift>();
    lift.Hide();
    controller.OnCutsceneEnd.Add(lift, &Object::Show);

    // The lot's gate: the car driven through it sends the hero on to the station.
    Object& gate = mission.AddChild("LotGate", lotGate, YawRotation(90));
    gate.SetTag(game::VehicleTrigger::finishTag);
    auto& gateBox = gate.Add<BoxCollider>();
    gateBox.SetSize(lotGateSize);
    gateBox.SetCenter(axis::up * (lotGateSize.y / 2));
    gateBox.SetTrigger(true);
    auto& out = gate.Add<game::PlayerTrigger>();
    out.isNotCollision = true;
    out.PlayEvents.Add(setUp, &game::CSMission::SpawnParkPoint);
    out.PlayEvents.Add(lift, &Object::Hide);
    out.PlayEvents.Add(controller, &game::MissionController::ThrowMissionMsgToScrn,
                       std::string("Out of the lot. Now park it at the police station."));

    Object& start = stolen.Finish(hub, lotStart, {60, 10, 22}, {70, 5, 12}, stolenCarAt + axis::up);
    // Each try finds the car in the lot, wherever an earlier try left it, and the gate shut; and only the parking
    // point of this mission completes it.
    const Ref<game::GameplayController> hubRef = hub;
    const Ref<Object> carRef = car, missionRef = mission;
    const Ref<BoxCollider> gateRef = gateBox;
    start.Get<game::PlayerTrigger>()->PlayEvents.Add(start, [=] {
        carRef->SetParent(missionRef);
        carRef->SetPose(stand);
        if (body) {
            body->SetVelocity({});
            body->SetAngularVelocity({});
            body->SetKinematic(true);
        }
        carRef->Show();
        gateRef->SetEnabled(true);
        if (hubRef) hubRef->currentActiveMisson = game::MParkingPoint::stolenCarMission;
    });
    return mission;
}

}  // namespace

std::vector<Ref<Object>> AddFbiMissions(game::GameplayController& hub, Object& root) {
    const Ref<Object> bank = root.Find("Bank");
    if (!bank) return {};
    return {AddInformantChase(hub, root), AddBankRobbery(hub, root, *bank), AddStolenCar(hub, root)};
}

}  // namespace kestrun::content::missions
