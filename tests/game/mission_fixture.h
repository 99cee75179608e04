/// A small city for the missions' tests: a hub with a clock, the four popups and the mission manager, and one story
/// mission of each kind, whose root holds a start trigger and a set-up that the trigger switches on.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/base_game_manager.h"
#include "game/core/health.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_passed_popup.h"
#include "game/missions/pausing_popups.h"
#include "hub_fixture.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/locomotion_handler.h"

namespace kestrun::game {

// LoadCity must run before Mission, StartMission, Clock or `manager` is used. A test that calls
// Restart has to load the city again and take its references anew.
class MissionTest : public HubTest {
protected:
    using Kind = DecideMissionType::MissionType;

    // A device with fixed answers, so that what a test sees does not depend on the machine running
    // it. It is offline until a test sets `online`.
    class Phone final : public DeviceServices {
    public:
        bool online = false;
        bool IsOnline() const override { return online; }
        int MemoryMegabytes() const override { return 2048; }
        int ProcessorCount() const override { return 1; }
        void SetScreenSleep(bool) override {}
        void OpenAcceptedLink(const std::string&) override {}
    };

    // A constructor's body runs after its members are made, so `phone` exists by now. Members are
    // destroyed before the base class, which is why the destructor below resets the engine by
    // hand.
    MissionTest() { Device::Use(phone); }
    // The engine goes before the phone it uses.
    ~MissionTest() override { engine.reset(); }

    /// Loads the city; `played` says whether the intro mission was played before, and `more` adds to the city.
    GameplayController& LoadCity(bool played = true, std::function<void(Object&, GameplayController&)> more = {}) {
        // With `played` false the key is left as it is, not cleared, so a value stored earlier
        // would still count.
        if (played) Prefs::SetInt("demoMission", 1);
        Templates::Add("Kestrun_0", [](Object& root) {
            root.SetTag("Player");
            root.Add<walker::CharacterLocomotion>();
            root.Add<walker::LocomotionHandler>();
            root.Add<CharacterHealth>();
        });
        // The map is static and outlives both a test and a Restart. Clearing it drops the names of
        // the city before, and Fill enters the new ones when the scene is built.
        named.clear();
        // `more` is captured by value, so the stored builder does not depend on this call's
        // parameter staying alive.
        AddScene("ZGameplay", [more](Object& root, GameplayController& hub) {
            Fill(root, hub);
            if (more) more(root, hub);
        });
        GameplayController& hub = LoadHub();
        manager = MissionManager::instance.Get();
        // These 0.2 s count toward waits that began with the load: after a test's own Advance(1)
        // the city is 1.2 s old.
        Advance(0.2f);
        return hub;
    }

    /// The objects of the city by name, hidden ones too.
    static inline std::map<std::string, Ref<Object>> named;

    // Returns the popup already hidden. Fill adds the popup's own component and sets its fields
    // after that, so they are in place before it is first shown.
    static Object& Popup(Object& root, const char* name) {
        Object& popup = root.AddChild(name);
        named[name] = popup;
        popup.Add<ui::CanvasGroup>();
        popup.Hide();
        return popup;
    }

    static Object& RewardedScreen(Object& popup) {
        Object& screen = popup.AddChild("RewardedScreen");
        screen.Hide();
        return screen;
    }

    // Static, because the scene's builder calls it without a fixture at hand. It can therefore
    // reach `named`, which is static too, but not `manager`, which LoadCity sets afterwards.
    static void Fill(Object& root, GameplayController& hub) {
        Object& clock = root.AddChild("Clock");
        // Hidden at first, so a test that finds the clock active knows that something started it.
        clock.Hide();
        ZTimer& timer = clock.Add<ZTimer>();
        timer.mission_time_text = clock.Add<ui::Text>();
        hub.timer = timer;
        // The text and the skip button sit under one panel, and the set-up tests reach that panel
        // as the text's parent.
        Object& statement = root.AddChild("Statement");
        statement.Hide();
        hub.dialogText = statement.AddChild("Line").Add<ui::Text>();
        hub.skipButton = statement.AddChild("Skip").Add<ui::Button>();
        hub.playerControls = root.AddChild("Controls");

        Object& dead = Popup(root, "DeadPopup");
        DeadPopup& deadPopup = dead.Add<DeadPopup>();
        deadPopup.cGroup = dead.Get<ui::CanvasGroup>();
        deadPopup.RewardedScreenPlayerDead = RewardedScreen(dead);
        hub.deadDialog = dead;
        Object& late = Popup(root, "OutOfTimePopup");
        OutOfTimePopup& latePopup = late.Add<OutOfTimePopup>();
        latePopup.cGroup = late.Get<ui::CanvasGroup>();
        latePopup.RewardedScreenOutOfTime = RewardedScreen(late);
        hub.outOfTimeDialog = late;
        Object& pause = Popup(root, "PausePopup");
        PausePopup& paused = pause.Add<PausePopup>();
        paused.cGroup = pause.Get<ui::CanvasGroup>();
        paused.PauseScreen = pause.AddChild("Buttons");
        paused.AdvertisementScreen = pause.AddChild("Advertisement");

        Object& managerObject = root.AddChild("Missions");
        MissionManager& missions = managerObject.Add<MissionManager>();
        Object& banner = root.AddChild("Banner");
        banner.Hide();
        missions.MsgScreen = banner;
        missions.MsgText = banner.Add<ui::Text>();
        Object& counter = root.AddChild("Counter");
        counter.Hide();
        missions.EnemyCounterObj = counter;
        missions.EnemyCounterText = counter.Add<ui::Text>();

        Object& passed = Popup(root, "MissionPassedPopup");
        MissionPassedPopup& popup = passed.Add<MissionPassedPopup>();
        popup.missionPassedText = passed.Get<ui::CanvasGroup>();
        popup.rewardText = passed.AddChild("Reward").Add<ui::Text>();
        popup._missionManager = missions;
        popup.DoubleRewardButton = passed.AddChild("Double");
        popup.RewardedScreenComplete = RewardedScreen(passed);
        hub.missionCompleteDialog = passed;

        // Two missions of each kind, named by the kind's number and then the index: a kind
        // numbered 2 would give Mission20 and Mission21. Mission() builds the same name, so the
        // two must change together.
        for (Kind kind : {Kind::Support, Kind::FBI, Kind::Rescue}) {
            for (int i = 0; i < 2; ++i) {
                const std::string name = "Mission" + std::to_string(int(kind)) + std::to_string(i);
                Object& mission = root.AddChild(name);
                named[name] = mission;
                MissionController& controller = mission.Add<MissionController>();
                controller.mission_type = kind;
                controller.MissionLocation = mission.AddChild("Location", {50, 0, 50}, {});
                // Far from where the mission sends the hero, as a run that starts down the road.
                Object& setUp = mission.AddChild("SetUp");
                setUp.Hide();
                // The pad lies 80 units in x and 30 in z from Location, about 85 in all, so a
                // tolerance of half a unit is enough to tell which of the two the hero was put on.
                PlayerTrigger& trigger = mission.AddChild("Start", {-30, 0, 20}, {}).Add<PlayerTrigger>();
                trigger.ObjectToBeActivate = {setUp};
                // The mission's start is wired before the trigger's own action, and the cut
                // scene's end comes last. All three hang on one event, so a single Raise takes a
                // mission past its cut scene.
                trigger.PlayEvents.Add(controller, &MissionController::OrvaneEvent_StartMission);
                trigger.PlayEvents.Add(trigger, &PlayerTrigger::TriggerAction1);
                trigger.PlayEvents.Add(controller, &MissionController::EndCutscene);
                mission.Hide();
                // A reference, so that push_back below fills the manager's own list. The order of
                // adding gives each mission its index.
                std::vector<Ref<Object>>& list = kind == Kind::Support ? missions.Support_Mission
                                                 : kind == Kind::FBI   ? missions.FBI_Mission
                                                                       : missions.Rescue_Mission;
                list.push_back(mission);
            }
        }
    }

    // `at` throws for a name that Fill did not enter, such as index 2. Before LoadCity the map may
    // still hold names from an earlier city.
    Object& Mission(Kind kind, int index) const {
        return *named.at("Mission" + std::to_string(int(kind)) + std::to_string(index));
    }
    /// Walks into the start trigger of that mission.
    void StartMission(Kind kind, int index = 0) {
        // Raises the event directly, so neither the hero's position nor physics plays a part. The
        // frame after it lets deferred work run.
        Mission(kind, index).Find("Start")->Get<PlayerTrigger>()->PlayEvents.Raise();
        Frames(1);
    }
    // Looked up through the hub's current instance at each call, so it follows a newly loaded
    // city.
    ZTimer& Clock() const { return *GameplayController::Instance->timer; }
    std::string ClockText() const { return Clock().mission_time_text->text; }

    Phone phone;
    // Null until LoadCity sets it. After a Restart it is out of date until the city is loaded
    // again.
    MissionManager* manager = nullptr;
};

}  // namespace kestrun::game
