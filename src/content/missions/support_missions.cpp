#include "content/missions/support_missions.h"

#include "content/art/palette.h"
#include "content/missions/mission_marks.h"
#include "content/missions/missions.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/physics/colliders.h"
#include "engine/scene/template.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_setups.h"
#include "game/vehicles/stand_return.h"

namespace kestrun::content::missions {
namespace {

constexpr const char* startName = "SupportStart";
constexpr const char* carTemplate = "Car_SportsCar";
constexpr Vec3 startTrigger{3.6f, 3, 3.6f};  // m of the start pad's trigger
constexpr Vec3 startBeside{0, 0, -10};       // m behind the first spawn point, on the open plaza
constexpr const char* carName = "SupportCar";
constexpr float runAlong = 30;       // m along the boulevard where the run starts, clear of the boulevard's own start
constexpr float carAhead = 9;        // m along the boulevard from where the run starts
constexpr float carKerbside = 4.2f;  // m right of the lane's middle: parked on the pavement, out of the traffic's way
constexpr float gatesAlong[] = {70, 150, 230};  // m along the boulevard from where the run starts

Object& AddStart(Object& mission, Pose pose, game::MissionController& controller, Object& setUp) {
    Object& start = mission.AddChild(startName, pose.position, pose.rotation);
    auto& box = start.Add<BoxCollider>();
    box.SetSize(startTrigger);
    box.SetCenter(axis::up * (startTrigger.y / 2));
    box.SetTrigger(true);
    AddStartMark(start, palette::orange);
    auto& trigger = start.Add<game::PlayerTrigger>();
    trigger.ObjectToBeActivate = {setUp};
    // The start event first: hiding the other missions would clear the mark of a running mission.
    trigger.PlayEvents.Add(controller, &game::MissionController::OrvaneEvent_StartMission);
    trigger.PlayEvents.Add(trigger, &game::PlayerTrigger::TriggerAction1);
    trigger.PlayEvents.Add(controller, &game::MissionController::EndCutscene);
    return start;
}

/// Three gates down the boulevard against the clock, in a car that waits at the start.
Ref<Object> AddBoulevardRun(Object& root, const Object& plaza, const Object& boulevard) {
    Object& mission = root.AddChild("SupportBoulevardRun");
    auto& controller = mission.Add<game::MissionController>();
    controller.mission_type = game::DecideMissionType::MissionType::Support;
    const Vec3 along = boulevard.Rotation() * axis::forward;
    const Pose lane{boulevard.Position() + along * runAlong, boulevard.Rotation()};
    controller.MissionLocation = mission.AddChild("SupportRunStart", lane.position, lane.rotation);

    Object& setUp = mission.AddChild("SupportRunSetUp");
    setUp.Hide();
    auto& stunt = setUp.Add<game::CStuntMission>();
    stunt.missionStatment = {"A delivery for the harbour crew, and it must be on time.",
                             "Take the car and drive through the three gates down the boulevard.",
                             "Beat the clock and the pay is yours."};
    stunt.totalPointsToCapture = static_cast<int>(std::size(gatesAlong));
    const Template gate = Templates::Find(capturePoint);
    for (size_t i = 0; i < std::size(gatesAlong); ++i) {
        Object& place =
            setUp.AddChild("SupportGate" + std::to_string(i + 1), lane.position + along * gatesAlong[i], lane.rotation);
        stunt.capturePointPrefab.push_back(gate);
        stunt.capturePointSpawnPoint.push_back(place);
    }

    const Pose start = plaza.WorldPose();
    AddStart(mission, {start.position + start.rotation * startBeside, start.rotation}, controller, setUp);
    mission.Hide();

    // The car stands there whether the mission runs or not, and comes back when it was left elsewhere.
    const Vec3 kerbside = lane.rotation * axis::right * carKerbside;
    Object& stand = root.AddChild("SupportCarStand",
                                  lane.position + along * carAhead + kerbside + axis::up * templates::vehicleLift::car,
                                  lane.rotation);
    Object& car = Instantiate(Templates::Find(carTemplate), stand.WorldPose());
    car.SetName(carName);
    car.Add<game::StandReturn>().stand = stand;
    car.Show();
    return mission;
}

}  // namespace

std::vector<Ref<Object>> AddSupportMissions(Object& root) {
    const Ref<Object> spawns = root.Find("PlayerSpawns");
    const Ref<Object> boulevard = root.Find("Boulevard");
    if (!spawns || spawns->ChildCount() == 0 || !boulevard) return {};
    return {AddBoulevardRun(root, spawns->Child(0), *boulevard)};
}

}  // namespace kestrun::content::missions
