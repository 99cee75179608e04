/*
 * Checks what a mission's set-up does once it is switched on: the statement with its clock and
 * controls, a stunt run's capture points and the count of enemies left. The statement tests make a
 * set-up and step through its timing. CapturePointTest starts a mission, spawns a run and calls
 * the points' trigger directly, reading progress from BaseGameManager's count and from the marks.
 * The last test works on the controller of one of the fixture's missions.
 */
#include <gtest/gtest.h>

#include "engine/physics/contact.h"
#include "game/missions/mission_setups.h"
#include "game/missions/objective_markers.h"
#include "mission_fixture.h"

namespace kestrun::game {
namespace {

const std::vector<std::string> lines{"one", "two", "three"};

TEST_F(MissionTest, TheStatementShowsLineByLineAndGivesTheControlsBackAtItsEnd) {
    struct Case {
        const char* setUp;
        std::vector<float> lineTimes;  // s from the start; the last is the intro's end
    };
    const Case cases[] = {{"combat", {0, 3, 6.5f, 10}}, {"stunt", {0, 3, 6, 9}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.setUp);
        Restart();
        GameplayController& hub = LoadCity();
        // Hidden beforehand, so that finding the controls active at the end shows that the
        // statement gave them back.
        hub.playerControls->Hide();
        // Through string_view the characters are compared; == on two plain char pointers would
        // compare addresses.
        const bool stunt = std::string_view(each.setUp) == "stunt";
        const Template source = [stunt](Object& root) {
            // The two Add calls return different types, so both are cast to the shared base to fit
            // one conditional expression.
            MissionSetUp& setUp = stunt ? static_cast<MissionSetUp&>(root.Add<CStuntMission>())
                                        : static_cast<MissionSetUp&>(root.Add<CSMission>());
            // Filled while the object is being built, as the statement box must be open as soon as
            // Instantiate returns.
            setUp.missionStatment = lines;
        };
        Object& made = Instantiate(source);
        const Ref<Object> box = hub.dialogText->Self().Parent();
        EXPECT_TRUE(box->IsActive());
        EXPECT_TRUE(Clock().Self().IsActive()) << "the clock starts with the set-up";
        float now = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Each check falls 0.05 s after its line is due. For combat, line two needs 3 - 0.05 +
            // 0.05 = 3 s more and is read at 3.05 s; line three is read at 6.55 s.
            Advance(each.lineTimes[i] - now + 0.05f);
            now = each.lineTimes[i] + 0.05f;
            EXPECT_EQ(hub.dialogText->text, lines[i]);
        }
        EXPECT_TRUE(box->IsActive());
        Advance(each.lineTimes.back() - now);
        EXPECT_FALSE(box->IsActive());
        EXPECT_TRUE(hub.playerControls->IsActive());
        // Tried again, as after a give-up: the whole statement once more, at the same pace.
        made.Hide();
        made.Show();
        EXPECT_EQ(hub.dialogText->text, lines[0]);
        // Counted from Show, so a position or a wait left over from the first showing would bring
        // up the wrong line here.
        Advance(each.lineTimes[1] + 0.05f);
        EXPECT_EQ(hub.dialogText->text, lines[1]);
    }
}

TEST_F(MissionTest, SkippingEndsTheStatementAtOnceAndKeepsTheClock) {
    GameplayController& hub = LoadCity();
    hub.playerControls->Hide();
    CSMission& setUp = Spawn<CSMission>([](CSMission& made) { made.missionStatment = lines; });
    Advance(1);
    EXPECT_FALSE(hub.skipButton->Self().IsActive());
    // The skip button must still be hidden at 1 s and be there by 2.1 s, before the second line is
    // due at 3 s.
    Advance(1.1f);
    ASSERT_TRUE(hub.skipButton->Self().IsActive());
    hub.skipButton->Click();
    EXPECT_FALSE(hub.dialogText->Self().Parent()->IsActive());
    EXPECT_TRUE(hub.playerControls->IsActive());
    // Runs well past 3 s, when line two would have come. The text still reading "one" and an index
    // of 1 show that the sequence was stopped, not just hidden.
    Advance(5);
    EXPECT_EQ(hub.dialogText->text, "one") << "no later line";
    EXPECT_TRUE(Clock().isTimeStart);
    EXPECT_EQ(setUp.index, 1);
}

class CapturePointTest : public MissionTest {
protected:
    /// A stunt set-up with three capture points, under a mission root that was started.
    CStuntMission& StartRun() {
        // The mark starts hidden, so a visible one has been switched on by the run and not by the
        // template.
        Templates::Add("Point", [](Object& root) {
            Object& mark = root.AddChild("Mark");
            mark.Hide();
            root.Add<StuntPoint>().mark = mark;
        });
        GameplayController& hub = LoadCity();
        Advance(1);
        StartMission(Kind::Support);
        // The lists are filled in Spawn's callback. The places lie at x 0, 10 and 20 under the
        // hub, not under the set-up, so hiding the set-up does not hide them.
        return Spawn<CStuntMission>([&](CStuntMission& made) {
            for (int i = 0; i < 3; ++i) {
                made.capturePointPrefab.push_back(Templates::Find("Point"));
                made.capturePointSpawnPoint.push_back(hub.Self().AddChild("Place", {10.f * i, 0, 0}, {}));
            }
        });
    }
    // Gives Refs rather than plain references, since a point that has been passed is destroyed and
    // its Ref then tests false. The tests take the order found as the order of the run.
    static std::vector<Ref<StuntPoint>> Points() {
        std::vector<Ref<StuntPoint>> points;
        for (const Ref<Object>& object : Scenes::FindAll([](const Object& o) { return bool(o.Get<StuntPoint>()); })) {
            points.push_back(object->Get<StuntPoint>());
        }
        return points;
    }
    /// Entered `times` within one frame, as a vehicle's parts may be in several physics steps.
    void DriveThrough(StuntPoint& point, int times = 1) {
        Contact contact;
        contact.other = GameplayController::Instance->player;
        // No frame runs between the entries, so the point is still there for each of them and has
        // to remember by itself that it was counted.
        for (int i = 0; i < times; ++i) point.TriggerEntered(contact);
        Frames(1);
    }
};

TEST_F(CapturePointTest, OnlyADrivenOrFlownPassCountsAndTheLastCompletesTheMission) {
    StartRun();
    GameplayController& hub = *GameplayController::Instance;
    std::vector<Ref<StuntPoint>> points = Points();
    ASSERT_EQ(points.size(), 3u);
    hub.isPlayerInCar = true;
    // Three entries into the first point and one into the second make four in all, yet the count
    // must be 2.
    DriveThrough(*points[0], 3);
    DriveThrough(*points[1]);
    EXPECT_EQ(BaseGameManager::Instance().stuntCapturePointCount, 2) << "each counts once";
    hub.isPlayerInCar = false;
    DriveThrough(*points[2]);
    EXPECT_TRUE(points[2]) << "on foot it stays";
    EXPECT_EQ(BaseGameManager::Instance().stuntCapturePointCount, 2);
    hub.isPlayerOnBike = true;
    DriveThrough(*points[2]);
    EXPECT_FALSE(points[2]);
    EXPECT_TRUE(hub.missionCompleteDialog->IsActive());
}

TEST_F(CapturePointTest, OnlyTheNextPointOfTheRunIsMarked) {
    StartRun();
    GameplayController::Instance->isPlayerInCar = true;
    const std::vector<Ref<StuntPoint>> points = Points();
    ASSERT_EQ(points.size(), 3u);
    // A passed point is gone, so its Ref is tested before its mark is read; a missing point counts
    // as unmarked.
    const auto marked = [&](size_t i) { return points[i] && points[i]->mark->IsActive(); };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_FALSE(marked(2));
    DriveThrough(*points[1]);
    EXPECT_TRUE(marked(0)) << "one passed out of turn leaves the next where it was";
    EXPECT_FALSE(marked(2));
    // Point 1 is already gone, so once 0 is passed the mark has to skip to 2.
    DriveThrough(*points[0]);
    EXPECT_TRUE(marked(2));
}

TEST_F(CapturePointTest, GivingUpClearsWhatTheRunLeftBehind) {
    // However the run is given up, its points and markers go, and a try after it starts clean.
    const std::pair<const char*, Event<>*> giveUps[] = {{"out of time", &OutOfTimePopup::OnMissionFailed},
                                                        {"death", &DeadPopup::OnMissionFailed},
                                                        {"pause", &PausePopup::OnMissionRestart}};
    for (const auto& [name, giveUp] : giveUps) {
        SCOPED_TRACE(name);
        Restart();
        CStuntMission& setUp = StartRun();
        ZMissionCompleteEvent& marker = Spawn<ZMissionCompleteEvent>();
        // A Ref can still be asked after the object is gone, whereas the plain reference `marker`
        // must not be used after the event.
        const Ref<Object> markerObject = marker.Self();
        giveUp->Raise();
        Frames(1);
        EXPECT_FALSE(markerObject);
        EXPECT_FALSE(setUp.Self().IsActive());
        EXPECT_TRUE(Points().empty());
        setUp.Self().Show();  // played again
        // Three and not six: the second try makes its own points, and none is left from the first.
        EXPECT_EQ(Points().size(), 3u);
    }
}

TEST_F(MissionTest, TheEnemyCounterFollowsTheEnemiesDownToTheLastCutScene) {
    LoadCity();
    Advance(1);
    Object& mission = Mission(Kind::FBI, 0);
    MissionController& controller = *mission.Get<MissionController>();
    // The offer has already shown this mission. It is hidden while the enemies are added, so that
    // Show switches it on with the flag and the list complete.
    mission.Hide();
    controller.IsEnemiesToKill = true;
    for (int i = 0; i < 3; ++i) controller.Enemies.push_back(mission.AddChild("Enemy"));
    // A copy, because the controller's own list shrinks as enemies die. The loop below relies on
    // that: front() must be a living enemy each time round.
    const std::vector<Ref<Object>> enemies = controller.Enemies;
    int lastScenes = 0;
    controller.OnLastCutScene.Add(controller, [&] { ++lastScenes; });
    mission.Show();
    controller.EndCutscene();
    EXPECT_EQ(manager->EnemyCounterText->text, "3");
    for (const char* left : {"2", "1"}) {
        controller.Enemies.front()->Destroy();
        Frames(1);
        EXPECT_EQ(manager->EnemyCounterText->text, left);
        EXPECT_TRUE(manager->EnemyCounterObj->IsActive());
    }
    enemies.back()->Destroy();
    Frames(1);
    EXPECT_EQ(lastScenes, 1);
    EXPECT_FALSE(manager->EnemyCounterObj->IsActive());
}

}  // namespace
}  // namespace kestrun::game
