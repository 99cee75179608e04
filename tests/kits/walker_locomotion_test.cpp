/*
 * Steers a character through worlds built from boxes on a simulated clock and checks where it ends
 * up, how fast it goes and what its abilities report. Each test lays its floor and boxes first,
 * adds the character and any abilities, then runs frames, mostly through `Hold`, which writes the
 * stick before each frame and clears it at the end. Many expected values are worked out from the
 * character's own settings, such as acceleration and jump height, with a tolerance that leaves
 * room for the frame step.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "kits/walker/foot_steps.h"
#include "kits/walker/movement_abilities.h"
#include "walker_world.h"

namespace kestrun::walker {
namespace {

using WalkerLocomotionTest = WalkerTest;

TEST_F(WalkerLocomotionTest, RunsAtItsSpeedTurnsWhereItGoesAndStopsWithoutSliding) {
    Floor();
    CharacterLocomotion& hero = Character();
    hero.runSpeed = 6;
    Hold(hero, {1, 0}, 2);
    // Two seconds at 6 m/s, less the ground lost while speeding up: at 30 m/s² that is 12 - 0.6 =
    // 11.4 m.
    EXPECT_NEAR(hero.Self().Position().x, 2 * 6 - 0.5f * 6 * 6 / hero.acceleration, 0.15f);
    EXPECT_NEAR(hero.Self().Yaw(), 90, 0.5f);
    EXPECT_TRUE(hero.IsGrounded());
    const float before = hero.Self().Position().x;
    Advance(1);
    // From 6 m/s at 30 m/s² it stops within 0.6 m.
    EXPECT_NEAR(hero.Self().Position().x - before, 0.5f * 6 * 6 / hero.acceleration, 0.1f);
    EXPECT_NEAR(Length(hero.Velocity()), 0, 1e-3f);
}

TEST_F(WalkerLocomotionTest, HalfAStickWalks) {
    Floor();
    CharacterLocomotion& hero = Character();
    Hold(hero, {0, 0.5f}, 1.5f);
    EXPECT_NEAR(Length(hero.Velocity()), hero.walkSpeed, 0.05f);
}

TEST_F(WalkerLocomotionTest, MovesRelativeToTheCameraHeading) {
    Floor();
    // A yaw of 90 degrees looks along +x, so pushing the stick forward has to move the character
    // in x and leave z alone.
    Object& camera = NewObject("camera", {{}, YawRotation(90)});
    CharacterLocomotion& hero = Character();
    hero.lookSource = camera;
    Hold(hero, {0, 1}, 1);
    EXPECT_GT(hero.Self().Position().x, 3);
    EXPECT_NEAR(hero.Self().Position().z, 0, 0.05f);
}

TEST_F(WalkerLocomotionTest, WalksUpASlopeAndAStepAndStopsAtAWall) {
    Floor();
    // A 25° ramp up to a 2.5 m deck, then a 0.25 m step, then a wall.
    const float rise = 2.5f, run = rise / std::tan(Radians(25));
    // The box is as long as the slope itself, 5.36 / cos 25° or about 5.9 m, and its centre sits
    // half its thickness low, so that the top face, not the middle, leads from the floor to the
    // deck.
    Box("ramp", {0, rise / 2 - 0.1f, 3 + run / 2}, {4, 0.2f, run / Cos(25.f)}, Euler(-25, 0, 0));
    const float deck = 3 + run;
    Box("deck", {0, rise / 2, deck + 3}, {4, rise, 6});
    Box("step", {0, rise + 0.125f, deck + 5}, {4, 0.25f, 2});
    Box("wall", {0, rise + 2, deck + 6.2f}, {4, 4, 0.4f});
    CharacterLocomotion& hero = Character();
    Hold(hero, {0, 1}, 6);
    const Vec3 feet = hero.Self().Position();
    EXPECT_NEAR(feet.y, rise + 0.25f, 0.05f);
    // The wall's near face is at deck + 6.2 - 0.2, and the character's centre stops one radius
    // short of it.
    EXPECT_NEAR(feet.z, deck + 6 - hero.Mover().Radius(), 0.05f);
    EXPECT_TRUE(hero.IsGrounded());
    // No frame runs after the hold, so this is the speed left while the stick still pushed against
    // the wall.
    EXPECT_LT(Length(hero.Velocity()), 0.05f);
}

TEST_F(WalkerLocomotionTest, JumpsToItsHeightAndLandsAtTheSameSpeed) {
    for (double rate : {20.0, 120.0}) {
        framesPerSecond = rate;
        // The loop below runs until the time reaches 2, so each rate needs an engine that starts
        // its time afresh.
        Restart();
        Floor();
        CharacterLocomotion& hero = Character();
        Jump& jump = hero.AddAbility<Jump>();
        hero.AddAbility<Fall>();
        std::vector<float> landings;
        hero.onLanded.Add(hero, [&](float speed) { landings.push_back(speed); });
        Advance(0.5f);
        // The character starts 1 cm above the floor, and a landing from that small drop must not
        // be counted with the jump's.
        landings.clear();
        ASSERT_TRUE(hero.TryStartAbility(jump));
        float top = 0;
        while (Time::Now() < 2) {
            Frames(1);
            top = std::max(top, hero.Self().Position().y);
        }
        // At 20 frames a second the top falls between frames.
        EXPECT_NEAR(top, jump.height, rate < 60 ? 0.06f : 0.01f) << rate;
        ASSERT_EQ(landings.size(), 1u) << rate;
        EXPECT_NEAR(landings[0], std::sqrt(2 * 9.81f * jump.height), 0.4f) << rate;
        EXPECT_TRUE(hero.IsGrounded());
        EXPECT_FALSE(jump.IsActive());
    }
}

TEST_F(WalkerLocomotionTest, FallsOffALedgeAndLandsThroughTheFallAbility) {
    Floor();
    Box("ledge", {0, 2.5f, 0}, {3, 5, 3});
    CharacterLocomotion& hero = Character({0, 5.01f, 0});
    Fall& fall = hero.AddAbility<Fall>();
    bool fell = false;
    // Latched, because the ability has ended again by the time the test looks.
    fall.onActiveChanged.Add(hero, [&](bool active) { fell = fell || active; });
    Hold(hero, {1, 0}, 0.6f);
    // Falling 5 m takes about 1.01 s, so this leaves time to land.
    Advance(1.5f);
    EXPECT_TRUE(fell);
    EXPECT_FALSE(fall.IsActive());
    EXPECT_NEAR(hero.Self().Position().y, 0, 0.03f);
    // 5 m of free fall.
    EXPECT_NEAR(fall.LandingSpeed(), std::sqrt(2 * 9.81f * 5), 0.6f);
}

TEST_F(WalkerLocomotionTest, SprintReachesItsCappedSpeedAndStopsWhenLetGo) {
    // At 30 m/s the sprint covers up to 60 m in its 2 s, and the floor has to reach that far.
    Floor(300);
    CharacterLocomotion& hero = Character();
    hero.runSpeed = 6;
    SpeedChange& sprint = hero.AddAbility<SpeedChange>();
    sprint.speedChangeMultiplier = 6;
    // Six times the run speed would be 36 m/s, so the cap is what decides.
    sprint.maxSpeedChangeValue = 30;
    std::vector<bool> heard;
    sprint.onActiveChanged.Add(hero, [&](bool active) { heard.push_back(active); });
    ASSERT_TRUE(hero.TryStartAbility(sprint));
    Hold(hero, {0, 1}, 2);
    hero.inputVector = {0, 1};
    EXPECT_NEAR(Length(hero.Velocity()), 30, 0.1f);
    hero.TryStopAbility(sprint);
    Hold(hero, {0, 1}, 1.5f);
    EXPECT_NEAR(Length(hero.Velocity()), 6, 0.1f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(WalkerLocomotionTest, StepsSoundOnTheGroundQuickerAsItGoesFasterAndQuickerStillInASprint) {
    Floor();
    struct Case {
        Vec2 stick;
        bool sprint, airborne;
        int steps;  // in 3 s at its pace
    };
    const Case cases[] = {
        {{0, 0}, false, false, 0},     // standing
        {{0, 0.5f}, false, false, 6},  // walking, 2 a second
        {{0, 1}, false, false, 9},     // running, 3 a second
        {{0, 1}, true, false, 18},     // sprinting, 6 a second
        {{0, 1}, false, true, 0},      // high above the floor, falling
    };
    for (const Case& test : cases) {
        // From 200 m up, the 4 s of a case fall less than 80 m, so the airborne character never
        // reaches the floor.
        CharacterLocomotion& hero = Character({0, test.airborne ? 200.f : 0.01f, 0});
        auto& source = hero.Self().Add<AudioSource>();
        auto& steps = hero.Self().Add<FootSteps>();
        const Samples tick{.values = std::vector<float>(441, 0.1f)};
        steps.clips = {AudioClip::FromSamples("left", tick), AudioClip::FromSamples("right", tick)};
        steps.sprint = test.sprint;
        // Up to its pace first: the steps follow the speed it goes at, not the stick.
        Hold(hero, test.stick, 1);
        int heard = 0;
        AudioClip last = source.clip;
        const float end = Time::Now() + 3;
        // The small margin keeps rounding in the clock from adding one frame too many.
        while (Time::Now() < end - 1e-4f) {
            hero.inputVector = test.stick;
            Frames(1);
            // A step is noticed by the source changing its clip, so the count relies on
            // consecutive steps playing different clips.
            if (source.clip != last) ++heard;
            last = source.clip;
        }
        // The 3 s may begin anywhere between two steps, which can shift the count by one.
        EXPECT_NEAR(heard, test.steps, 1)
            << test.stick.y << (test.sprint ? " sprinting" : "") << (test.airborne ? " in the air" : "");
        hero.Self().Destroy();
        // The frame lets the destroyed character go before the next case adds its own.
        Frames(1);
    }
}

}  // namespace
}  // namespace kestrun::walker
