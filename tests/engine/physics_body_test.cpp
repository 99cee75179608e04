/*
 * Drives single bodies, and small sets of them, through a known number of frames and compares
 * position and velocity with values worked out by hand. Each test builds its world from the
 * fixture's floor, boxes and balls, lets time run, then reads the body, the object it sits on, or
 * both. Where only one effect is under test, gravity or angular drag is switched off first, since
 * either would add to the number compared.
 */
#include "engine/time/time.h"
#include "physics_fixture.h"

namespace kestrun {
namespace {

class PhysicsBodyTest : public PhysicsTest {};

/// Bullet integrates velocity before position, so after n steps of dt a body has fallen g dt² n(n+1)/2.
TEST_F(PhysicsBodyTest, FallsAsStepsIntegrateAndRestsOnTheFloor) {
    Floor();
    Rigidbody& ball = Ball("ball", {0, 10, 0});
    Advance(0.5f);
    const float g = 9.81f, dt = Time::PhysicsStep();
    const float steps = std::round(-ball.Velocity().y / (g * dt));
    // With no fall at all, steps would be 0 and the next check would pass at y = 10, so this one
    // proves that the ball moved.
    EXPECT_GT(steps, 20);
    EXPECT_NEAR(ball.Position().y, 10 - g * dt * dt * steps * (steps + 1) / 2, 1e-3f);

    Advance(3);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball.Velocity().y, 0, 0.05f);
}

TEST_F(PhysicsBodyTest, ForcesChangeVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        Vec3 push;
        float expected;  // m/s after one step, for a 2 kg body without gravity
    };
    // Mass divides only Force and Impulse, and only Force and Acceleration are spread over the
    // step. A push of 10 on 2 kg gives 5 m/s as an Impulse but 10 m/s as a VelocityChange.
    const Case cases[] = {
        {ForceMode::Force, {10, 0, 0}, 10 / 2.f * Time::defaultPhysicsStep},
        {ForceMode::Acceleration, {10, 0, 0}, 10 * Time::defaultPhysicsStep},
        {ForceMode::Impulse, {10, 0, 0}, 10 / 2.f},
        {ForceMode::VelocityChange, {10, 0, 0}, 10},
    };
    for (const Case& test : cases) {
        Rigidbody& body = Ball("ball", {}, 0.5f, 2);
        body.SetUseGravity(false);
        body.AddForce(test.push, test.mode);
        Frames(1);
        EXPECT_NEAR(body.Velocity().x, test.expected, 1e-4f) << static_cast<int>(test.mode);
        // Each case starts its ball at the origin, so the last one must be gone before the next is
        // made, or the two would overlap.
        body.Self().Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsBodyTest, AForceAwayFromTheCentreAlsoTurns) {
    Rigidbody& body = Ball("ball", {}, 0.5f, 1);
    body.SetUseGravity(false);
    body.SetAngularDrag(0);
    body.AddForceAt({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    Frames(1);
    EXPECT_NEAR(body.Velocity().z, 1, 1e-4f);
    // A solid ball of 1 kg and 0.5 m: I = 0.1 kg m², so 1 N·s at 1 m turns it at 10 rad/s about -y.
    EXPECT_THAT(body.AngularVelocity(), IsNear({0, -Degrees(10), 0}, 0.5f));
}

TEST_F(PhysicsBodyTest, FrozenAxesHoldAndDragSlows) {
    Rigidbody& body = Ball("ball", {0, 5, 0});
    // Gravity stays on, so without the frozen axis the ball would drop almost 5 m in this second.
    body.FreezePosition(Rigidbody::y);
    body.SetVelocity({2, 0, 0});
    body.SetDrag(1);
    Advance(1);
    EXPECT_NEAR(body.Position().y, 5, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 2 * std::exp(-1.f), 0.02f);
}

/// The object carries the pose drawn between steps; in a physics tick it carries the simulated one.
class PoseReader : public Component {
public:
    Ref<Rigidbody> body;
    float worstGap = 0;
    // Keeps the largest gap of the run, so one wrong tick is not hidden by later good ones.
    void PhysicsTick() override { worstGap = std::max(worstGap, Distance(Self().Position(), body->Position())); }
};

TEST_F(PhysicsBodyTest, ObjectsAreDrawnBetweenStepsButTickOnTheSimulatedPose) {
    // Frames must come more often than steps here; at one step a frame there might be no pose in
    // between to see.
    framesPerSecond = 120;
    Rigidbody& body = Ball("ball", {});
    body.SetUseGravity(false);
    body.SetVelocity({10, 0, 0});
    auto& reader = body.Self().Add<PoseReader>();
    reader.body = body;
    bool sawBetween = false;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        const float drawn = body.Self().Position().x, simulated = body.Position().x;
        EXPECT_LE(drawn, simulated + 1e-4f);
        // The drawn pose may trail the simulated one by at most one step of travel: 0.2 m for a
        // 0.02 s step at 10 m/s.
        EXPECT_GE(drawn, simulated - 10 * Time::PhysicsStep() - 1e-4f);
        sawBetween = sawBetween || std::abs(drawn - simulated) > 0.01f;
    }
    EXPECT_TRUE(sawBetween);
    EXPECT_LT(reader.worstGap, 1e-5f);
}

TEST_F(PhysicsBodyTest, SettingTheObjectsPoseTeleportsTheBody) {
    Rigidbody& body = Ball("ball", {});
    body.SetUseGravity(false);
    Frames(1);
    body.Self().SetPosition({3, 4, 5});
    Frames(1);
    EXPECT_THAT(body.Position(), IsNear({3, 4, 5}));
}

TEST_F(PhysicsBodyTest, ABodyPutBackWhereItRestedStaysThere) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    Object& crate = Box("crate", {0, 0.5f, 0}, Vec3{1});
    Rigidbody& body = crate.Add<Rigidbody>();
    Advance(1);
    body.SetVelocity({6, 0, 0.1f});
    Advance(3);
    ASSERT_GT(crate.Position().x, 1);
    // The speed goes before the pose is set, or what is left of the slide would carry the crate
    // off its mark.
    body.SetVelocity({});
    crate.SetPose({{0, 0.5f, 0}, {}});
    // Nothing of where it lay may push it about.
    Advance(1);
    EXPECT_THAT(crate.Position(), IsNear({0, 0.5f, 0}, 2e-4f));
}

TEST_F(PhysicsBodyTest, AKinematicBodyPushesADynamicOneAside) {
    Rigidbody& pusher = Ball("pusher", {-2, 0, 0});
    pusher.SetKinematic(true);
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    ball.SetUseGravity(false);
    for (int i = 0; i < 50; ++i) {
        // 50 moves of 0.04 m take the pusher from x = -2 to 0. The balls touch when it reaches -1,
        // and from there the other must stay about two radii, 1 m, ahead.
        pusher.MovePosition(pusher.Position() + Vec3{0.04f, 0, 0});
        Frames(1);
    }
    EXPECT_GT(ball.Position().x, pusher.Position().x + 0.95f);
    EXPECT_NEAR(pusher.Position().x, 0, 1e-3f);
}

TEST_F(PhysicsBodyTest, AColliderBelongsToTheNearestBodyAbove) {
    Rigidbody& body = Ball("car", {0, 5, 0});
    Object& part = body.Self().AddChild("bumper", {0, 0, 2});
    part.Add<BoxCollider>();
    Frames(1);
    EXPECT_EQ(part.Get<BoxCollider>()->Body().Get(), &body);
    Object& loose = Box("crate", {10, 0.5f, 0}, Vec3{1});
    Frames(1);
    EXPECT_FALSE(loose.Get<BoxCollider>()->Body());
    // The crate has no body of its own, so its collider has none until the new parent supplies
    // one.
    loose.SetParent(body.Self());
    Frames(1);
    EXPECT_EQ(loose.Get<BoxCollider>()->Body().Get(), &body);
}

}  // namespace
}  // namespace kestrun
