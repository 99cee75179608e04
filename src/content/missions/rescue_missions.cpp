#include "content/hud/beacon_look.h"
#include "content/missions/mission_marks.h"
#include "content/missions/mission_people.h"
#include "content/missions/rescue_bus.h"
#include "content/missions/story_missions.h"
#include "content/missions/story_parts.h"
#include "content/templates/gang_enemies.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "game/core/base_game_manager.h"
#include "game/missions/beacon.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_setups.h"
#include "game/missions/objective_markers.h"
#include "game/missions/vehicle_triggers.h"
#include "game/world/waypoint_enemy.h"
#include "game/world/waypoint_group.h"
#include "kits/timeline/timeline.h"

namespace kestrun::content::missions {
namespace {

constexpr const char* startName = "RescueStart";
constexpr auto rescue = game::DecideMissionType::MissionType::Rescue;
constexpr float completeDelay = 1.5f;  // s from the goal to the passed popup
constexpr Vec3 goalSize{5, 4, 5};      // m of the trigger of a place to reach
constexpr int cutPriority = 10;        ///< above every camera of play

/// A place that completes its mission when something tagged `tag` reaches it, with a light over it; gone when the
/// mission is given up, and once reached.
Template Goal(std::string name, std::string tag, const Ref<game::MissionController>& controller) {
    return [name, tag, controller](Object& root) {
        root.SetName(name);
        auto& box = root.Add<BoxCollider>();
        box.SetSize(goalSize);
        box.SetCenter(axis::up * (goalSize.y / 2));
        box.SetTrigger(true);
        auto& marker = root.Add<game::ZMissionCompleteEvent>();
        auto& reach = root.Add<game::VehicleTriggerCustom>();
        reach.TagName = tag;
        const Ref<Object> self = root;
        reach.OnCollisionEnter_Event.Add(marker, [self, controller] {
            if (controller) controller->EnableBombBag(false);
            self->Get<game::ZMissionCompleteEvent>()->MissionDone();
            self->Destroy();
        });
        Object& sign = root.AddChild("Sign");
        AddStartMark(sign, rescueColor);
        sign.Add<game::CheckPointDirection>();
        Object& light = root.AddChild("Light");
        light.AddChild("Beacon");
        hud::AddCheckpointBeacons(light);
    };
}

// The bomb is found on the beach and taken to the bomb squad at the docks, some 650 m away.
constexpr Vec3 bombStart{0, 0, 6};       // m from the beach's place
constexpr Vec3 bombLocation{0, 0, 10};   // m from the beach's place
constexpr Vec3 squadAt{-24, 0, 36};      // m from the docks' place, clear of the dealers' yard
constexpr Vec3 squadView{-40, 10, -30};  // m from the squad, where the objective camera hovers
constexpr float squadViewRise = 18;      // m of world height that the view rises to
constexpr float squadViewTime = 4;       // s
constexpr int bombMinutes = 1;           ///< on the clock, with 59 s
constexpr int bombReward = 3000;         ///< coins

Ref<Object> AddBombRun(Object& root, const Object& beach, const Object& docks) {
    const Pose sand = beach.WorldPose();
    const auto onBeach = [&sand](Vec3 local) { return sand.position + sand.rotation * local; };
    game::MissionController& controller =
        AddStoryRoot(root, "RescueBombRun", rescue, {onBeach(bombLocation), sand.rotation});
    Object& mission = controller.Self();
    const Pose squad{docks.Position() + squadAt, YawRotation(0)};

    // The objective camera shows where the bomb must go, then the hero has it on its back.
    Object& cut = mission.AddChild("RescueBombRunCut");
    Object& view = cut.AddChild("ObjectiveCamera");
    view.Add<Camera>().priority = cutPriority;
    auto& look = view.Add<game::ZObjectiveCamera>();
    look.upValue = squad.position.y + squadViewRise;
    look.time = squadViewTime;
    look.SetTarget(mission.AddChild("SquadLook", squad.position + axis::up * 2.f),
                   mission.AddChild("SquadView", squad.position + squadView));
    auto& play = cut.Add<timeline::Timeline>();
    play.length = squadViewTime;
    play.onFinished.Add(controller, &game::MissionController::EndCutscene);
    play.onFinished.Add(cut, [&cut] { cut.Hide(); });
    cut.Hide();

    const Template goal = Goal("BombSquad", "Player", controller);
    const Ref<Object> missionRef = mission;
    controller.OnCutsceneEnd.Add(controller, [&controller, goal, squad, missionRef] {
        controller.EnableBombBag(true);
        controller.StartTimer(bombMinutes);
        controller.ThrowMissionMsgToScrn("Carry the bomb to the bomb squad at the docks before it goes off!");
        Instantiate(goal, squad, missionRef).Show();
    });
    Object& start =
        AddStart(mission, startName, {onBeach(bombStart), sand.rotation}, controller, {cut}, rescueColor, false);
    start.Get<game::PlayerTrigger>()->PlayEvents.Add(start,
                                                     [] { game::BaseGameManager::Instance().reward = bombReward; });
    mission.Hide();
    return mission;
}

// The hostage is held on the corner of the downtown block west of the avenue at x -165 and north of the street
// at z -110; its pavements run 5.75 m inside them.
struct Guard {
    Vec3 at;
    std::vector<Vec3> route;
};

const Guard holders[] = {
    {{-170.75f, 0.15f, -94}, {{-170.75f, 0.15f, -94}, {-170.75f, 0.15f, -84}}},
    {{-180, 0.15f, -104.25f}, {{-180, 0.15f, -104.25f}, {-194, 0.15f, -104.25f}}},
    {{-159.25f, 0.15f, -100}, {{-159.25f, 0.15f, -100}, {-159.25f, 0.15f, -88}}},
};
constexpr Vec3 hostageAt{-170.75f, 0.15f, -104.25f};
constexpr Vec3 safeAt{-170.75f, 0.15f, -58};  // m: where the police wait, along the pavement
constexpr Vec3 hostageStart{-170.75f, 0.15f, -140};
constexpr Vec3 hostageLocation{-170.75f, 0.15f, -132};
constexpr int hostageReward = 3500;  ///< coins

Ref<Object> AddHostage(game::GameplayController& hub, Object& root) {
    game::MissionController& controller =
        AddStoryRoot(root, "RescueHostage", rescue, {hostageLocation, YawRotation(0)});
    controller.IsEnemiesToKill = true;
    Object& mission = controller.Self();
    game::CSMission& setUp = AddStatement(
        mission,
        {"The Red Hand hold a hostage on a downtown corner.",
         "Beat the three guards. Once he is free he runs to the police.", "Keep him safe until he gets there."},
        hostageReward, 3, 0);
    setUp.doHaveGuards = true;
    int count = 0;
    for (const Guard& guard : holders) {
        const std::string number = std::to_string(++count);
        setUp.guards.push_back(Marked(Templates::Find(templates::gangMember + number), "Holder" + number));
        setUp.spawnPoints.push_back(mission.AddChild("HolderPlace" + number, guard.at, YawRotation(0)));
        setUp.guardsPath.push_back(AddRoute(mission, "HolderRoute" + number, guard.route));
    }

    Object& held = Instantiate(Templates::Find(hostage), {hostageAt, YawRotation(180)}, mission);
    held.SetName("HeldHostage");
    held.Show();
    game::ZTargetEnemeyAI& runner = *held.Get<game::ZTargetEnemeyAI>();
    game::WaypointGroup& escape = AddRoute(mission, "EscapeRoute", {hostageAt, safeAt});
    const Template safety = Goal("PoliceVan", hostageTag, controller);
    const Ref<Object> missionRef = mission;
    controller.OnCutsceneEnd.Add(controller, [&controller] { controller.EnableShoulderBag(true); });
    controller.OnLastCutScene.Add(controller, [&controller, &runner, &escape, safety, missionRef] {
        controller.EnableShoulderBag(false);
        Instantiate(safety, {safeAt, YawRotation(0)}, missionRef).Show();
        runner.SetMe(escape);
        runner.OnHit();
        controller.ThrowMissionMsgToScrn("He is free! Cover him on his way to the police.");
    });

    Object& cut = AddCutScene(hub, mission, controller, {-150, 10, -142}, {-156, 6, -124}, hostageAt + axis::up, 4);
    Object& start = AddStart(mission, startName, {hostageStart, YawRotation(0)}, controller, {setUp.Self(), cut},
                             rescueColor, false);
    // Each try finds the hostage on his corner again.
    const Ref<Object> heldRef = held;
    start.Get<game::PlayerTrigger>()->PlayEvents.Add(start, [heldRef] {
        heldRef->SetPose({hostageAt, YawRotation(180)});
        if (const Ref<NavAgent> agent = heldRef->Get<NavAgent>(); agent && agent->IsOnMesh()) {
            agent->Warp(hostageAt);
            agent->Stop();
        }
        if (const Ref<Animator> animator = heldRef->GetInChildren<Animator>()) animator->SetFloat("Speed", 0);
    });
    mission.Hide();
    return mission;
}

}  // namespace

std::vector<Ref<Object>> AddRescueMissions(game::GameplayController& hub, Object& root) {
    const Ref<Object> beach = root.Find("Beach");
    const Ref<Object> docks = root.Find("Docks");
    if (!beach || !docks) return {};
    return {AddRunawayBus(hub, root), AddBombRun(root, *beach, *docks), AddHostage(hub, root)};
}

}  // namespace kestrun::content::missions
