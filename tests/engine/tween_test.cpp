// Tweens: eases, legs, sequences, clocks and owners.
#include "engine/time/tween.h"

#include "engine/time/tween_preset.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

class TweenTest : public EngineTest {
protected:
    // Frames of 0.02 seconds let the times used below fall on whole frames: 0.5 seconds are 25 of
    // them.
    TweenTest() { framesPerSecond = 50; }
    Object& box = NewObject("box");
};

TEST_F(TweenTest, AMoveReachesItsEndOnItsCurveAndThenCallsOn) {
    bool done = false;
    // The linear ease makes the halfway value easy to tell: half the second gives half the way, 5
    // of 10.
    tween::MoveTo(box, {10, 0, 0}, 1).With(Ease::Linear).Then([&] { done = true; }).Play();
    Advance(0.5f);
    EXPECT_THAT(box.Position(), IsNear({5, 0, 0}, 0.01f));
    EXPECT_FALSE(done);
    // This runs to 1.1 seconds, past the end, so the box must stop at 10 and not overshoot.
    Advance(0.6f);
    EXPECT_THAT(box.Position(), IsNear({10, 0, 0}));
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, PingPongGoesThereAndBackAndLoopsRestart) {
    // The count is in legs, one out and one back, each a second long. At 1.5 seconds the way back
    // is half done, from 4 to 2.
    tween::MoveTo(box, {4, 0, 0}, 1).With(Ease::Linear).PingPong(2).Play();
    Advance(1.5f);
    EXPECT_THAT(box.Position(), IsNear({2, 0, 0}, 0.01f));
    Advance(1);
    EXPECT_THAT(box.Position(), IsNear({0, 0, 0}));

    Object& ring = NewObject("ring");
    tween::RotateBy(ring, {0, 360, 0}, 1).With(Ease::Linear).Looped(3).Play();
    Advance(2.2f);
    // After 2.2 seconds two turns are complete and the third is a fifth done: 0.2 of 360 is 72
    // degrees.
    EXPECT_NEAR(ring.Yaw(), 72, 0.5f);
}

TEST_F(TweenTest, RealTimeTweensRunWhilePausedAndGameTimeOnesWait) {
    Object& label = NewObject("label");
    tween::ScaleTo(label, Vec3{2}, 1).With(Ease::Linear).InRealTime().Play();
    tween::MoveTo(box, {1, 0, 0}, 1).Play();
    Time::SetScale(0);
    Advance(1.1f);
    EXPECT_THAT(label.LocalScale(), IsNear(Vec3{2}));
    EXPECT_THAT(box.Position(), IsNear({0, 0, 0}));
}

TEST_F(TweenTest, CancellingPerObjectLeavesTheValueAndATweenEndsWithItsTarget) {
    const TweenHandle move = tween::MoveTo(box, {10, 0, 0}, 1).With(Ease::Linear).Play();
    Advance(0.2f);
    tween::CancelAll(box);
    Advance(1);
    EXPECT_FALSE(move.IsPlaying());
    // Cancelled after 0.2 of a second, the box stays at 2 of 10: it neither jumps to the end nor
    // returns to the start.
    EXPECT_THAT(box.Position(), IsNear({2, 0, 0}, 0.01f));

    Object& gone = NewObject("gone");
    const TweenHandle orphan = tween::MoveTo(gone, {1, 1, 1}, 5).Play();
    // The tween has almost five seconds left, so only the loss of its target can end it.
    gone.Destroy();
    Advance(0.1f);
    EXPECT_FALSE(orphan.IsPlaying());
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnAndSideBySide) {
    Object& other = NewObject("other");
    std::vector<float> calls;
    TweenSequence sequence(box);
    // Join starts together with the part appended before it. The first move fills seconds 0 to 1
    // and the joined one 0 to 0.5; the call comes at 1, the pause lasts until 1.5 and the last
    // move until 2.5. At 2 seconds that move is halfway, at z 1.5.
    sequence.Append(tween::MoveTo(box, {1, 0, 0}, 1).With(Ease::Linear))
        .Join(tween::MoveTo(other, {0, 2, 0}, 0.5f).With(Ease::Linear))
        .AppendCall([&] { calls.push_back(Time::Now()); })
        .AppendPause(0.5f)
        .Append(tween::MoveTo(box, {1, 0, 3}, 1).With(Ease::Linear));
    sequence.AsTween().Play();
    Advance(0.5f);
    EXPECT_THAT(box.Position(), IsNear({0.5f, 0, 0}, 0.01f));
    EXPECT_THAT(other.Position(), IsNear({0, 2, 0}, 0.01f));
    Advance(1.5f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 1, 0.03f);
    EXPECT_THAT(box.Position(), IsNear({1, 0, 1.5f}, 0.05f));
    Advance(1);
    EXPECT_THAT(box.Position(), IsNear({1, 0, 3}));
}

TEST_F(TweenTest, APresetRestartsFromItsFirstValuesAndCompletes) {
    TweenPreset& pop = box.Add<TweenPreset>(tween::ScaleTo(box, Vec3{3}, 1).With(Ease::Linear));
    pop.Restart();
    Advance(0.5f);
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3{2}, 0.02f));
    // The preset goes back to scale 1, its value before the first run, and a quarter of the way to
    // 3 is 1.5. Starting from the current 2 would give 2.25.
    pop.Restart();
    Advance(0.25f);
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3{1.5f}, 0.05f));
    // Completing sets the end value at once, with no frame in between.
    pop.Complete();
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3{3}));
}

}  // namespace
}  // namespace kestrun
