#include <optional>

#include "content/art/palette.h"
#include "content/cast/clips.h"
#include "content/missions/mission_marks.h"
#include "content/missions/missions.h"
#include "content/missions/story_missions.h"
#include "content/missions/story_parts.h"
#include "content/templates/gang_enemies.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/scene/template.h"
#include "game/core/enable_events.h"
#include "game/core/small_motions.h"
#include "game/missions/indicator_spawners.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_scripts.h"
#include "game/missions/mission_setups.h"
#include "game/missions/objective_markers.h"
#include "game/vehicles/stand_return.h"
#include "game/world/dealers.h"
#include "game/world/small_npc_behaviours.h"
#include "game/world/waypoint_group.h"

namespace kestrun::content::missions {
namespace {

constexpr const char* startName = "SupportStart";
constexpr const char* carTemplate = "Car_SportsCar";
constexpr Vec3 startBeside{0, 0, -10};  // m behind the first spawn point, on the open plaza
constexpr const char* carName = "SupportCar";
constexpr const char* corneredLook = "Pedestrian_Woman_2";
constexpr float runAlong = 30;       // m along the boulevard where the run starts, clear of the boulevard's own start
constexpr float carAhead = 15;       // m along the boulevard from where the run starts, between two street trees
constexpr float carKerbside = 4.2f;  // m right of the lane's middle: parked on the pavement, out of the traffic's way
constexpr float gatesAlong[] = {70, 150, 230};  // m along the boulevard from where the run starts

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
    // An arrow leads the player to the next gate until it is driven through.
    const Template gate = [point = Templates::Find(capturePoint)](Object& root) {
        point(root);
        Object& arrow = root.AddChild("GateArrow");
        arrow.Add<game::SupportScreenIndicater>();
        arrow.Hide();
        root.Get<game::StuntPoint>()->mark = arrow;
    };
    for (size_t i = 0; i < std::size(gatesAlong); ++i) {
        Object& place =
            setUp.AddChild("SupportGate" + std::to_string(i + 1), lane.position + along * gatesAlong[i], lane.rotation);
        stunt.capturePointPrefab.push_back(gate);
        stunt.capturePointSpawnPoint.push_back(place);
    }

    const Pose start = plaza.WorldPose();
    AddStart(mission, startName, {start.position + start.rotation * startBeside, start.rotation}, controller, {setUp},
             palette::orange, true);
    mission.Hide();

    // The car stands there whether the mission runs or not, and comes back when it was left elsewhere.
    const Vec3 kerbside = lane.rotation * axis::right * carKerbside;
    Object& stand = root.AddChild("SupportCarStand",
                                  lane.position + along * carAhead + kerbside + axis::up * templates::vehicleLift::car,
                                  lane.rotation);
    Object& car = Instantiate(Templates::Find(carTemplate), stand.WorldPose());
    car.SetName(carName);
    mission.AddChild(supportCarPickup, stand.Position());
    car.Add<game::StandReturn>().stand = stand;
    car.Show();
    return mission;
}

/// One guard of a gang: where it stands, and the route it walks from there, both about the middle of its ground.
struct Guard {
    Vec3 at;
    std::vector<Vec3> route;
};

/// Someone the gang had cornered, who runs off as the hero comes: where she stands and where she runs to, about the
/// middle of the ground.
struct Cornered {
    Vec3 at, runTo;
};

/// A mission of guards to beat: the statement, the clock, the guards on their routes, and the cut scene over them.
struct Fight {
    const char* name;
    const char* statement[3];
    int reward;  ///< coins
    int minutes, seconds;
    std::vector<Guard> guards;
    std::vector<Guard> secondWave;
    float secondWaveDelay;  // s of game time from the start
    std::optional<Cornered> cornered;
};

const Fight corner{
    "SupportGangCorner",
    {"Three of the Red Hand crew have taken the corner by the park.",
     "They shoot on sight. Clear the corner before they call for more.", "The counter shows how many are left."},
    1500,
    3,
    0,
    {{{6, 0, 4}, {{6, 0, 4}, {10, 0, 10}, {2, 0, 12}}},
     {{-6, 0, 6}, {{-6, 0, 6}, {-10, 0, 0}}},
     {{0, 0, 14}, {{0, 0, 14}, {6, 0, 18}, {-4, 0, 18}}}},
    {},
    0,
    Cornered{{1, 0, 8}, {-20, 0, 2}}};

const Fight yard{"SupportDealersYard",
                 {"The dealers work out of a yard at the docks.",
                  "Their guards walk the fences. More will come once the shooting starts.", "Beat every one of them."},
                 2500,
                 4,
                 0,
                 {{{8, 0, 0}, {{8, 0, 0}, {8, 0, 14}}},
                  {{-8, 0, 4}, {{-8, 0, 4}, {-8, 0, 16}, {0, 0, 18}}},
                  {{0, 0, 10}, {{0, 0, 10}, {4, 0, 6}, {-4, 0, 6}}}},
                 {{{12, 0, 22}, {{12, 0, 22}, {4, 0, 12}}}, {{-12, 0, 22}, {{-12, 0, 22}, {-4, 0, 12}}}},
                 15};

constexpr Vec3 fightStart{0, 0, -22};                   // m from the middle of the guards' ground to the start pad
constexpr Vec3 fightLocation{0, 0, -14};                // m from the middle to where the hero is put at the start
constexpr Vec3 cutFrom{-13, 7, -12}, cutTo{11, 5, -8};  // m from the middle
constexpr float cutLength = 4;                          // s
constexpr float completeDelay = 1.5f;                   // s from the last enemy's fall to the passed popup
// The yard lies on the open quay behind the docks' mark, facing inland: ahead of the mark there is only the pier.
constexpr Vec3 yardFromDocks{0, 0, -12};  // m in the docks' frame
constexpr float yardTurn = 180;           // degrees of yaw from the docks' facing

/// The cornered passer-by, shown with the set-up: back on her spot each time, she runs for it and is soon gone.
Object& AddCornered(Object& mission, const Pose& ground, const Cornered& cornered) {
    const auto world = [&ground](Vec3 local) { return ground.position + ground.rotation * local; };
    // Facing her back to the wall of the gang, towards the hero on his way in.
    const Quat facing = ground.rotation * YawRotation(180);
    Object& spot = mission.AddChild("CorneredPlace", world(cornered.at), facing);
    Object& runner = mission.AddChild("Cornered", world(cornered.at), facing);
    if (const Template look = Templates::Find(corneredLook)) look(runner);
    runner.SetName("Cornered");
    // Put back before the agent joins the crowd there.
    runner.Add<game::SwitchPosition>().PosElement = spot;
    auto& agent = runner.Add<NavAgent>();
    agent.radius = 0.4f;
    agent.speed = cast::runSpeed;
    runner.Add<game::RunGirl>().target = mission.AddChild("CorneredRunTo", world(cornered.runTo));
    runner.Hide();
    return runner;
}

/// The guards' places and routes under `holder`, for the set-up to fill.
void AddGuards(game::CSMission& setUp, Object& holder, const Pose& ground, const std::vector<Guard>& guards,
               size_t& count) {
    const auto world = [&ground](Vec3 local) { return ground.position + ground.rotation * local; };
    for (const Guard& guard : guards) {
        const std::string number = std::to_string(++count);
        Object& place = holder.AddChild("GuardPlace" + number, world(guard.at), ground.rotation);
        std::vector<Vec3> route;
        for (Vec3 point : guard.route) route.push_back(world(point));
        const Template member =
            Templates::Find(templates::gangMember + std::to_string((count - 1) % templates::gangLooks + 1));
        setUp.guards.push_back([member](Object& root) {
            member(root);
            // An arrow over the head leads the player to each guard until the body goes.
            const Ref<Object> head = root.Find("Overhead");
            (head ? *head : root).Add<game::EnemyScreenIndicater>();
        });
        setUp.spawnPoints.push_back(place);
        setUp.guardsPath.push_back(AddRoute(holder, "GuardRoute" + number, route));
    }
}

Ref<Object> AddFight(game::GameplayController& hub, Object& root, const Fight& fight, const Pose& ground) {
    const auto world = [&ground](Vec3 local) { return ground.position + ground.rotation * local; };
    Object& mission = root.AddChild(fight.name);
    auto& controller = mission.Add<game::MissionController>();
    controller.mission_type = game::DecideMissionType::MissionType::Support;
    controller.IsEnemiesToKill = true;
    controller.MissionLocation =
        mission.AddChild(std::string(fight.name) + "Location", world(fightLocation), ground.rotation);
    controller.OnLastCutScene.Add(controller, &game::MissionController::MissionComplete, completeDelay);

    Object& setUp = mission.AddChild(std::string(fight.name) + "SetUp");
    setUp.Hide();
    auto& combat = setUp.Add<game::CSMission>();
    combat.missionStatment.assign(std::begin(fight.statement), std::end(fight.statement));
    combat.reward = fight.reward;
    combat.minutes = fight.minutes;
    combat.seconds = fight.seconds;
    combat.doHaveGuards = true;
    size_t count = 0;
    AddGuards(combat, mission, ground, fight.guards, count);

    std::vector<Ref<Object>> started{setUp};
    if (!fight.secondWave.empty()) {
        Object& wave = mission.AddChild("SecondWave");
        AddGuards(combat, wave, ground, fight.secondWave, count);
        wave.Hide();
        auto& arrivals = mission.Add<game::EnableEnemies>();
        arrivals.Enemy1 = wave;
        mission.Add<game::ZDealers>().dealers = {combat.spawnPoints.front()};
        // Switched on by the start, it calls the wave in after its delay.
        Object& call = mission.AddChild("SecondWaveCall");
        call.Hide();
        call.Add<game::EnableCams>().OnEnableEvent.Add(arrivals, &game::EnableEnemies::ActiveEnemy1,
                                                       fight.secondWaveDelay);
        started.push_back(call);
    }
    if (fight.cornered) started.push_back(AddCornered(mission, ground, *fight.cornered));
    Object& cut = AddCutScene(hub, mission, controller, world(cutFrom), world(cutTo), world({0, 1, 8}), cutLength);
    started.push_back(cut);
    AddStart(mission, startName, {world(fightStart), ground.rotation}, controller, started, palette::orange, false);
    mission.Hide();
    return mission;
}

Pose YardGround(const Pose& docks) {
    return {docks.position + docks.rotation * yardFromDocks, docks.rotation * YawRotation(yardTurn)};
}

}  // namespace

std::vector<Ref<Object>> AddSupportMissions(game::GameplayController& hub, Object& root) {
    const Ref<Object> spawns = root.Find("PlayerSpawns");
    const Ref<Object> boulevard = root.Find("Boulevard");
    const Ref<Object> park = root.Find("Park");
    const Ref<Object> docks = root.Find("Docks");
    if (!spawns || spawns->ChildCount() == 0 || !boulevard || !park || !docks) return {};
    return {AddBoulevardRun(root, spawns->Child(0), *boulevard), AddFight(hub, root, corner, park->WorldPose()),
            AddFight(hub, root, yard, YardGround(docks->WorldPose()))};
}

}  // namespace kestrun::content::missions
