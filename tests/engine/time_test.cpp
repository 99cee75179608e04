// Delayed calls, routines and the clocks they run on.
#include "engine/time/time.h"

#include "engine/core/fault.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

// The component under test. Its methods log what they do and when, so a test can compare one list
// for both order and time.
class Timed : public Component {
public:
    std::vector<std::string> events;
    RoutineHandle handle;

    // Two decimals hide the exact frame time: a ping at one sixtieth of a second would read 0.02.
    void Ping() { events.push_back(fmt::format("ping {:.2f}", Time::Now())); }
    // Cancels its own repeating call from inside that call. The method pointer identifies what to
    // cancel, so no handle is needed.
    void CancelSelf() {
        events.emplace_back("once");
        CancelCalls(&Timed::CancelSelf);
    }

    // Waits before each event, so Blink(2) logs at 0.50 and 1.00 and nothing at the start.
    Routine Blink(int times) {
        for (int i = 0; i < times; ++i) {
            co_await Seconds{0.5f};
            events.push_back(fmt::format("blink {:.2f}", Time::Now()));
        }
    }

    // Hiding the object stops the routine but does not unwind the body. The code runs on to the
    // next co_await and is not resumed from there.
    Routine HideOwnObject() {
        events.emplace_back("before hide");
        Self().Hide();
        events.emplace_back("after hide");
        co_await NextFrame{};
        events.emplace_back("never");
    }

    // Stops routines by name, so it reaches itself only when it was started under the name "self".
    Routine StopSelf() {
        StopRoutines("self");
        events.emplace_back("after stop");
        co_await NextFrame{};
        events.emplace_back("never");
    }

    // Awaiting another routine suspends this one until Inner has run to its end, so "inner done"
    // comes before "outer ends".
    Routine Outer() {
        events.emplace_back("outer starts");
        co_await Inner();
        events.emplace_back("outer ends");
    }

    Routine Inner() {
        co_await NextFrame{};
        events.emplace_back("inner done");
    }

    Routine RealCountdown() {
        co_await RealSeconds{1};
        events.emplace_back("real second");
    }

    // The wait comes first so that the exception is thrown when a frame resumes the routine, not
    // inside the call to Run.
    Routine Fails() {
        co_await NextFrame{};
        throw std::runtime_error("broken routine");
    }
};

class TimeTest : public EngineTest {
protected:
    Timed& timed = Spawn<Timed>();
};

TEST_F(TimeTest, DelayedCallsGoOnWhileTheirObjectIsInactive) {
    timed.CallAfter(0.5f, &Timed::Ping);
    // The first number is the delay to the first call, the second the interval after it: 0.25,
    // then 1.25, with the single call at 0.50 between them. The next would come at 2.25, past the
    // 1.3 seconds, so a call is still pending below.
    timed.CallRepeating(0.25f, 1, &Timed::Ping);
    timed.Self().Hide();
    Advance(1.3f);
    EXPECT_THAT(timed.events, ElementsAre("ping 0.25", "ping 0.50", "ping 1.25"));
    EXPECT_TRUE(timed.IsCallPending(&Timed::Ping));
    timed.CancelCalls(&Timed::Ping);
    EXPECT_FALSE(timed.IsCallPending(&Timed::Ping));
}

TEST_F(TimeTest, ACallCanBePendingTwiceAndCancelItself) {
    timed.CallAfter(0, &Timed::Ping);
    timed.CallAfter(0, &Timed::Ping);
    // Uncancelled, this would fire about ten times in the second that follows; a single "once"
    // shows that the cancelling took effect from within the call.
    timed.CallRepeating(0.1f, 0.1f, &Timed::CancelSelf);
    Advance(1);
    EXPECT_THAT(timed.events, ElementsAre("ping 0.02", "ping 0.02", "once"));
}

TEST_F(TimeTest, DelayedCallsEndWithTheirComponent) {
    timed.CallAfter(0.1f, &Timed::Ping);
    timed.Remove();
    Advance(1);
    // The component must not be touched after Remove, so the check goes through its object, which
    // is still in the scene.
    EXPECT_FALSE(Scenes::Find("Object")->Get<Timed>());
}

TEST_F(TimeTest, ARoutineWaitsInGameTime) {
    timed.Run(timed.Blink(2));
    Advance(1.2f);
    EXPECT_THAT(timed.events, ElementsAre("blink 0.50", "blink 1.00"));
}

TEST_F(TimeTest, ARoutineThatHidesItsOwnObjectRunsToItsNextWaitThenStops) {
    timed.Run(timed.HideOwnObject());
    Frames(3);
    EXPECT_THAT(timed.events, ElementsAre("before hide", "after hide"));
    timed.Self().Show();
    Frames(3);
    EXPECT_THAT(timed.events, ElementsAre("before hide", "after hide"));
}

TEST_F(TimeTest, ARoutineThatStopsItselfRunsToItsNextWait) {
    timed.handle = timed.Run(timed.StopSelf(), "self");
    Frames(3);
    EXPECT_THAT(timed.events, ElementsAre("after stop"));
    EXPECT_FALSE(timed.handle.IsRunning());
}

TEST_F(TimeTest, RoutinesStopWithTheirObjectButNotWithTheirComponent) {
    timed.Run(timed.Blink(5), "blink");
    // Disabling the component leaves the routine running: the blink at 0.50 still comes.
    timed.SetEnabled(false);
    Advance(0.55f);
    EXPECT_EQ(timed.events.size(), 1u);
    // Hiding ends the routine for good and showing does not bring it back. Otherwise the four
    // blinks left would come by 2.55 seconds.
    timed.Self().Hide();
    timed.Self().Show();
    Advance(2);
    EXPECT_EQ(timed.events.size(), 1u);
}

TEST_F(TimeTest, StartingARoutineOnAnInactiveObjectDoesNothing) {
    timed.Self().Hide();
    EXPECT_FALSE(timed.Run(timed.Blink(1)).IsRunning());
    timed.Self().Show();
    Advance(1);
    EXPECT_TRUE(timed.events.empty());
}

TEST_F(TimeTest, RoutinesStopByNameAndAwaitOneAnother) {
    timed.Run(timed.Blink(5), "blink");
    timed.Run(timed.Outer(), "outer");
    Frames(1);
    // Only one frame has passed, so the blinking routine is stopped before its first event, while
    // the other goes on.
    timed.StopRoutines("blink");
    Frames(2);
    EXPECT_THAT(timed.events, ElementsAre("outer starts", "inner done", "outer ends"));
}

TEST_F(TimeTest, ARoutineThatThrowsIsAFaultAndEnds) {
    const RoutineHandle failing = timed.Run(timed.Fails());
    Frames(2);
    EXPECT_FALSE(failing.IsRunning());
    const std::vector<std::string> faults = Faults::Take();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0], testing::HasSubstr("broken routine"));
}

TEST_F(TimeTest, PausedGameTimeStandsStillWhileRealTimeGoesOn) {
    timed.Run(timed.Blink(1));
    timed.Run(timed.RealCountdown());
    timed.CallAfter(0.1f, &Timed::Ping);
    // The scale drops after all three have started. Two real seconds then finish the real
    // countdown, while the two game time waits have not moved.
    Time::SetScale(0);
    Advance(2);
    EXPECT_THAT(timed.events, ElementsAre("real second"));
    EXPECT_FLOAT_EQ(Time::Delta(), 0);
    EXPECT_NEAR(Time::RealNow(), 2, 0.001f);

    Time::SetScale(1);
    Advance(0.6f);
    // Game time stood at zero during the pause, so the stamps read 0.10 and 0.50 as if there had
    // been none.
    EXPECT_THAT(timed.events, ElementsAre("real second", "ping 0.10", "blink 0.50"));
}

TEST_F(TimeTest, PhysicsStepsFollowGameTime) {
    struct Stepper : Component {
        int steps = 0;
        void PhysicsTick() override {
            ++steps;
            // Within a physics step the delta is the fixed step, not the length of the frame.
            // Steps of 0.02 make 50 in a second.
            EXPECT_FLOAT_EQ(Time::Delta(), 0.02f);
        }
    };
    Stepper& stepper = Spawn<Stepper>();
    Advance(1);
    EXPECT_NEAR(stepper.steps, 50, 1);
    Time::SetScale(0);
    Advance(1);
    EXPECT_NEAR(stepper.steps, 50, 1);

    // A frame counts for a third of a second at most.
    Time::SetScale(1);
    const int before = stepper.steps;
    // Moving the clock by hand puts all five seconds into one frame. Capped at a third of a
    // second, that holds 16 whole steps of 0.02 instead of 250.
    clock.Advance(5);
    engine->RunFrame();
    EXPECT_NEAR(stepper.steps - before, 16, 1);
}

TEST_F(TimeTest, WhatAStepSwitchesOnTakesTheLaterStepsOfItsFrame) {
    struct Stepper : Component {
        int steps = 0;
        void PhysicsTick() override { ++steps; }
    };
    struct Starter : Component {
        Ref<Object> late;
        // Acts in the first step only, since the object is active from then on. A frame of 0.11
        // seconds holds five steps of 0.02, which leaves steps two to five for the object shown.
        void PhysicsTick() override {
            if (late && !late->IsActive()) late->Show();
        }
    };
    // Never switched on before, so not yet started when the first step shows it.
    Stepper& late = Spawn<Stepper>([](Stepper& stepper) { stepper.Self().Hide(); });
    Spawn<Starter>([&](Starter& starter) { starter.late = late.Self(); });
    // One long frame of five steps: it takes the four after the one that showed it, as it would with a frame
    // between each of them.
    clock.Advance(0.11);
    engine->RunFrame();
    EXPECT_EQ(late.steps, 4);
}

}  // namespace
}  // namespace kestrun
