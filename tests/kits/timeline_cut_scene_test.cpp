// A cut scene's tracks and signals, played through, skipped and played again.
#include "engine/animation/animator.h"
#include "kits/timeline/timeline.h"
#include "support/engine_test.h"

namespace kestrun::timeline {
namespace {

// Each test's callbacks append to `fired`, so one list shows which signals came, how often and in
// what order.
class TimelineTest : public EngineTest {
protected:
    TimelineTest() {
        camera = NewObject("CutCamera");
        clip = NewObject("Clip3");
        clip->Hide();
        auto controller = std::make_shared<AnimatorController>();
        controller->layers = {{.states = {{.name = "Idle"}, {.name = "Run"}}}};
        person = NewObject("Villain").Add<Animator>();
        person->SetController(controller);
    }

    /// A camera sliding 10 m along x in 2 s, a line at 0.5 s, the clip shown at 1 s, a run from 1.2 s and a blank
    /// screen at 1.5 s.
    Timeline& Spawn() {
        // The tracks are laid in the setup callback, before the timeline starts; that is why the
        // keys at 0 already hold when Spawn returns.
        return EngineTest::Spawn<Timeline>([this](Timeline& cut) {
            // Linear over 2 s makes x five times the elapsed time: 4 m at 0.8 s and 8 m at 1.6 s,
            // as the test of a full play expects.
            cut.Move(*camera).At(0, {{0, 0, 0}, {}}, Ease::Linear).At(2, {{10, 0, 0}, {}}, Ease::Linear);
            cut.Show(*clip).At(0, false).At(1, true);
            cut.Clip(*person).At(0, "Idle", 0).At(1.2f, "Run", 0);
            // Added out of order: they still come in time order.
            cut.Signal(1.5f).Add(*camera, [this] { fired.push_back("blank"); });
            cut.Signal(0.5f).Add(*camera, [this] { fired.push_back("line"); });
            cut.onFinished.Add(*camera, [this] { fired.push_back("end"); });
        });
    }

    float CameraX() const { return camera->Position().x; }

    Ref<Object> camera, clip;
    Ref<Animator> person;
    std::vector<std::string> fired;
};

using testing::ElementsAre;

TEST_F(TimelineTest, PlaysItsTracksAndRaisesEachSignalOnceInEachPlay) {
    Timeline& cut = Spawn();
    // No length is set here, so the duration comes from the last key, the camera's at 2 s, which
    // lies after the last signal at 1.5 s.
    EXPECT_EQ(cut.Duration(), 2);
    EXPECT_TRUE(cut.IsPlaying());
    EXPECT_FLOAT_EQ(CameraX(), 0) << "keys at the start apply as it starts";

    Advance(0.8f);
    EXPECT_NEAR(CameraX(), 4, 0.01f);
    EXPECT_FALSE(clip->IsActive());
    EXPECT_TRUE(person->IsInState("Idle"));
    EXPECT_THAT(fired, ElementsAre("line"));

    Advance(0.8f);
    EXPECT_NEAR(CameraX(), 8, 0.01f);
    EXPECT_TRUE(clip->IsActive());
    EXPECT_TRUE(person->IsInState("Run"));
    EXPECT_THAT(fired, ElementsAre("line", "blank"));

    Advance(1);
    EXPECT_FLOAT_EQ(CameraX(), 10) << "holds the last frame";
    EXPECT_FALSE(cut.IsPlaying());
    // Another second past the end, in which a finish raised twice would show up.
    Advance(1);
    EXPECT_THAT(fired, ElementsAre("line", "blank", "end"));

    // Shown again, it plays again from the start.
    fired.clear();
    cut.Self().Hide();
    cut.Self().Show();
    // Checked before any frame runs: showing it again must apply the keys at 0 at once.
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_FALSE(clip->IsActive());
    Advance(2.5f);
    EXPECT_THAT(fired, ElementsAre("line", "blank", "end"));
}

TEST_F(TimelineTest, SkippingStandsEverythingAtTheEndAndLeavesTheSignalsOnTheWaySilent) {
    Timeline& cut = Spawn();
    // Past the line at 0.5 s but short of the blank screen at 1.5 s, which the skip then jumps
    // over.
    Advance(0.6f);
    cut.Skip();
    EXPECT_FLOAT_EQ(CameraX(), 10);
    EXPECT_TRUE(clip->IsActive());
    EXPECT_TRUE(person->IsInState("Run"));
    EXPECT_EQ(cut.Elapsed(), 2);
    EXPECT_FALSE(cut.IsPlaying());
    // Skipping a finished cut must not raise its end a second time.
    cut.Skip();
    Advance(2);
    EXPECT_THAT(fired, ElementsAre("line", "end"));
}

TEST_F(TimelineTest, ASignalThatSkipsEndsThePassThatRaisedIt) {
    Timeline& cut = EngineTest::Spawn<Timeline>([this](Timeline& cut) {
        cut.length = 5;
        // The captured `cut` is the callback's parameter, which refers to the timeline itself, so
        // it still holds when the signal comes.
        cut.Signal(0.01f).Add(*camera, [this, &cut] {
            fired.push_back("skip");
            cut.Skip();
        });
        // Due at the same moment as the skip and added after it, so it would follow in the same
        // pass if the skip didn't end that pass.
        cut.Signal(0.01f).Add(*camera, [this] { fired.push_back("after"); });
        cut.onFinished.Add(*camera, [this] { fired.push_back("end"); });
    });
    Advance(1);
    EXPECT_THAT(fired, ElementsAre("skip", "end"));
    EXPECT_EQ(cut.Elapsed(), 5);
}

}  // namespace
}  // namespace kestrun::timeline
