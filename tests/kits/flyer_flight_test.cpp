/*
 * Flies the hero through take-off, free flight, sprints, crashes and landings, and checks state,
 * height, speed and health on the way. FlyingAutoInput takes off from the ground, and in flight it
 * ends the flight, with a hard landing when high up. AbruptlyFlyInput lets a test begin in
 * mid-air. Look sets the view that steers the flight, and Stick sets the axes that drive it.
 * Several sprint tests connect OnStartSprinting to BeginSprint themselves before they start a
 * sprint.
 */
#include "engine/input/controls.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "flyer_world.h"

namespace kestrun::flyer {
namespace {

using FlyerFlightTest = FlyerTest;

/// Holds the stick while frames run.
void Stick(Vec2 value) {
    // The axes keep their values until the next call, so tests let go of the stick with Stick({}).
    Controls::SetAxis("Horizontal", value.x);
    Controls::SetAxis("Vertical", value.y);
}

TEST_F(FlyerFlightTest, TakesOffStraightUpFromTheGroundAndHovers) {
    Floor();
    Flight& flight = Flyer();
    int fromGround = 0, fromAir = 0;
    flight.OnStartActionOnGround.Add(flight, [&] { ++fromGround; });
    flight.OnStartActionOnAir.Add(flight, [&] { ++fromAir; });
    flight.FlyingAutoInput();
    // The state changes within the call itself, before any frame has run.
    EXPECT_EQ(flight.FlyingState(), State::Flying);
    EXPECT_EQ(fromGround, 1);
    EXPECT_EQ(fromAir, 0);
    Advance(4);
    const Vec3 up = flight.Self().Position();
    // The push of 2 x 6 x 31 N·s on 80 kg fades by a drag of 1/s: about 4.6 m, with nothing to the side.
    EXPECT_NEAR(up.y, 2 * 6 * 31 / 80.f, 0.3f);
    EXPECT_NEAR(FlatDistance(up, {}), 0, 1e-3f);
    // After 4 s less than 2 percent of the climb is left, so two more seconds add about 0.07 m,
    // inside the tolerance of 0.1.
    Advance(2);
    EXPECT_NEAR(flight.Self().Position().y, up.y, 0.1f) << "hovering, it neither climbs nor sinks";
}

TEST_F(FlyerFlightTest, FliesWhereTheViewPointsUpAndDownToo) {
    Floor();
    Flight& flight = Flyer({0, 20, 0});
    flight.AbruptlyFlyInput();
    // A yaw of 90 faces along x and a negative pitch looks up, so flying forward must gain both x
    // and height while z stays near 0.
    Look(90, -45);
    Stick({0, 1});
    Advance(4);
    Stick({});
    const Vec3 at = flight.Self().Position();
    EXPECT_GT(at.x, 10);
    EXPECT_GT(at.y, 30) << "looking up climbs";
    EXPECT_NEAR(at.z, 0, 0.5f);
    EXPECT_NEAR(flight.CurrentMoveSpeed(), flight.freeSpeed.moveSpeed, 0.2f);
    Advance(1);
    EXPECT_LT(flight.CurrentMoveSpeed(), 0.1f) << "without input it brakes at 18/s";
}

TEST_F(FlyerFlightTest, EndsLowAtOnceAndHighWithAHardLandingThatTouchesDownUnhurt) {
    Floor();
    Flight& flight = Flyer({0, 3, 0});
    flight.AbruptlyFlyInput();
    Frames(2);
    // The call that takes off on the ground ends the flight here: at 3 m at once, at 50 m below
    // through a hard landing.
    flight.FlyingAutoInput();
    EXPECT_EQ(flight.FlyingState(), State::None);
    EXPECT_EQ(Length(flight.Motor().Body().Velocity()), 0);

    flight.Self().SetPosition({0, 50, 0});
    flight.AbruptlyFlyInput();
    Frames(2);
    int craters = 0, finished = 0;
    // Stands in for the crater's template: it counts how often it is used and gives the object a
    // name to be found by.
    flight.hardLandingCraterFxPrefab = [&craters](Object& root) {
        ++craters;
        root.SetName("crater");
    };
    flight.OnFinishLanding.Add(flight, [&] { ++finished; });
    flight.FlyingAutoInput();
    EXPECT_EQ(flight.FlyingState(), State::HardLanding);
    ASSERT_TRUE(AdvanceUntil([&] { return flight.FlyingState() == State::None; }, 3));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(craters, 1);
    EXPECT_NEAR(Scenes::Find("crater")->Position().y, 0, 0.05f);
    // Full health after coming down from 50 m shows that the landing is not counted as a fall.
    EXPECT_EQ(flight.Motor().CurrentHealth(), flight.Motor().maxHealth);
    EXPECT_LT(flight.Self().Position().y, 0.3f);
}

TEST_F(FlyerFlightTest, PutAwayMidLandingItComesBackStandingAndFliesAgain) {
    Floor();
    Flight& flight = Flyer({0, 50, 0});
    // Put back on the floor from up there, as the game does; that is no fall.
    flight.Motor().fallDamageMinHeight = 1000;
    flight.AbruptlyFlyInput();
    Frames(2);
    flight.FlyingAutoInput();
    ASSERT_EQ(flight.FlyingState(), State::HardLanding);
    // Hiding must clear the landing at once, since no more frames will run on the hidden hero to
    // finish it.
    flight.Self().Hide();
    EXPECT_EQ(flight.FlyingState(), State::None);
    EXPECT_FALSE(flight.IsOnAction());
    flight.Self().SetPosition({0, 0.02f, 0});
    flight.Self().Show();
    Frames(1);
    EXPECT_TRUE(flight.IsAvailable());
    flight.FlyingAutoInput();
    EXPECT_EQ(flight.FlyingState(), State::Flying);
    Advance(2);
    // The push alone gives about 4.65 x (1 - 0.14) = 4 m after 2 s; a hold left over from the
    // broken landing would show as a lower climb.
    EXPECT_GT(flight.Self().Position().y, 2) << "the take-off's push carries it up again";
}

TEST_F(FlyerFlightTest, CannotChangeHeightAtTheCeiling) {
    Floor();
    Flight& flight = Flyer({0, 101, 0});
    flight.straightUpInput = {"", "", "Up"};
    flight.AbruptlyFlyInput();
    Controls::PressButton("Up");
    Advance(1);
    Controls::ReleaseButton("Up");
    // The button was held for a whole second and the height still has not changed, neither up nor
    // down.
    EXPECT_NEAR(flight.Self().Position().y, 101, 0.05f);
}

TEST_F(FlyerFlightTest, HoldingUpClimbsAtFlightSpeedAlongAWallAndOverItsRoof) {
    Floor();
    // A block 30 m high whose face stands 5 m ahead.
    Box("block", {0, 15, 15}, {40, 30, 20});
    Flight& flight = Flyer({0, 10, 0});
    flight.straightUpInput = {"", "", "Up"};
    flight.AbruptlyFlyInput();
    Look(0, 0);
    Controls::PressButton("Up");
    Advance(1);
    const Vec3 hover = flight.Self().Position();
    // 0.6 of a second at full speed is asked for out of one second, which leaves time to gather
    // speed.
    EXPECT_GT(hover.y, 10 + 0.6f * flight.freeSpeed.moveSpeed) << "straight up";
    EXPECT_NEAR(FlatDistance(hover, {}), 0, 0.1f) << "a climb alone is no push ahead";
    // Pressed against the face with the view level, it still rises, and carries on over the top.
    Stick({0, 1});
    Advance(6);
    Controls::ReleaseButton("Up");
    Stick({});
    const Vec3 at = flight.Self().Position();
    EXPECT_GT(at.y, 30);
    // The block fills z 5 to 25 up to 30 m, so z 8 can only be reached above its roof.
    EXPECT_GT(at.z, 8) << "over the roof";
}

TEST_F(FlyerFlightTest, ASprintStartsFromTheGroundWithoutAPushAndRunsAtItsSpeed) {
    Floor();
    Flight& flight = Flyer();
    // The sprint proper is started through this list, so the handler has to be there before
    // StartSprintImmediately raises it.
    flight.OnStartSprinting.Add(flight, &Flight::BeginSprint);
    int finished = 0;
    flight.OnFinishSprinting.Add(flight, [&] { ++finished; });
    Look(0, 0);
    EXPECT_TRUE(flight.StartSprintImmediately());
    EXPECT_FALSE(flight.StartSprintImmediately()) << "already sprinting";
    Frames(2);
    EXPECT_NEAR(flight.Motor().Body().Speed(), flight.freeSprintSpeed.moveSpeed, 0.5f);
    EXPECT_NEAR(flight.Self().Position().y, 0.02f, 0.1f) << "no take-off push";
    flight.FinishSprint();
    // The second call finds no sprint to finish and must not raise the list again.
    flight.FinishSprint();
    EXPECT_EQ(finished, 1);
}

TEST_F(FlyerFlightTest, PressesOfAContinuousSprintBoostTwiceAndThenEndIt) {
    Floor();
    Flight& flight = Flyer({0, 20, 0});
    flight.sprintInput = {"K"};
    flight.OnStartSprinting.Add(flight, &Flight::BeginSprint);
    int finished = 0;
    flight.OnFinishSprinting.Add(flight, [&] { ++finished; });
    flight.AbruptlyFlyInput();
    // The first press starts the sprint, the next two boost it, and the fourth ends it and sets
    // the count back to 0.
    const struct {
        bool sprinting;
        int count;
        float speed;  // m/s
    } presses[] = {{true, 1, 10}, {true, 2, 24}, {true, 3, 36}, {false, 0, 0}};
    for (const auto& press : presses) {
        InputFeed::KeyDown("K");
        Frames(1);
        InputFeed::KeyUp("K");
        Frames(1);
        EXPECT_EQ(flight.Motor().isSprinting, press.sprinting);
        EXPECT_EQ(flight.multiSprintCount.current, press.count);
        // Speed is compared only during the sprint; the 0 in the last row is not a speed to be
        // reached.
        if (press.sprinting) {
            EXPECT_NEAR(flight.CurrentMoveSpeed(), press.speed, 1e-3f);
        }
    }
    EXPECT_EQ(finished, 0) << "a sprint that runs out of boosts ends without its list";
}

TEST_F(FlyerFlightTest, BanksIntoASprintTurnAndLevelsOut) {
    Floor();
    Flight& flight = Flyer({0, 20, 0});
    flight.AbruptlyFlyInput();
    Look(0, 0);
    flight.StartSprintImmediately();
    Frames(5);
    // The view jumps 60 degrees to the right at once, so the body lags behind and has to bank to
    // follow.
    camera->SetYawPitch(60, 0);
    Advance(0.3f);
    EXPECT_LT(flight.rolling.current, -10) << "turning right lifts the left side";
    // `origin` is the greatest bank allowed, to the right as a negative angle.
    EXPECT_GE(flight.rolling.current, -flight.rolling.origin);
    // By now the heading has caught up with the view, and with no turn left the bank returns to
    // about 0.
    Advance(4);
    EXPECT_NEAR(flight.rolling.current, 0, 1);
}

TEST_F(FlyerFlightTest, CrashesOnlyWhenSprintingHeadOnFastEnough) {
    const struct {
        const char* name;
        float wallYaw;  // degrees
        bool sprint;
        bool crashes;
    } cases[] = {{"head-on", 0, true, true}, {"grazing", 80, true, false}, {"not sprinting", 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh scene, as a crash leaves the hero a ragdoll and the wall stands
        // at another angle.
        Restart();
        Floor();
        // The wall reaches from 0 to 40 m, so the hero at 20 m meets its middle. Turned by 80
        // degrees it runs almost along his path and is only brushed.
        Box("wall", {0, 20, 15}, {40, 40, 1}, YawRotation(c.wallYaw));
        Flight& flight = Flyer({0, 20, 0});
        flight.OnStartSprinting.Add(flight, &Flight::BeginSprint);
        flight.AbruptlyFlyInput();
        Look(0, 0);
        if (c.sprint) {
            flight.StartSprintImmediately();
        } else {
            Stick({0, 1});
        }
        Advance(2.5f);
        Stick({});
        const Ref<CharacterRagdoll> ragdoll = flight.Self().Get<CharacterRagdoll>();
        EXPECT_EQ(ragdoll->IsActive(), c.crashes);
        EXPECT_EQ(flight.IsOnAction(), !c.crashes);
        if (c.crashes) {
            // The wall has already taken the speed by the time of the crash, so the value must
            // have been stored beforehand.
            EXPECT_GE(flight.crashVelocity.current, 9) << "the speed from before the impact";
        }
    }
}

TEST_F(FlyerFlightTest, ASprintDivingOntoTheFloorEndsWithTheFeetOnIt) {
    Floor();
    Flight& flight = Flyer({0, 12, 0});
    flight.OnStartSprinting.Add(flight, &Flight::BeginSprint);
    // The street is no obstacle to crash into: the sprint comes down on it and stays there.
    flight.obstacleLayerMask = 0;
    flight.AbruptlyFlyInput();
    // Looking down at 45 degrees from 12 m makes a path of about 17 m to the floor.
    Look(0, 45);
    flight.StartSprintImmediately();
    Advance(2.5f);
    ASSERT_TRUE(flight.Motor().isSprinting);
    EXPECT_LT(flight.Self().Position().y, -0.2f) << "the feet hang under the ball it sprints in";
    flight.FinishSprint();
    Advance(1);
    EXPECT_EQ(flight.Motor().Capsule().Height(), flight.Motor().DefaultHeight());
    const float feet = flight.Self().Position().y;
    // The full-height capsule is back, so the feet that hung below the floor during the sprint
    // must have been lifted up to it.
    EXPECT_GE(feet, 0) << "hovering on the floor, not in it";
    EXPECT_LT(feet, 0.2f);
    EXPECT_TRUE(flight.IsOnAction());
}

TEST_F(FlyerFlightTest, AHardLandingWithTheStickHeldComesDownFeetFirstOntoTheFloor) {
    Floor();
    Flight& flight = Flyer({0, 20, 0});
    flight.AbruptlyFlyInput();
    Look(0, 0);
    Stick({0, 1});
    // Ten frames with the stick forward give the hero speed ahead before the landing starts.
    Frames(10);
    flight.FlyingAutoInput();
    ASSERT_EQ(flight.FlyingState(), State::HardLanding);
    // Followed frame by frame, because a short dip below the floor would be gone by the time he
    // stands.
    float lowest = flight.Self().Position().y;
    // The limit of 120 frames ends the loop even if the landing does not finish; the state check
    // below then fails.
    for (int frame = 0; frame < 120 && flight.FlyingState() != State::None; ++frame) {
        Frames(1);
        lowest = std::min(lowest, flight.Self().Position().y);
    }
    Stick({});
    EXPECT_EQ(flight.FlyingState(), State::None);
    EXPECT_GE(lowest, 0) << "the feet never sink into the floor on the way down";
}

TEST_F(FlyerFlightTest, ARangeHoldsItsBounds) {
    // Both ends belong to the range, so only values a hundredth outside them are refused.
    const com::zarkel::games::FloatMinMax range{40, 90};
    EXPECT_TRUE(range.IsInRange(40));
    EXPECT_TRUE(range.IsInRange(90));
    EXPECT_FALSE(range.IsInRange(39.99f));
    EXPECT_FALSE(range.IsInRange(90.01f));
}

TEST_F(FlyerFlightTest, FlightGuardsItsInputAndItsHits) {
    Floor();
    Flight& flight = Flyer({0, 10, 0});
    flight.AbruptlyFlyInput();
    input->SetLockBasicInput(false);
    EXPECT_TRUE(input->LockBasicInput()) << "nothing unlocks the input in mid-flight";
    flyer::ThirdPersonController& motor = flight.Motor();
    // With this flag a hit in flight is dropped; without it the same 30 points bring 100 down to
    // 70.
    flight.noDamageOnAction = true;
    motor.TakeDamage({.damageValue = 30});
    EXPECT_EQ(motor.CurrentHealth(), 100);
    flight.noDamageOnAction = false;
    motor.TakeDamage({.damageValue = 30});
    EXPECT_EQ(motor.CurrentHealth(), 70);
    // Flight must be left first, as it refuses to unlock the input. Locking once more on foot then
    // makes the unlock after it a real change.
    flight.ExitActionState();
    input->SetLockBasicInput(true);
    EXPECT_TRUE(input->LockBasicInput());
    input->SetLockBasicInput(false);
    EXPECT_FALSE(input->LockBasicInput()) << "on foot it unlocks";
}

}  // namespace
}  // namespace kestrun::flyer
