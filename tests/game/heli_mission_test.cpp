/*
 * These tests play the helicopter's series of routes from getting in to completing, failing or
 * leaving it. LoadHeliCity builds the city with its popups and routes, StartHeli gets in and has a
 * route chosen, and Touch or FlyRoute then feeds checkpoints to the helicopter by hand instead of
 * moving it. Advance moves the game's clock between steps, so most expectations depend on how many
 * seconds have gone by since the last event. Results are read from the active flags of named
 * objects, the log, the manager's flags and the saved prefs.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/missions/heli_mission_player.h"
#include "game/missions/heli_mission_routes.h"
#include "game/missions/mission_popups_vehicle.h"
#include "kits/minimap/minimap_item.h"
#include "mission_fixture.h"

namespace kestrun::game {
namespace {

/// The missions' small city with a helicopter and routes east of the hero, each route's start that far off and
/// with that many checkpoints.
class HeliMissionTest : public MissionTest {
protected:
    // The starts are put on this layer and the chooser's mask is built from it, so both must use
    // the same number for the search to find them.
    static constexpr int startLayer = 19;
    static constexpr float firstRadius = 200;  // m
    static constexpr float popupTime = 3.5f;   // s that the complete sequence lasts

    struct Route {
        float distance;  ///< m east of the hero
        int points;
    };

    // The routes are captured by value, so the setup function does not depend on this call's
    // argument. One second passes before the hub is returned, and the times in the tests count
    // from after it.
    GameplayController& LoadHeliCity(std::vector<Route> routes) {
        GameplayController& hub =
            LoadCity(true, [routes](Object& root, GameplayController& made) { FillHelicopter(root, made, routes); });
        Advance(1);
        return hub;
    }

    // Builds the popups first, then the helicopter, then the routes, and gives the finished
    // mission to the manager at the end. Objects that the tests look up later are entered in
    // `named` as they are made.
    static void FillHelicopter(Object& root, GameplayController& hub, const std::vector<Route>& routes) {
        MissionManager& missions = *root.Find("Missions")->Get<MissionManager>();
        // The hero waits on the ground while the helicopter's missions go on around it.
        root.AddChild("Ground", {0, -1, 0}).Add<BoxCollider>().SetSize({100, 2, 100});
        hub.HelicopterMissionStartScreen = Popup(root, "HeliStart");
        missions.HelicopterMissionPopup = Popup(root, "HeliOffer");
        Object& countdown = root.AddChild("HeliCountdown");
        named["HeliCountdown"] = countdown;
        auto& counter = countdown.Add<HelicopterMsgTimeCounter>();
        counter.Countertext = countdown.Add<ui::Text>();
        Object& fail = Popup(root, "HeliFail");
        DiablePopup& failing = fail.Add<DiablePopup>();
        failing.cGroup = fail.Get<ui::CanvasGroup>();
        counter.FailPopup = fail;
        // The countdown starts hidden, because its being active is how the tests see that the
        // helicopter was left in the middle of a route.
        countdown.Hide();
        missions.HelicopterMsgTimer = countdown;
        Object& complete = Popup(root, "HeliComplete");
        complete.Add<HeliCompleteAnimation>().MissionDescription = complete.Add<ui::Text>();
        missions.CompleteScreen_Heli_JustPopup = complete;

        Object& heli = root.AddChild("Helicopter", {0, 20, 5}, {});
        named["Helicopter"] = heli;
        // A kinematic body is not pulled down by gravity, so the helicopter stays at its height of
        // 20 however long a test lets time run.
        heli.Add<Rigidbody>().SetKinematic(true);
        heli.AddChild("MapIcon").Add<minimap::MinimapItem>();
        heli.Add<HelicopterPlayer>();

        Object& mission = Popup(root, "HeliMission");
        mission.Add<MissionController>();
        // Beside the root, which puts back what lies below it each time it goes.
        Object& all = root.AddChild("Routes");
        named["Routes"] = all;
        Object& points = all.AddChild("MissionPoints");
        points.Hide();
        Object& marker = all.AddChild("Marker");
        marker.Hide();
        Object& count = all.AddChild("Count");
        count.Hide();
        auto& chooser = mission.Add<DecideHelicopterMissions>();
        chooser.MissionPoints = points;
        chooser.radius = firstRadius;
        chooser.ignoreMask = LayerBit(startLayer);
        // Route names count from 1 while the list counts from 0. With {{900, 2}, {700, 2}},
        // routes[1] becomes Route2, with its start at x = 700 and two checkpoints.
        for (size_t i = 0; i < routes.size(); ++i) {
            const std::string name = "Route" + std::to_string(i + 1);
            const Vec3 at{routes[i].distance, 0, 5};
            Object& start = points.AddChild(name + "Start", at);
            named[name + "Start"] = start;
            start.SetLayer(startLayer);
            start.Add<SphereCollider>().SetTrigger(true);
            // The route's name is also the key under which its completion is saved, so renaming it
            // here breaks the tests that read or set the pref Route1.
            Object& route = all.AddChild(name);
            named[name] = route;
            auto& checkpoints = route.Add<CheckpointController>();
            checkpoints.checkpoint = marker;
            checkpoints.CP_CounterObj = count;
            checkpoints.CP_Counter = count.Add<ui::Text>();
            for (int p = 0; p < routes[i].points; ++p) {
                // The checkpoints hang 30 above the start and run 40 apart along z. A route at 100
                // with three points has them at (100, 30, 5), (100, 30, 45) and (100, 30, 85).
                Object& point = route.AddChild("Point" + std::to_string(p + 1), at + Vec3{0, 30, 40.f * p});
                point.SetTag(HelicopterPlayer::checkpointTag);
                checkpoints.positions.push_back(point);
            }
            // Each route stays hidden until it is chosen, so the active one tells a test which
            // start the search found.
            route.Hide();
            start.Add<EnableHeliMission>().HeliMission = route;
        }
        missions.HelicopterMission = mission;
    }

    HelicopterPlayer& Heli() const { return *named.at("Helicopter")->Get<HelicopterPlayer>(); }
    Object& Named(const std::string& name) const { return *named.at(name); }
    minimap::MinimapItem& MapIcon() const { return *Named("Helicopter").GetInChildren<minimap::MinimapItem>(); }
    // Takes the route's number as in its name, counted from 1, not its index in the list. An
    // unknown number makes `at` throw.
    CheckpointController& RouteOf(int number) const {
        return *Named("Route" + std::to_string(number)).Get<CheckpointController>();
    }
    std::string Count() const { return Named("Routes").Find("Count")->Get<ui::Text>()->text; }
    // The first Support mission stands in for the story missions as a whole: it is off while the
    // helicopter's series holds the city and on again after the return.
    bool StoryMissionsOn() const { return Mission(Kind::Support, 0).IsActive(); }

    /// Gets in, starts from the start screen, and lets the route be chosen.
    void StartHeli() {
        Heli().StartMission();
        manager->StartHelicopterMission();
        Advance(0.3f);
    }
    /// The helicopter flying into that point.
    void Touch(const Ref<Object>& point) {
        Contact contact;
        contact.other = point;
        // Called through the base class, because access is checked against Component there and not
        // against the helicopter's own override.
        static_cast<Component&>(Heli()).TriggerEntered(contact);
    }
    /// Flies through every checkpoint of the route, in order.
    void FlyRoute(int number) {
        for (const Ref<Object>& point : RouteOf(number).positions) Touch(point);
    }
};

// Route3 at 20 m would be found by the first search, so its start is hidden. Route2 at 700 m lies
// beyond 200 and 400 but within 800, while Route1 at 900 m is outside even the last radius.
TEST_F(HeliMissionTest, TheSearchWidensUntilItFindsTheNearestRouteAndKeepsItsReach) {
    LoadHeliCity({{900, 2}, {700, 2}, {20, 2}});
    Named("Route3Start").Hide();  // one the hero stands on is gone: the nearest left is 700 m off
    StartHeli();
    const DecideHelicopterMissions& chooser = *Named("HeliMission").Get<DecideHelicopterMissions>();
    EXPECT_TRUE(Logged("Start Helicopter Mission"));
    EXPECT_TRUE(Logged("Start From Algo ... Heli Mission"));
    EXPECT_FLOAT_EQ(chooser.radius, 4 * firstRadius) << "200 m, 400 m, then 800 m found it";
    EXPECT_TRUE(Named("Route2").IsActive());
    EXPECT_FALSE(Named("Route1").IsActive());
    EXPECT_EQ(Heli().checkpointController.Get(), &RouteOf(2));
    EXPECT_FALSE(StoryMissionsOn());
    EXPECT_FALSE(MapIcon().IsEnabled()) << "off the map while it flies a route";
}

TEST_F(HeliMissionTest, TheCounterCountsEachCheckpointAndTheLastCompletesTheRoute) {
    LoadHeliCity({{100, 4}, {300, 2}});
    StartHeli();
    CheckpointController& route = RouteOf(1);
    const Object& marker = *Named("Routes").Find("Marker");
    EXPECT_EQ(Count(), "0 / 4");
    EXPECT_TRUE(marker.IsActive());
    const char* counts[] = {"1 / 4", "2 / 4", "3 / 4"};
    // Three of the four checkpoints are flown here, so that positions[i + 1] exists for the marker
    // each time. The last one is touched separately because it ends the route.
    for (int i = 0; i < 3; ++i) {
        Touch(route.positions[i]);
        EXPECT_EQ(Count(), counts[i]);
        EXPECT_FALSE(route.positions[i]->IsActive());
        EXPECT_THAT(marker.Position(), IsNear(route.positions[i + 1]->Position(), 1e-3f));
    }
    // A checkpoint of another route does not count.
    Touch(RouteOf(2).positions[0]);
    EXPECT_EQ(Count(), "3 / 4");

    Touch(route.positions[3]);
    EXPECT_EQ(Count(), "4 / 4");
    EXPECT_TRUE(Logged("MissionCompltete"));
    EXPECT_FALSE(marker.IsActive());
    EXPECT_EQ(Prefs::Int("Route1"), 1) << "saved under the route's name";
    EXPECT_TRUE(manager->IsResetHelicopterNextMission);
    // The complete screen opens a little after the last checkpoint, within these 0.6 s, and not at
    // the touch itself.
    Advance(0.6f);
    EXPECT_TRUE(Named("HeliComplete").IsActive());
    // The two numbers add up to the whole series: 1 done and 22 left of 23.
    EXPECT_EQ(Named("HeliComplete").Get<ui::Text>()->text, "1 Mission Completed 22 Remaining");
    EXPECT_FALSE(Named("HeliMission").IsActive());
    for (const Ref<Object>& point : route.positions) EXPECT_TRUE(point->IsActive()) << "back for another time";

    Advance(popupTime);
    EXPECT_FALSE(Named("HeliComplete").IsActive());
    EXPECT_EQ(Prefs::Int("Helicopter"), 1);
    // By now 0.6 + 3.5 + 10.2 = 14.3 s have passed since the last checkpoint, enough for the popup
    // to close and the next route to start by itself.
    Advance(10.2f);
    EXPECT_TRUE(Named("Route2").IsActive()) << "the next route, for the flown one is never found again";
    EXPECT_FALSE(Named("Route1Start").IsActive());
    EXPECT_FALSE(manager->IsResetHelicopterNextMission);
}

// The count runs out somewhere between 5 and 8.1 s. The first absence of 5 s is short enough to go
// on, and the second of 8.1 s is long enough to fail.
TEST_F(HeliMissionTest, GettingBackInTimeGoesOnAndStayingAwayFails) {
    LoadHeliCity({{100, 2}, {300, 2}});
    StartHeli();
    Heli().OnLeaveHelicopterDuringMission();
    EXPECT_TRUE(Logged("HelicopterMsgTimer: 2"));
    EXPECT_TRUE(Named("HeliCountdown").IsActive());
    EXPECT_EQ(manager->MsgText->text, "Get back into Helicopter before Count Down end");
    EXPECT_TRUE(MapIcon().IsEnabled());
    Advance(5);
    Heli().StartMission();
    EXPECT_TRUE(Logged("HelicopterMsgTimer: 1"));
    EXPECT_FALSE(Named("HeliCountdown").IsActive());
    EXPECT_EQ(manager->MsgText->text, "Mission Continues");
    EXPECT_TRUE(Named("Route1").IsActive());
    // With the 5 s from before, this makes 10 s since leaving, so a countdown that had kept
    // running would have failed the mission by now.
    Advance(5);
    EXPECT_FALSE(Named("HeliFail").IsActive()) << "the hidden countdown stopped";

    Heli().OnLeaveHelicopterDuringMission();
    Advance(8.1f);
    EXPECT_TRUE(Logged("HelicopterMsgTimer: 3"));
    EXPECT_TRUE(Named("HeliFail").IsActive());
    EXPECT_FALSE(manager->isHelicopterMissions);
    EXPECT_FALSE(Named("Route1").IsActive());
    EXPECT_FALSE(Named("Route1Start").IsActive()) << "given up, it is not offered again";
    // A failed route is not saved as flown, even though its start has gone from the city.
    EXPECT_EQ(Prefs::Int("Route1"), 0);
    Advance(9.1f);
    EXPECT_TRUE(StoryMissionsOn());
}

TEST_F(HeliMissionTest, LosingTheHelicopterFailsAtOnce) {
    LoadHeliCity({{100, 2}});
    StartHeli();
    // No time passes between hiding the helicopter and the checks below, so the failure must
    // happen within the call to Hide itself.
    Named("Helicopter").Hide();
    EXPECT_TRUE(Named("HeliFail").IsActive());
    EXPECT_FALSE(Named("HeliCountdown").IsActive()) << "no count";
    EXPECT_FALSE(manager->isHelicopterMissions);
    EXPECT_FALSE(Named("HeliMission").IsActive());

    Advance(9.1f);

    EXPECT_TRUE(StoryMissionsOn());
}

// The route's single checkpoint completes it, so leaving a second later finds no mission in
// progress and starts no countdown.
TEST_F(HeliMissionTest, LeavingAfterTheLastCheckpointStopsQuietly) {
    LoadHeliCity({{100, 1}, {300, 1}});
    StartHeli();
    FlyRoute(1);
    Advance(1);
    Heli().OnLeaveHelicopterDuringMission();
    EXPECT_TRUE(Logged("Player Returned from Helicopter"));
    EXPECT_FALSE(Named("HeliCountdown").IsActive());
    EXPECT_TRUE(MapIcon().IsEnabled()) << "back on the map with its mission over";
    Advance(9.1f);
    EXPECT_TRUE(StoryMissionsOn());
    // This makes 1 + 9.1 + 10 = 20.1 s since the checkpoint, well past the 14.3 s by which another
    // route would have started had the player stayed.
    Advance(10);
    EXPECT_FALSE(Named("Route2").IsActive()) << "the pending start lapsed";
}

TEST_F(HeliMissionTest, WithNoRouteLeftNothingStarts) {
    // Saved before the city loads, so that Route1 already counts as flown when the search runs and
    // no start is left for it.
    Prefs::SetInt("Route1", 1);
    LoadHeliCity({{100, 1}});
    StartHeli();
    EXPECT_FALSE(Named("Route1Start").IsActive()) << "a flown route's point takes itself away";
    EXPECT_TRUE(Logged("There is some Problem in Heli Mission"));
    EXPECT_FALSE(Named("Route1").IsActive());
    EXPECT_FALSE(manager->isHelicopterMissions);
    Advance(9);
    EXPECT_TRUE(StoryMissionsOn());
}

TEST_F(HeliMissionTest, TheLastRouteEndsTheSeriesAndLeavingBringsTheStoryMissionsBack) {
    // One short of the full count, so the single route flown here is the last of the series.
    Prefs::SetInt("Helicopter", MissionManager::helicopterMissionCount - 1);
    LoadHeliCity({{100, 1}, {300, 1}});
    StartHeli();
    FlyRoute(1);
    Advance(0.6f);
    EXPECT_EQ(Named("HeliComplete").Get<ui::Text>()->text, "23 Mission Completed 0 Remaining");
    // This reaches 0.6 + 3.5 + 10.1 = 14.2 s after the checkpoint. Route2 still has an unflown
    // start, so its staying hidden shows that the series' count ends it, not a lack of routes.
    Advance(popupTime + 10.1f);
    EXPECT_EQ(Prefs::Int("Helicopter"), MissionManager::helicopterMissionCount);
    EXPECT_FALSE(Named("Route2").IsActive());
    EXPECT_FALSE(manager->isHelicopterMissions) << "the start found nothing left to load";
    // The story missions stay away while the player is still in the helicopter; leaving it is what
    // brings them back, 9.1 s later at the latest.
    EXPECT_FALSE(StoryMissionsOn());
    Heli().OnLeaveHelicopterDuringMission();
    EXPECT_FALSE(Named("HeliCountdown").IsActive());
    Advance(9.1f);
    EXPECT_TRUE(StoryMissionsOn());
    Heli().StartMission();
    EXPECT_TRUE(Logged("Open Popup for Helicopter"));
    EXPECT_FALSE(Named("HeliStart").IsActive());
}

TEST_F(HeliMissionTest, LeavingBeforeTheStartAfterTheLastRouteStillBringsTheStoryMissionsBack) {
    Prefs::SetInt("Helicopter", MissionManager::helicopterMissionCount - 1);
    LoadHeliCity({{100, 1}});
    StartHeli();
    FlyRoute(1);
    // Leaves 0.6 + 3.5 + 6 = 10.1 s after the checkpoint. The next start would come by about 14.2
    // s, so it falls due some 4 s into the wait below, before the story missions are back.
    Advance(0.6f + popupTime + 6);
    Heli().OnLeaveHelicopterDuringMission();
    // The series' next start, due before the story missions' return, lapses and does not put it off.
    Advance(9.1f);
    EXPECT_TRUE(StoryMissionsOn());
}

}  // namespace
}  // namespace kestrun::game
