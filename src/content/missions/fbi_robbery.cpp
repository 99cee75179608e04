#include "content/missions/fbi_robbery.h"

#include "content/cast/clips.h"
#include "content/missions/mission_people.h"
#include "content/missions/story_parts.h"
#include "content/missions/story_screens.h"
#include "content/templates/gang_enemies.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/indicator_spawners.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_setups.h"
#include "game/missions/robbery.h"
#include "game/missions/small_dialogs.h"
#include "kits/path/follower.h"
#include "kits/timeline/timeline.h"

namespace kestrun::content::missions {
namespace {

constexpr Color fbiColor = Color::Hex(0xda00ff);
constexpr const char* carModel = "Sedan";
// m from the bank's place on the pavement, which lies on the west side of the avenue at x -55. The getaway car
// waits in the southbound lane and drives south.
constexpr float laneOut = 3.75f;  // m east of the pavement's middle: the lane's middle
constexpr float carAhead = -12;   // m north of the bank's door, where the car waits
constexpr float startAhead =
    16;  // m north of the bank's door, the start pad: beyond the reach of the hero left at his watch
constexpr float heroAhead = 12;      // m north of the bank's door, where the hero watches from: clear of its columns
constexpr float getawayLength = 95;  // m south
constexpr float getawaySpeed = 14;   // m/s
constexpr Vec3 seats[] = {{1.6f, 0, 0.6f}, {1.6f, 0, -0.9f}};  // m from where the car stops, on the pavement's side
constexpr Vec3 chaseView{0, 3.2f, -8};                         // m behind the car
constexpr float chasePitch = 12;                               // degrees down
constexpr float cutLength = 3;                                 // s
constexpr float dialogueDelay = 0.5f;                          // s after the car stops
constexpr const char* getawayWords = "The car stopped down the avenue. Go after the robbers, and take a gun.";
constexpr float nearRobbers = 22;  // m from the car at which the thugs get out
constexpr float wrapUpTime = 3;    // s of the last shot before the passed popup
constexpr int cutPriority = 10;    ///< above every camera of play

Object& AddView(Object& parent, std::string_view name, Vec3 at, Quat rotation) {
    Object& view = parent.AddChild(name, at, rotation);
    view.Add<Camera>().priority = cutPriority;
    view.Hide();
    return view;
}

}  // namespace

Ref<Object> AddBankRobbery(game::GameplayController& hub, Object& root, const Object& bank) {
    const Vec3 door = bank.Position();
    const Vec3 lane{door.x + laneOut, 0, door.z};
    const Quat south = YawRotation(180);
    game::MissionController& controller = AddStoryRoot(
        root, "FbiBankRobbery", game::DecideMissionType::MissionType::FBI, {door + Vec3{0, 0, heroAhead}, south});
    controller.IsEnemiesToKill = true;
    controller.isLastCutScene = true;
    Object& mission = controller.Self();
    game::CSMission& setUp =
        AddStatement(mission,
                     {"A crew is robbing the bank on the avenue by the plaza.", "They will flee in a car. Watch it.",
                      "When it stops, stop them. They are armed.", "Shoot both of them."},
                     3000, 3, 0);
    setUp.doHaveGuards = true;
    for (int i = 0; i < 2; ++i) {
        setUp.guards.push_back(
            Marked(Templates::Find(templates::gangMember + std::to_string(i + 1)), "Robber" + std::to_string(i + 1)));
        setUp.spawnPoints.push_back(
            mission.AddChild("ThugPlace" + std::to_string(i + 1), door + Vec3{-0.5f, 0, 1.2f * i}, south));
    }

    // The car and its path, which lies in the world.
    Object& route = mission.AddChild("GetawayRoute");
    auto& path = route.Add<path::Path>();
    path.points = {lane + Vec3{0, 0, carAhead}, lane + Vec3{0, 0, carAhead - getawayLength}};
    Object& car = Instantiate(Templates::Find(carModel), {path.points.front(), south}, mission);
    car.SetName("GetawayCar");
    car.Show();
    auto& follower = car.Add<path::PathFollower>();
    follower.path = path;
    follower.speed = getawaySpeed;
    follower.SetEnabled(false);

    Object& robberyObject = mission.AddChild("Robbery");
    auto& robbery = robberyObject.Add<game::Robbery>();
    robbery.SplineCar = car;
    robbery.Door = car.Find("DoorRight");
    const Pose stop{path.points.back(), south};
    robbery.Gunda_1_pos = mission.AddChild("Seat1", stop.position + stop.rotation * seats[0], south);
    robbery.Gunda_2_pos = mission.AddChild("Seat2", stop.position + stop.rotation * seats[1], south);
    robbery.SplineCarCamera = AddView(car, "ChaseCamera", chaseView, Euler(chasePitch, 0, 0));
    Object& screens = StoryScreens(root);
    robbery.LoadingScreen = AddCover(screens, "RobberyCover", true);
    if (const Ref<Object> managerObject = root.Find("MissionManager")) {
        robbery.MsgScreen = managerObject->Get<game::MissionManager>()->MsgScreen;
    }
    ui::Button& go = AddNote(screens, "RobberyNote", "Getaway", getawayWords, "Go");
    robbery.DilogScreen = go.Self().Parent()->Parent();
    // The world holds still behind the words until the player goes.
    auto& dialogue = robbery.DilogScreen->Add<game::DilogController>();
    dialogue.Dilouges = {getawayWords};
    dialogue.DilougContainer = go.Self().Parent()->Find("Words")->Get<ui::Text>();
    // Hidden from the first, not only from the dialogue's first step, which comes a frame after it shows.
    dialogue.StartBtn = go.Self();
    go.Self().Hide();
    go.onClick.Add(dialogue, &game::DilogController::StartGame);
    dialogue.OnStartGame.Add(dialogue, [screen = robbery.DilogScreen] { screen->Hide(); });
    dialogue.OnStartGame.Add(controller, &game::MissionController::OpenStoreButton);
    Object& mark = car.AddChild("GetawayMark", axis::up * 2.f);
    mark.Add<game::FBI_ScreenIndicater>();
    mark.Hide();
    robbery.DilogObj = mark;
    auto& near = car.Add<game::EnableEnmies>();
    near.Dist = nearRobbers;
    near.robb = robbery;
    near.SetEnabled(false);
    robbery.enim = near;
    follower.onArrived.Add(controller, &game::MissionController::EndCutscene);
    follower.onArrived.Add(robbery, &game::Robbery::EnableDilogScreen, dialogueDelay);

    // The thugs run from the bank to the car while the camera watches.
    Object& cut = mission.AddChild("FbiBankRobberyCut");
    robbery.cutScene = cut;
    Object& view = cut.AddChild("CutCamera");
    view.Add<Camera>().priority = cutPriority;
    auto& play = cut.Add<timeline::Timeline>();
    play.Move(view)
        .Looking(0, door + Vec3{14, 6, 10}, lane + Vec3{0, 1, carAhead / 2})
        .Looking(cutLength, door + Vec3{12, 4, -2}, lane + Vec3{0, 1, carAhead});
    const Vec3 doors[] = {path.points.front() + south * seats[0], path.points.front() + south * seats[1]};
    play.Signal(0).Add(robbery, [&robbery, &setUp, doors] {
        const Ref<Object> places[] = {setUp.spawnPoints[0], setUp.spawnPoints[1]};
        Ref<Animator>* thugs[] = {&robbery.Gunda_1, &robbery.Gunda_2};
        for (int i = 0; i < 2; ++i) {
            *thugs[i] = places[i]->GetInChildren<Animator>();
            const Ref<NavAgent> agent = places[i]->GetInChildren<NavAgent>();
            if (!agent) continue;
            agent->speed = cast::runSpeed;
            agent->SetDestination(doors[i]);
        }
        robbery.GundasRun();
    });
    play.onFinished.Add(robbery, &game::Robbery::StartSplineCar);
    // Out of the car they stand their ground rather than run back to the bank.
    follower.onArrived.Add(robbery, [&robbery] {
        for (const Ref<Animator>& thug : {robbery.Gunda_1, robbery.Gunda_2}) {
            if (const Ref<NavAgent> agent = thug ? thug->Self().GetInParents<NavAgent>() : nullptr) agent->Stop();
        }
    });
    if (hub.skipButton) hub.skipButton->onClick.Add(play, &timeline::Timeline::Skip);
    cut.Hide();

    // Both down, a last look at the car before the popup.
    controller.LastCutSceneObjects = {AddView(
        mission, "WrapUpCamera", lane + Vec3{-9, 6, carAhead - getawayLength - 12}, LookRotation(Vec3{9, -5, 12}))};
    controller.OnLastCutScene.Add(controller, &game::MissionController::DisablePlayerUiCamera);
    controller.OnLastCutScene.Add(controller, &game::MissionController::MissionComplete, wrapUpTime);

    Object& start = AddStart(mission, "FbiStart", {door + Vec3{0, 0, startAhead}, south}, controller,
                             {setUp.Self(), cut}, fbiColor, false);
    // Each try starts with the car at the bank and the thugs inside.
    start.Get<game::PlayerTrigger>()->PlayEvents.Add(start, [&follower, &near] {
        follower.Restart();
        follower.SetEnabled(false);
        near.isActive = false;
        near.SetEnabled(false);
    });
    mission.Hide();
    return mission;
}

}  // namespace kestrun::content::missions
