#include "content/missions/rescue_bus.h"

#include <memory>

#include "content/missions/mission_marks.h"
#include "content/missions/story_missions.h"
#include "content/missions/story_screens.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/core/base_game_manager.h"
#include "game/core/enable_events.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/intro_missions.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_controller.h"
#include "kits/timeline/timeline.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::content::missions {
namespace {

constexpr const char* busModel = "Bus";
// The beach road is the street at z -330; the bus comes west along its northern lane, and the start pad lies on
// its northern pavement.
constexpr Vec3 startAt{-62, 0.15f, -324.25f};
constexpr Vec3 locationAt{-68, 0.15f, -324.25f};
constexpr Vec3 raceFrom{95, 0, -328}, raceTo{-5, 0, -328}, haltAt{-44, 0, -328};
constexpr float raceTime = 5;     // s of the first clip
constexpr float haltTime = 3;     // s of the second
constexpr Vec3 chase{10, 4, 12};  // m from the bus, behind and beside it
// m from where it halts, ahead of it over the pavement, high enough to look over the traffic lights at the corner
constexpr Vec3 ahead{-16, 4.8f, 6};
constexpr const char* wheels[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
constexpr float wheelTurn = 0.3f;            // s for each turn of a tyre
constexpr int reward = 2000;                 ///< coins
constexpr int limitSeconds = 40;             ///< on the clock
constexpr Vec3 startTrigger{3.6f, 3, 3.6f};  // m
constexpr int cutPriority = 10;              ///< above every camera of play

Object& AddClip(Object& mission, std::string_view name, Object& bus, Vec3 from, Vec3 to, float length, Ease ease,
                Vec3 viewFrom, Vec3 viewTo) {
    Object& clip = mission.AddChild(name);
    Object& view = clip.AddChild("Camera");
    view.Add<Camera>().priority = cutPriority;
    auto& play = clip.Add<timeline::Timeline>();
    const Quat west = YawRotation(270);
    play.Move(bus).At(0, {from, west}, ease).At(length, {to, west}, ease);
    play.Move(view).Looking(0, viewFrom, from + axis::up, ease).Looking(length, viewTo, to + axis::up, ease);
    clip.Hide();
    return clip;
}

}  // namespace

Ref<Object> AddRunawayBus(game::GameplayController& hub, Object& root) {
    Object& mission = root.AddChild("RescueRunawayBus");
    auto& script = mission.Add<game::Mission02>();
    script.mission_type = game::DecideMissionType::MissionType::Rescue;
    script.MissionLocation = mission.AddChild("RescueBusLocation", locationAt, YawRotation(90));

    Object& bus = Instantiate(Templates::Find(busModel), {raceFrom, YawRotation(270)}, mission);
    bus.SetName("RunawayBus");
    // Out of the traffic's way until it races.
    bus.Hide();
    for (const char* name : wheels) {
        if (const Ref<Object> wheel = bus.Find(name)) {
            auto& turn = wheel->Add<game::RotationHelper>();
            turn.duration = wheelTurn;
            turn.SetEnabled(false);
            script.Tires.push_back(turn);
        }
    }
    Object& race =
        AddClip(mission, "BusRace", bus, raceFrom, raceTo, raceTime, Ease::Linear, raceFrom + chase, raceTo + chase);
    Object& halt = AddClip(mission, "BusHalt", bus, raceTo, haltAt, haltTime, Ease::OutQuad, haltAt + ahead * 1.6f,
                           haltAt + ahead);
    race.Get<timeline::Timeline>()->Show(bus).At(0, true);
    script.Clip01 = race;
    script.Clip02 = halt;
    Object& screens = StoryScreens(root);
    ui::Button& stop = AddCue(screens, "StopBus", "Stop the bus");
    script.PressBtn = stop.Self();
    script.BlankPanelScreen = AddCover(screens, "BusCover");
    race.Get<timeline::Timeline>()->onFinished.Add(stop.Self(), &Object::Show);
    race.Add<game::EnableCams>().OnEnableEvent.Add(script, &game::Mission02::EnableTireRotation);
    stop.onClick.Add(script, &game::Mission02::SwitchClip02);
    auto& haltPlay = *halt.Get<timeline::Timeline>();
    haltPlay.onFinished.Add(script, &game::Mission02::PlayBlankScreen);
    haltPlay.onFinished.Add(script, &game::Mission02::MissionComplete);
    // Stopped in time, the bus leaves no clock running to fail it later, and the mission is no longer given up.
    const auto running = std::make_shared<bool>(false);
    haltPlay.onFinished.Add(script, [running, hubRef = Ref<game::GameplayController>(hub)] {
        *running = false;
        if (hubRef && hubRef->timer) hubRef->timer->Self().Hide();
    });

    Object& start = mission.AddChild("RescueStart", startAt, YawRotation(90));
    auto& box = start.Add<BoxCollider>();
    box.SetSize(startTrigger);
    box.SetCenter(axis::up * (startTrigger.y / 2));
    box.SetTrigger(true);
    AddStartMark(start, rescueColor);
    auto& trigger = start.Add<game::PlayerTrigger>();
    trigger.ObjectToBeActivate = {race};
    const Ref<game::GameplayController> hubRef = hub;
    trigger.PlayEvents.Add(script, &game::Mission02::OrvaneEvent_StartMission);
    trigger.PlayEvents.Add(trigger, &game::PlayerTrigger::TriggerAction1);
    trigger.PlayEvents.Add(script, [running, hubRef] {
        *running = true;
        game::BaseGameManager::Instance().reward = reward;
        if (hubRef) hubRef->SetTime(0, limitSeconds);
        if (game::MissionManager::instance) {
            game::MissionManager::instance->ThrowMessageToScreen("The bus has lost its brakes! Stop it in time.");
        }
    });

    // Given up half way, the hero comes back beside the start, out of its reach until he walks in again, and the
    // bus waits at the top of the road for the next try.
    const Ref<Object> busRef = bus;
    mission.Add<game::OnDisableEvent>().OnDisableObject.Add(
        script, [&script, &mission, &start, running, busRef, hubRef] {
            if (mission.IsSceneUnloading() || !*running) return;
            *running = false;
            if (hubRef && hubRef->playerLocomotion) {
                hubRef->playerLocomotion->SetPositionAndRotation(script.MissionLocation->Position(),
                                                                 script.MissionLocation->Rotation());
            }
            script.ActivePlayerUiCamera(true);
            for (const Ref<Object>& shown : {script.Clip01, script.Clip02, script.PressBtn, busRef}) shown->Hide();
            for (const Ref<game::RotationHelper>& tire : script.Tires) tire->SetEnabled(false);
            start.Show();
            script.MissionLocation->Show();
        });
    mission.Hide();
    return mission;
}

}  // namespace kestrun::content::missions
