/*
 * Checks the tutorial that reveals its controls one after another, and the opening cut scene that
 * plays on a first visit only. The tutorial tests start a chain of delays and count the active
 * controls as time is advanced. The cut scene tests build a manager whose game-start event raises
 * a counter, so that each start of play can be counted. Both parts lean on saved keys: one marks
 * the tutorial done, the other marks the opening as seen.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween_preset.h"
#include "engine/ui/canvas_group.h"
#include "game/frontend/intro_cut_scene.h"
#include "game/frontend/tutorial.h"
#include "menu_fixture.h"

namespace kestrun::game {
namespace {

// Each tutorial is filled in while it is spawned, so its controls and delays are in place before a
// test starts it.
class TutorialTest : public MenuTest {
protected:
    /// A tutorial of `count` hidden controls.
    MTutorial& AddTutorial(int count, float delay, std::vector<float> delays) {
        return Spawn<MTutorial>([&](MTutorial& tutorial) {
            for (int i = 0; i < count; ++i) {
                Object& control = tutorial.Self().AddChild("Control" + std::to_string(i));
                control.Hide();
                tutorial.controls.push_back(control);
            }
            tutorial.delay = delay;
            tutorial.delays = std::move(delays);
        });
    }
};

// Relies on each active flag adding 1, and takes no notice of order: it tells how many controls
// are on, not which.
int ShownCount(const MTutorial& tutorial) {
    int shown = 0;
    for (const Ref<Object>& control : tutorial.controls) shown += control->IsActive();
    return shown;
}

TEST_F(TutorialTest, ControlsComeOnAfterTheFirstDelayThenEachAfterItsOwnAndStayOn) {
    MTutorial& tutorial = AddTutorial(3, 2, {9, 3, 4});
    tutorial.StartTutorial();
    // Control 0 at 2 s, control 1 at 5 s, control 2 at 9 s: entry 0 of the delays is never used.
    const std::pair<float, int> checks[] = {{1.9f, 0}, {2.1f, 1}, {4.9f, 1}, {5.1f, 2}, {8.9f, 2}, {9.1f, 3}};
    float at = 0;
    for (const auto& [time, shown] : checks) {
        // The checks give times since the start, so only the difference from the previous one is
        // advanced: 1.9 s, then 0.2 s, then 2.8 s.
        Advance(time - at);
        at = time;
        EXPECT_EQ(ShownCount(tutorial), shown) << "at " << time << " s";
    }
    // The index ends one past the last control, equal to their number.
    EXPECT_EQ(tutorial.index, 3);
    EXPECT_TRUE(Logged("Tutorial step 3"));
}

// Covers the ways the index could run past the controls: two chains sharing it, fewer delays than
// controls, and no controls.
TEST_F(TutorialTest, ASecondStartOrAShortListOfDelaysNeverLeavesTheListOrTheLastControlOff) {
    MTutorial& twice = AddTutorial(2, 1, {0, 5});
    twice.StartTutorial();
    twice.StartTutorial();
    Advance(1.1f);
    // Both chains wait out the same first delay of 1 s. One shows control 0 and the other control
    // 1, without waiting for the 5 s that control 1 was given.
    EXPECT_EQ(ShownCount(twice), 2) << "the second chain shows the next control at once";
    Advance(10);
    // Whatever the two chains still had pending has run by now, and the shared index must not have
    // passed 2.
    EXPECT_EQ(twice.index, 2);

    // The single entry belongs to control 0, which uses the first delay instead. Controls 1 and 2
    // have no entry, and that counts as no wait.
    MTutorial& shortList = AddTutorial(3, 1, {0});
    shortList.StartTutorial();
    Advance(1.1f);
    EXPECT_EQ(ShownCount(shortList), 3) << "missing delays show the rest at once";

    MTutorial& empty = AddTutorial(0, 0, {});
    empty.StartTutorial();
    Advance(1);
    EXPECT_EQ(empty.index, 0);
}

TEST_F(TutorialTest, TheTutorialPausesWithTheGame) {
    MTutorial& tutorial = AddTutorial(1, 2, {});
    tutorial.StartTutorial();
    Time::SetScale(0);
    // At scale 0 these 5 s do not count towards the 2 s delay, so the control still needs its full
    // wait once the scale is back at 1.
    Advance(5);
    EXPECT_EQ(ShownCount(tutorial), 0);
    Time::SetScale(1);
    Advance(2.1f);
    EXPECT_EQ(ShownCount(tutorial), 1);
}

TEST_F(TutorialTest, StartingTheGameMarksTheTutorialDoneBeforeTheCityLoads) {
    MTutorial& tutorial = AddTutorial(0, 0, {});
    tutorial.StartGame();
    EXPECT_TRUE(Prefs::Has(MenuManager::tutorialKey)) << "saved before any frame of the load";
    EXPECT_FALSE(Scenes::IsLoaded(MenuManager::gameplayScene));
    EXPECT_TRUE(AdvanceUntil([] { return Scenes::IsLoaded(MenuManager::gameplayScene); }, 2));
}

TEST_F(TutorialTest, TutorialEnabledShowsItsObjectsWithItself) {
    Object& first = NewObject("first");
    Object& second = NewObject("second");
    first.Hide();
    second.Hide();
    Object& lesson = NewObject("lesson");
    // Hidden before the component is added, so that it comes on only after its list is filled.
    lesson.Hide();
    auto& shows = lesson.Add<TutorialEnabled>();
    // The empty reference sits in the middle to show that it is skipped and the object after it
    // still comes on.
    shows.objs = {first, Ref<Object>(), second};
    lesson.Show();
    EXPECT_TRUE(first.IsActive() && second.IsActive());
}

class CutSceneTest : public EngineTest {
protected:
    /// A manager with its skip buttons, third clip and fade panel, counting its game starts.
    CutSceneManager& AddManager() {
        // The listener is added during setup because on a later visit the event is raised as the
        // manager comes on, before this function returns.
        return Spawn<CutSceneManager>([this](CutSceneManager& manager) {
            Object& root = manager.Self();
            manager.SkipBtn1 = root.AddChild("SkipBtn1");
            manager.SkipBtn2 = root.AddChild("SkipBtn2");
            manager.Clip3 = root.AddChild("Clip3");
            manager.Clip3->Hide();
            Object& panel = root.AddChild("BlankPanelScreen");
            auto& group = panel.Add<ui::CanvasGroup>();
            group.alpha = 0;
            panel.Add<TweenPreset>(tween::Fade(group, 1, 4));
            manager.BlankPanelScreen = panel;
            manager.OnGameStart.Add(manager, [this] { ++starts; });
        });
    }

    float FadeAlpha(const CutSceneManager& manager) const {
        return manager.BlankPanelScreen->Get<ui::CanvasGroup>()->alpha;
    }

    // Shared by all managers a test adds, so the count runs on from one visit to the next.
    int starts = 0;
};

TEST_F(CutSceneTest, TheOpeningPlaysOnceAndEveryLaterVisitStartsPlayAtOnce) {
    CutSceneManager& first = AddManager();
    EXPECT_EQ(starts, 0) << "the first visit waits for the opening";
    first.StartGameEvent();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Prefs::Int(CutSceneManager::seenKey), 1);

    // StartGameEvent has saved the seen key, so coming on again goes straight to play.
    first.Self().Hide();
    first.Self().Show();
    EXPECT_EQ(starts, 2) << "switched on again, it starts play";
    AddManager();
    EXPECT_EQ(starts, 3) << "a later visit starts play as the manager comes on";
}

TEST_F(CutSceneTest, SkippingTheSecondClipShowsTheThird) {
    CutSceneManager& manager = AddManager();
    manager.SkipClip2();
    EXPECT_TRUE(manager.Clip3->IsActive());
    EXPECT_FALSE(manager.SkipBtn1->IsActive());
    EXPECT_TRUE(manager.SkipBtn2->IsActive());
    EXPECT_EQ(starts, 0);
}

TEST_F(CutSceneTest, TheFadeRestartsAndIsForcedToItsEndAfterASecondAndAHalf) {
    CutSceneManager& manager = AddManager();
    manager.PlayBlankScreen();
    EXPECT_TRUE(Logged("Animation Started"));
    Advance(1.4f);
    // An even fade over 4 s would stand at 0.35 after 1.4 s; the wide bounds leave room for its
    // curve.
    EXPECT_GT(FadeAlpha(manager), 0.2f);
    EXPECT_LT(FadeAlpha(manager), 0.6f);
    Advance(0.2f);
    // Only 1.6 s in, the fade would be near 0.4 by itself, so a full 1 shows that it was cut
    // short.
    EXPECT_FLOAT_EQ(FadeAlpha(manager), 1) << "forced to its end";
    manager.PlayBlankScreen();
    Advance(0.1f);
    // Had the replay begun from the alpha it found, the panel would still be at 1. Begun from 0,
    // it has hardly risen after 0.1 s.
    EXPECT_LT(FadeAlpha(manager), 0.1f) << "played again from where it first began";
}

}  // namespace
}  // namespace kestrun::game
