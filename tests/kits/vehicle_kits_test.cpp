/*
 * Simulated drives that check how the car, bike and drone kits and their cameras and effects
 * behave. A test lays a floor, has the VehicleTest fixture build a vehicle at a pose, writes to
 * its input fields as a player or driver would, advances simulated time and then reads speed, pose
 * or sound. Input fields keep their value between advances, so a later phase inherits the throttle
 * or steering that an earlier one left unless it sets them again. The expected values are physical
 * bounds with slack rather than exact results, so they hold through moderate tuning of the kits.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "kits/car/ai_car_controller.h"
#include "kits/car/car_camera.h"
#include "kits/drone/teleport_effect.h"
#include "vehicle_world.h"

namespace kestrun {
namespace {

using car::CarController;

class CarKitTest : public VehicleTest {};

TEST_F(CarKitTest, ACarReachesItsTopSpeedAndBoostGetsThereSooner) {
    Floor();
    // Both cars start far back because the run is long: 34 s at 35 m/s is up to 1190 m, which
    // takes the plain car from z = -900 to about 290. Twenty metres between them keeps one from
    // touching the other.
    CarController& plain = Car({-10, 0.7f, -900});
    CarController& boosted = Car({10, 0.7f, -900});
    for (CarController* car : {&plain, &boosted}) {
        car->StartEngine();
        car->input.throttle = 1;
    }
    boosted.input.boosting = true;
    // The speeds are compared while both cars still gain. Later the nitro is spent and the gap
    // would close again.
    Advance(4);
    // Four wheels of 2200 N against 7 v² of air level out at 35 m/s; nitro lends 80% more while it lasts.
    EXPECT_GT(boosted.ForwardSpeed(), plain.ForwardSpeed() + 3);
    EXPECT_LT(boosted.nitro.left, 0.5f);
    Advance(30);
    // Drive and drag balance where 4 * 2200 = 8800 = 7 v², so v is the root of 1257, about 35.5
    // m/s. The tolerance covers that and small losses in the tyres.
    EXPECT_NEAR(plain.ForwardSpeed(), 35, 2.5f);
    EXPECT_GT(Upright(plain.Self()), 0.99f);
    EXPECT_NEAR(plain.Self().Position().x, -10, 0.5f);
}

TEST_F(CarKitTest, TheStickSteersBrakesAndReverses) {
    Floor();
    CarController& car = Car({0, 0.7f, 0});
    car.StartEngine();
    car.input.throttle = 1;
    Advance(3);
    car.input.steer = 1;
    Advance(2);
    EXPECT_GT(YawOf(car.Self().Forward()), 40) << "a right turn";
    EXPECT_GT(Upright(car.Self()), 0.95f);

    car.input.steer = 0;
    car.input.throttle = -1;  // backwards while rolling on brakes first
    // Four seconds have to cover both the braking and the pull away backwards, so a negative
    // forward speed shows that the change of direction really happened.
    Advance(4);
    EXPECT_LT(car.ForwardSpeed(), 0) << "and then reverses";
    car.input.throttle = 0;
    car.input.braking = true;
    Advance(3);
    EXPECT_LT(car.Speed(), 0.2f);
}

TEST_F(CarKitTest, TyresAreHeardWhileTheySlideAndNotAfter) {
    engine->Install<Audio>(Audio::Output::Memory);
    Floor();
    CarController& car = Car({0, 0.7f, 0});
    auto& squeal = car.Self().AddChild("Skid").Add<AudioSource>();
    squeal.clip = AudioClip::FromSamples("Squeal", {1, 8000, std::vector<float>(8000, 0.1f)});
    // Looping matters to the checks: a clip that ran out by itself would also read as not playing,
    // and the test could not tell that from the controller stopping it.
    squeal.loop = true;
    car.skidSound = squeal;
    car.StartEngine();
    car.input.throttle = 1;
    Advance(2);
    EXPECT_FALSE(squeal.IsPlaying()) << "driving straight";

    // Thrown sideways, the tyres slide until they grip again.
    car.input.throttle = 0;
    // This replaces the whole velocity, so the car has no forward speed left and moves purely
    // sideways at 12 m/s.
    car.Body()->SetVelocity(car.Self().Right() * 12.f);
    Advance(0.1f);
    EXPECT_TRUE(squeal.IsPlaying());
    EXPECT_TRUE(AdvanceUntil([&] { return !squeal.IsPlaying(); }, 5)) << "quiet once the slide is over";

    car.Body()->SetVelocity(car.Self().Right() * 12.f);
    Advance(0.1f);
    // Asserted rather than expected, because the silence checked below proves nothing unless the
    // squeal was on when the car is disabled.
    ASSERT_TRUE(squeal.IsPlaying());
    // No time is advanced after this, so the sound has to stop within the disabling itself and not
    // in a later update.
    car.SetEnabled(false);
    EXPECT_FALSE(squeal.IsPlaying()) << "no skid goes on from a car that nobody drives";
}

TEST_F(CarKitTest, ACarPressedAgainstATrunkBacksAwayFromIt) {
    Floor();
    // A street tree's trunk, a thin post the car's nose meets square on.
    NewObject("trunk", {{0, 0, 12}, {}}).Add<BoxCollider>().SetSize({0.5f, 6, 0.5f});
    CarController& car = Car({0, 0.7f, 0});
    car.StartEngine();
    car.input.throttle = 1;
    // The post's near face is at z = 11.75 and the shell reaches 2.1 m ahead of the car's origin,
    // so the car comes to rest near z = 9.65, well within five seconds.
    Advance(5);
    const float pressed = car.Self().Position().z;
    EXPECT_LT(pressed, 12) << "the trunk stops it";
    EXPECT_LT(car.Speed(), 1) << "it stays nosed against it";
    car.input.throttle = -1;
    Advance(3);
    EXPECT_LT(car.Self().Position().z, pressed - 3) << "reverse takes it away";
}

TEST_F(CarKitTest, ADriverWhoseTargetLiesBehindBacksRoundOrIfHeldUpTurnsForwardsAndDrivesThere) {
    Floor();
    // Both rounds share one world, so the second is laid out 40 m to the side of the first car and
    // its target.
    for (const bool heldUp : {false, true}) {
        const float x = heldUp ? 40.f : 0.f;
        // Something close behind, such as a car queued there, that it cannot back into.
        if (heldUp) NewObject("queued", {{x, 1, -3.6f}, {}}).Add<BoxCollider>().SetSize({4, 2, 1});
        // The shell ends 2.1 m behind the origin and the box begins at z = -3.1, which leaves the
        // held-up car one metre to back into.
        CarController& car = Car({x, 0.7f, 0});
        auto& driver = car.Self().Add<car::AICarController>();
        driver.target = NewObject("target", {heldUp ? Vec3{x + 20, 0, -50} : Vec3{6, 0, -60}, {}});
        car.readsControls = false;
        car.StartEngine();
        // Looked at early, while the first manoeuvre is still under way. The held-up car makes no
        // promise here, since it may touch the box or already have turned to driving forwards.
        Advance(0.6f);
        if (!heldUp) {
            EXPECT_LT(car.ForwardSpeed(), -0.5f) << "it backs first, turning its nose toward the target";
        }
        Advance(12);
        EXPECT_LT(FlatDistance(car.Self().Position(), driver.target->Position()), driver.arriveDistance + 4)
            << (heldUp ? "held up behind" : "free behind");
    }
}

TEST_F(CarKitTest, AStoppedEngineHoldsTheCarAndATippedCarStandsUp) {
    Floor();
    // A yaw of 30 and a roll of 175 degrees puts the car nearly on its roof. The shell's top is
    // 0.85 m from the origin, so a height of 1.5 m keeps the flipped body clear of the floor at
    // the start.
    CarController& car = Car({0, 1.5f, 0}, Euler(0, 30, 175));
    car.StartEngine();
    Advance(1);
    EXPECT_LT(Upright(car.Self()), 0) << "on its roof";
    Advance(car.rightingDelay + 2);
    EXPECT_GT(Upright(car.Self()), 0.99f);
    // Righting must take out the roll alone and keep the heading the car had before it tipped.
    EXPECT_NEAR(car.Self().Yaw(), 30, 3);

    car.KillEngine();
    car.input.throttle = 1;  // an engine that is off does not drive
    Advance(2);
    EXPECT_LT(car.Speed(), 0.1f);
}

TEST_F(CarKitTest, TheCameraSwingsBehindTheCarAndKeepsOutOfWalls) {
    Floor();
    CarController& car = Car({0, 0.7f, 0});
    Object& view = NewObject("view");
    auto& camera = view.Add<car::CarCamera>();
    camera.SetTarget(car.Self());
    // No frame has run yet: setting the target has to place the camera at once, behind and above,
    // instead of easing it in from the origin.
    EXPECT_THAT(view.Position(), IsNear(car.Self().Position() + Vec3{0, camera.height, -camera.distance}, 0.05f));

    car.StartEngine();
    car.input.throttle = 0.6f;
    car.input.steer = 1;
    Advance(6);
    // Points from the camera to the car, so a small angle to the car's forward means that the
    // camera is behind it. The 35 degrees allow for lag in a steady turn.
    const Vec3 behind = Flat(car.Self().Position() - view.Position());
    EXPECT_LT(Angle(behind, Flat(car.Self().Forward())), 35);

    car.KillEngine();
    car.input.braking = true;
    Advance(3);
    // The car is braked to rest first, so that a later change in distance comes from the wall and
    // not from the camera still following.
    const Vec3 lens = view.Position();
    // Halfway between lens and car and turned along the line between them, so the wall's thin side
    // lies across the view.
    Object& wall = NewObject("wall", {(lens + car.Self().Position()) / 2.f + Vec3{0, 0, 0},
                                      LookRotation(Flat(lens - car.Self().Position()))});
    wall.Add<BoxCollider>().SetSize({8, 8, 0.4f});
    Frames(2);
    EXPECT_LT(Distance(view.Position(), car.Self().Position()), Distance(lens, car.Self().Position()) - 1);

    // Backed up to the wall, there is no room behind: it looks down from over the roof rather than from within the
    // car's drawn body, which stands higher than the point it looks at.
    car.Self().AddChild("Model", {0, 0.8f, 0}).Add<MeshRenderer>().mesh = Mesh::Box({1.8f, 1.6f, 4.2f});
    // The wall's centre is now 2.4 m behind the car's origin while the body itself reaches 2.1 m
    // back, which leaves no place for a lens between them.
    wall.SetPosition(car.Self().Position() - Flat(car.Self().Forward()) * 2.4f);
    Frames(2);
    // The model is 1.6 m high and centred 0.8 m up, so its top is 1.6 m above the car's origin.
    const Vec3 roof = car.Self().Position() + axis::up * 1.6f;
    EXPECT_GT(view.Position().y, roof.y);
    EXPECT_LT(Distance(Flat(view.Position()), Flat(car.Self().Position())), 2.4f) << "in front of the wall";
    // Nor does it rise into an awning over the car.
    const float under = roof.y + 0.6f;
    // The slab is 0.2 m thick and centred 0.1 m above this height, so its underside is exactly
    // there. The camera is left a gap of 0.6 m over the roof.
    Box("awning", {view.Position().x, under + 0.1f, view.Position().z}, {6, 0.2f, 6});
    Frames(2);
    EXPECT_GT(view.Position().y, roof.y);
    EXPECT_LT(view.Position().y, under);
}

TEST_F(CarKitTest, TheCameraKeepsOutOfTriggersOnlyOnItsScreenLayers) {
    constexpr int leaves = 5, water = 6;
    Floor();
    CarController& car = Car({0, 0.7f, 0});
    Object& view = NewObject("view");
    auto& camera = view.Add<car::CarCamera>();
    camera.screenLayers = LayerBit(leaves);
    // Over the way from the car to where the camera wants to be, as a tree's crown over the road.
    Object& volume = NewObject("volume", {car.Self().Position() + Vec3{0, camera.height, -camera.distance / 2}, {}});
    volume.Add<BoxCollider>().SetSize({6, 1.5f, 1});
    volume.Get<BoxCollider>()->SetTrigger(true);
    // The straight distance from the point the camera looks at to its free place, which is the
    // hypotenuse of the distance back and the height above that point.
    const float away = Length(Vec2{camera.distance, camera.height - camera.lookHeight});
    struct Case {
        int layer;
        bool held;
    } cases[] = {{water, false}, {leaves, true}};
    for (const Case& test : cases) {
        volume.SetLayer(test.layer);
        // Setting the same target again puts the camera back in place, so the second case does not
        // start from where the first one left it.
        camera.SetTarget(car.Self());
        Frames(1);
        const float distance = Distance(view.Position(), car.Self().Position() + axis::up * camera.lookHeight);
        if (test.held) {
            EXPECT_LT(distance, away / 2) << "held short of the leaves";
        } else {
            EXPECT_NEAR(distance, away, 0.05f) << "through a trigger on another layer";
        }
    }
}

class BikeKitTest : public VehicleTest {};

TEST_F(BikeKitTest, ABikeLeansIntoTurnsAndNeverFalls) {
    Floor();
    bike::BikeControl& bike = Bike({0, 0.8f, 0});
    bike.activeControl = true;
    bike.input.throttle = 1;
    Advance(4);
    EXPECT_GT(bike.ForwardSpeed(), 10);
    bike.input.steer = 1;
    Advance(1.5f);
    EXPECT_LT(bike.Lean(), -15) << "leans to the right, into the turn";
    // The lean is read from the bike, while Upright looks at the root body. The two are separate,
    // so a deep lean and an upright body hold together.
    EXPECT_GT(Upright(bike.Self()), 0.98f) << "while the body stays up";
    EXPECT_TRUE(AdvanceUntil([&] { return YawOf(bike.Self().Forward()) > 60; }, 3)) << "turns to the right";

    // The throttle is still 1 here, so coming to rest also shows that input is ignored once
    // control is given up.
    bike.activeControl = false;  // let go at speed: it brakes to a standstill, still upright
    bike.input.steer = 0;
    Advance(6);
    EXPECT_LT(bike.Speed(), 0.5f);
    EXPECT_GT(Upright(bike.Self()), 0.98f);
}

class DroneKitTest : public VehicleTest {};

TEST_F(DroneKitTest, AFlierHoldsItsHeightClimbsMovesAndFallsWithoutItsMotor) {
    Floor();
    drone::DroneController& drone = Drone({0, 10, 0});
    Advance(2);
    EXPECT_NEAR(drone.Self().Position().y, 10, 0.1f) << "hovers";
    drone.lift = 1;
    Advance(2);
    // Two seconds at full climb would gain twice climbSpeed. Half of that is asked for, which
    // leaves time to get up to speed.
    EXPECT_GT(drone.Self().Position().y, 10 + drone.climbSpeed);
    drone.lift = 0;
    drone.move = {1, 0};
    Advance(3);
    EXPECT_GT(drone.Self().Position().x, 30);
    EXPECT_NEAR(YawOf(drone.Self().Forward()), 90, 5) << "faces its way";
    // High enough that the fall after the motor is cut can be told from hovering.
    EXPECT_GT(drone.GroundDistance(), 20);

    drone.SetMotor(false);
    Advance(3);
    EXPECT_LT(drone.GroundDistance(), 2);
}

TEST_F(DroneKitTest, ATeleportBurstFadesOrIsCutShortAndGivesBackTheCamerasOwnBlur) {
    Camera& camera = Spawn<Camera>([](Camera& made) { made.radialBlur = 0.2f; });
    auto& effect = camera.Self().Add<drone::TeleportEffect>();
    effect.StartEffect();
    // The effect sets its own strength in place of the camera's 0.2 and does not add to it.
    EXPECT_FLOAT_EQ(camera.radialBlur, effect.strength);
    Advance(effect.duration / 2);
    EXPECT_GT(camera.radialBlur, 0.2f);
    EXPECT_LT(camera.radialBlur, effect.strength) << "fading";
    effect.StartEffect();  // again before the first has faded: it must not take its own streak for the camera's
    Advance(effect.duration + 0.1f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FLOAT_EQ(camera.radialBlur, 0.2f);

    effect.StartEffect();
    effect.StopEffect();
    EXPECT_FLOAT_EQ(camera.radialBlur, 0.2f) << "cut short";
    camera.radialBlur = 0.5f;  // the camera's own, from now on
    // Lets the time of the cut-short burst pass, to show that a stopped effect no longer writes to
    // the camera.
    Advance(effect.duration);
    EXPECT_FLOAT_EQ(camera.radialBlur, 0.5f);
}

}  // namespace
}  // namespace kestrun
