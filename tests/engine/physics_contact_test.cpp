#include "engine/scene/scenes.h"
#include "physics_fixture.h"

namespace kestrun {
namespace {

class PhysicsContactTest : public PhysicsTest {};

TEST_F(PhysicsContactTest, ALandingIsHeardOnceOnBothSidesWithTheSpeedOfImpact) {
    auto& floorLog = Floor().Add<ContactLog>();
    Rigidbody& ball = Ball("ball", {0, 5, 0});
    auto& ballLog = ball.Self().Add<ContactLog>();
    Advance(3);
    EXPECT_EQ(ballLog.heard, std::vector<std::string>{"Collided floor"});
    EXPECT_EQ(floorLog.heard, std::vector<std::string>{"Collided ball"});
    // Falling 4.5 m gives sqrt(2 g h) = 9.4 m/s; the floor comes up at the ball at that speed.
    const Contact& landing = ballLog.contacts.front();
    EXPECT_NEAR(landing.relativeVelocity.y, std::sqrt(2 * 9.81f * 4.5f), 0.25f);
    EXPECT_THAT(landing.normal, IsNear(axis::up));
    EXPECT_NEAR(landing.point.y, 0, 0.1f);
    EXPECT_THAT(floorLog.contacts.front().normal, IsNear(axis::down));
    EXPECT_EQ(landing.body.Get(), nullptr);
    EXPECT_EQ(floorLog.contacts.front().body.Get(), &ball);
}

TEST_F(PhysicsContactTest, TriggersHearDynamicAndKinematicBodiesPassing) {
    auto& gate = Box("gate", {0, 2, 0}, {4, 1, 4}, true).Add<ContactLog>();
    Rigidbody& ball = Ball("ball", {0, 5, 0});
    auto& ballLog = ball.Self().Add<ContactLog>();
    Rigidbody& lift = Ball("lift", {2.5f, 0, 0});
    lift.SetKinematic(true);
    for (int i = 0; i < 50; ++i) {
        lift.MovePosition(lift.Position() + Vec3{0, 0.1f, 0});
        Frames(1);
    }
    EXPECT_EQ(gate.Count("Entered ball"), 1);
    EXPECT_EQ(gate.Count("Exited ball"), 1);
    EXPECT_EQ(gate.Count("Entered lift"), 1);
    EXPECT_EQ(gate.Count("Exited lift"), 1);
    EXPECT_EQ(ballLog.heard, (std::vector<std::string>{"Entered gate", "Exited gate"}));
}

TEST_F(PhysicsContactTest, AKinematicBodyMeetsABallWithTheSpeedOfItsPartThatHits) {
    // A 4 m bar on a kinematic body that slides along x, or turns about y at its middle, into a ball at rest.
    struct Case {
        const char* name;
        Vec3 slide;   // m a step
        float turn;   // degrees a step
        Vec3 ballAt;  // m
    };
    const Case cases[] = {
        {"slides", {0.04f, 0, 0}, 0, {2.6f, 0.5f, 0}},
        {"turns", {}, 1.8f, {1.8f, 0.5f, -0.8f}},
    };
    const float step = 1.f / framesPerSecond;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& bar = NewObject("bar", {{0, 0.5f, 0}, {}});
        bar.Add<BoxCollider>().SetSize({4, 0.4f, 0.4f});
        auto& body = bar.Add<Rigidbody>();
        body.SetKinematic(true);
        Rigidbody& ball = Ball("ball", test.ballAt, 0.3f);
        ball.SetUseGravity(false);
        auto& log = ball.Self().Add<ContactLog>();
        for (int i = 0; i < 40 && log.contacts.empty(); ++i) {
            body.MovePosition(bar.Position() + test.slide);
            body.MoveRotation(bar.Rotation() * YawRotation(test.turn));
            Frames(1);
        }
        ASSERT_EQ(log.heard, std::vector<std::string>{"Collided bar"});
        // A positive yaw carries a point at (x, z) from the middle towards (z, -x).
        const Vec3 arm = log.contacts.front().point - bar.Position();
        const Vec3 expected = test.slide / step + Radians(test.turn) / step * Vec3{arm.z, 0, -arm.x};
        EXPECT_THAT(log.contacts.front().relativeVelocity, IsNear(expected, 0.25f));
        Frames(3);
        EXPECT_GT(Dot(ball.Velocity(), Normalized(expected)), 0.5f * Length(expected));
        bar.Destroy();
        ball.Self().Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsContactTest, HidingInsideATriggerSendsNoExitAndShowingEntersAgain) {
    Floor();
    Object& zone = Box("zone", {0, 1, 0}, {4, 2, 4}, true);
    auto& heard = zone.Add<ContactLog>();
    Rigidbody& ball = Ball("ball", {0, 0.5f, 0});
    Advance(3);
    ASSERT_TRUE(ball.IsSleeping());
    EXPECT_EQ(heard.heard, std::vector<std::string>{"Entered ball"});

    ball.Self().Hide();
    Frames(2);
    ball.Self().Show();
    Frames(2);
    // The zone over a sleeping ball: nothing in the step would find it.
    zone.Hide();
    Frames(2);
    zone.Show();
    Advance(1);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"Entered ball", "Entered ball", "Entered ball"}));
}

/// Destroys the trigger it enters, and hides itself.
class Wrecker : public Component {
public:
    void TriggerEntered(const Contact& contact) override {
        contact.other->Destroy();
        Self().Hide();
    }
};

/// Hides whatever enters its object's trigger, but a wrecker.
class Trap : public Component {
public:
    void TriggerEntered(const Contact& contact) override {
        if (!contact.other->Get<Wrecker>()) contact.other->Hide();
    }
};

TEST_F(PhysicsContactTest, HandlersMayHideOrDestroyEitherSide) {
    Object& trap = Box("trap", {0, 0, 0}, {8, 1, 1}, true);
    trap.Add<Trap>();
    std::vector<ContactLog*> logs;
    for (float x : {-3.f, -1.f, 1.f, 3.f}) {
        Rigidbody& ball = Ball("ball", {x, 1.6f, 0});
        logs.push_back(&ball.Self().Add<ContactLog>());
        if (x == 1) ball.Self().Add<Wrecker>();
    }
    Advance(1);
    EXPECT_FALSE(Scenes::Find("trap"));
    for (ContactLog* log : logs) {
        EXPECT_FALSE(log->Self().IsActive());
        EXPECT_LE(log->Count("Entered trap"), 1);
        EXPECT_EQ(log->Count("Exited trap"), 0);
    }
}

TEST_F(PhysicsContactTest, FastBallsNeitherTunnelNorSkipTriggers) {
    for (float start : {0.f, 0.37f, 0.81f, 1.23f}) {
        Object& wall = Box("wall", {10, 0, 0}, {0.3f, 4, 4});
        auto& thin = Box("thin", {5, 0, 0}, {0.05f, 4, 4}, true).Add<ContactLog>();
        Rigidbody& ball = Ball("ball", {start, 0, 0}, 0.2f);
        ball.SetUseGravity(false);
        ball.SetVelocity({80, 0, 0});
        Advance(0.5f);
        EXPECT_LT(ball.Position().x, 10) << start;
        ASSERT_GE(thin.heard.size(), 2u);
        EXPECT_EQ(thin.heard[0], "Entered ball") << start;
        EXPECT_EQ(thin.heard[1], "Exited ball") << start;
        for (Object* object : {&wall, &thin.Self(), &ball.Self()}) object->Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsContactTest, AFastSmallBodyStandingOnItsFootSlidesAndFlies) {
    // Its origin is at its foot on the floor, as a street cone's is; its box stands above that.
    struct Push {
        Vec3 velocity;
        Vec3 atLeast;  // m from where it stood, on the axes that the push drives
    };
    Floor();
    for (const Push& push : {Push{{12, 0, 0}, {1.5f, 0, 0}}, Push{{5, 9, 0}, {0.6f, 1, 0}}}) {
        Object& cone = NewObject("cone");
        Box("solid", {0, 0.3f, 0}, {0.3f, 0.6f, 0.3f}).SetParent(cone);
        Rigidbody& body = cone.Add<Rigidbody>();
        Frames(2);
        body.SetVelocity(push.velocity);
        Advance(0.15f);
        EXPECT_GT(cone.Position().x, push.atLeast.x) << push.velocity.y;
        EXPECT_GT(cone.Position().y, push.atLeast.y) << push.velocity.y;
        cone.Destroy();
    }
}

TEST_F(PhysicsContactTest, AFastBodyKeepsGoingWithARiderSeatedInIt) {
    // The rider's box fills the middle of the body that carries it, and the two ignore each other.
    Floor();
    Object& bike = NewObject("bike", {{0, 0.6f, 0}, {}});
    auto& frame = bike.Add<BoxCollider>();
    frame.SetSize({0.4f, 1, 1.8f});
    Rigidbody& body = bike.Add<Rigidbody>();
    body.SetMass(200);
    Object& rider = Box("rider", {0, 0.8f, 0}, {0.4f, 1.6f, 0.4f});
    rider.SetParent(bike);
    rider.Add<Rigidbody>().SetKinematic(true);
    Physics::IgnoreCollision(frame, *rider.Get<BoxCollider>());
    Frames(2);
    body.SetVelocity({0, 0, 25});
    Advance(0.2f);
    EXPECT_GT(bike.Position().z, 3.5f);
}

TEST_F(PhysicsContactTest, LayersThatDoNotMeetAndIgnoredPairsPassThrough) {
    Object& floor = Floor();
    Rigidbody& ghost = Ball("ghost", {0, 2, 0});
    ghost.Self().SetLayer(3);
    Physics::SetLayersCollide(3, 0, false);
    Rigidbody& ignored = Ball("ignored", {3, 2, 0});
    Physics::IgnoreCollision(*ignored.Self().Get<SphereCollider>(), *floor.Get<MeshCollider>());
    Rigidbody& solid = Ball("solid", {-3, 2, 0});
    Advance(2);
    EXPECT_LT(ghost.Position().y, -5);
    EXPECT_LT(ignored.Position().y, -5);
    EXPECT_NEAR(solid.Position().y, 0.5f, 0.02f);
    EXPECT_FALSE(Physics::LayersCollide(0, 3));
    EXPECT_TRUE(Physics::LayersCollide(3, 3));
}

TEST_F(PhysicsContactTest, TriggersRidingABodyHearTheFloorMeshTheyDipInto) {
    // A kinematic body with a box and a ball trigger below it goes down through a floor of triangles and back up.
    Object& floor = Floor();
    auto& floorLog = floor.Add<ContactLog>();
    // A second floor in the same place that the triggers ignore, which would be heard as a second "floor".
    Object& ignoredFloor = Floor();
    Object& car = NewObject("car", {{0, 3, 0}, {}});
    car.Add<SphereCollider>().SetRadius(0.5f);
    auto& body = car.Add<Rigidbody>();
    body.SetKinematic(true);
    Object& sensor = car.AddChild("sensor", {0, -1, 0});
    auto& box = sensor.Add<BoxCollider>();
    box.SetSize({2, 0.5f, 4});
    box.SetTrigger(true);
    auto& sensorLog = sensor.Add<ContactLog>();
    Object& probe = car.AddChild("probe", {3, -1, 0});
    auto& ball = probe.Add<SphereCollider>();
    ball.SetRadius(0.3f);
    ball.SetTrigger(true);
    auto& probeLog = probe.Add<ContactLog>();
    Physics::IgnoreCollision(box, *ignoredFloor.Get<MeshCollider>());
    Physics::IgnoreCollision(ball, *ignoredFloor.Get<MeshCollider>());
    // Down 0.05 m a step: the box's bottom meets the floor at y = 2.25 below the start, the ball's at 2.3.
    const auto move = [&](float step, int steps) {
        for (int i = 0; i < steps; ++i) {
            body.MovePosition(body.Position() + Vec3{0, step, 0});
            Frames(1);
        }
    };
    move(-0.05f, 40);
    EXPECT_EQ(sensorLog.heard, std::vector<std::string>{"Entered floor"});
    EXPECT_EQ(probeLog.heard, std::vector<std::string>{"Entered floor"});
    ASSERT_EQ(sensorLog.contacts.size(), 1u);
    EXPECT_NEAR(sensorLog.contacts.front().point.y, 0, 0.3f);
    EXPECT_LE(std::abs(sensorLog.contacts.front().point.z), 2.1f);
    EXPECT_EQ(floorLog.Count("Entered sensor"), 1);
    EXPECT_EQ(floorLog.Count("Entered probe"), 1);
    move(0.05f, 40);
    EXPECT_EQ(sensorLog.heard, (std::vector<std::string>{"Entered floor", "Exited floor"}));
    EXPECT_EQ(probeLog.heard, (std::vector<std::string>{"Entered floor", "Exited floor"}));
    EXPECT_EQ(floorLog.Count("Exited sensor"), 1);
}

}  // namespace
}  // namespace kestrun
