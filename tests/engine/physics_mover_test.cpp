#include "engine/physics/capsule_mover.h"
#include "engine/time/time.h"
#include "physics_fixture.h"

namespace kestrun {
namespace {

/// Moves its capsule each step by a set velocity, and down: gently on the ground, faster in the air.
class Walker : public Component {
public:
    Vec3 velocity;
    bool falls = true;
    uint8_t blocked = 0;

    void PhysicsTick() override {
        auto& mover = *Self().Get<CapsuleMover>();
        const float fall = falls ? (mover.IsGrounded() ? -0.5f : -5.f) : 0;  // m/s
        blocked = mover.Move((velocity + Vec3{0, fall, 0}) * Time::Delta());
    }
};

class PhysicsMoverTest : public PhysicsTest {
protected:
    /// A capsule 2 m tall and 0.5 m in radius, its foot at the object's origin.
    CapsuleMover& Mover(Vec3 foot, Vec3 velocity = {}) {
        Object& hero = NewObject("mover", {foot, {}});
        auto& mover = hero.Add<CapsuleMover>();
        mover.SetCenter({0, 1, 0});
        hero.Add<Walker>().velocity = velocity;
        return mover;
    }

    Object& Ramp(float degrees, float z) {
        Object& ramp = Box("ramp", {0, 0, z}, {4, 0.2f, 20});
        ramp.SetRotation(Euler(-degrees, 0, 0));
        return ramp;
    }
};

TEST_F(PhysicsMoverTest, SlidesAlongWallsAndStandsOnTheGround) {
    Floor();
    Box("wall", {2, 1, 0}, {0.3f, 2, 40});
    CapsuleMover& mover = Mover({0, 0.01f, 0}, {2, 0, 4});
    Advance(2);
    EXPECT_NEAR(mover.Self().Position().x, 2 - 0.15f - 0.5f - mover.skinWidth, 0.02f);
    EXPECT_NEAR(mover.Self().Position().z, 8, 0.3f);
    EXPECT_NEAR(mover.Self().Position().y, 0, 0.03f);
    EXPECT_TRUE(mover.IsGrounded());
    EXPECT_TRUE(mover.Self().Get<Walker>()->blocked & CapsuleMover::sides);
    EXPECT_EQ(mover.Ground()->Self().Name(), "floor");
}

TEST_F(PhysicsMoverTest, KeepsOutOfAWallItRunsAlongAtAGlanceAtAnyFrameRate) {
    // Short steps into the wall at a slant each begin touching it; none may take the capsule in.
    for (const double rate : {30.0, 144.0, 240.0}) {
        framesPerSecond = rate;
        Restart();
        Floor(100);
        Box("wall", {2, 1, 0}, {0.3f, 2, 80});
        CapsuleMover& mover = Mover({2 - 0.15f - 0.5f - 0.05f, 0.01f, -30}, {0.3f, 0, 20});
        Advance(2.5f);
        EXPECT_NEAR(mover.Self().Position().x, 2 - 0.15f - 0.5f - mover.skinWidth, 0.02f) << rate;
        EXPECT_GT(mover.Self().Position().z, 15) << rate;
    }
}

TEST_F(PhysicsMoverTest, WalksUpSlopesWithinItsLimitAndStepsOntoLowLedges) {
    struct Case {
        const char* what;
        float slope;  // degrees of a ramp ahead, or 0 for none
        float ledge;  // m of a box ahead, or 0 for none
        bool climbs;
    };
    const Case cases[] = {{"gentle ramp", 30, 0, true},
                          {"steep ramp", 60, 0, false},
                          {"low ledge", 0, 0.25f, true},
                          {"high ledge", 0, 0.6f, false}};
    for (const Case& test : cases) {
        Object& floor = Floor();
        Object& obstacle =
            test.slope > 0 ? Ramp(test.slope, 12) : Box("ledge", {0, test.ledge / 2, 12}, {4, test.ledge, 20});
        CapsuleMover& mover = Mover({0, 0.01f, 0}, {0, 0, 4});
        Advance(3);
        const float height = mover.Self().Position().y;
        EXPECT_EQ(height > 0.2f, test.climbs) << test.what << " reached " << height;
        for (Object* object : {&floor, &obstacle, &mover.Self()}) object->Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsMoverTest, ClimbsAStepItStandsAgainstHoweverShortEachMoveIs) {
    // A move that barely reaches past the capsule's front lands its round foot on the step's edge.
    struct Case {
        float speed;  // m/s
        double framesPerSecond;
    };
    const Case cases[] = {{0.2f, 60}, {1, 60}, {6, 60}, {6, 144}, {12, 30}};
    for (const Case& test : cases) {
        framesPerSecond = test.framesPerSecond;
        Restart();
        Floor();
        const float face = 3;
        Box("step", {0, 0.125f, face + 5}, {4, 0.25f, 10});
        Box("wall", {0, 1, face + 6}, {4, 2, 0.4f});
        CapsuleMover& mover = Mover({0, 0.01f, face - 0.5f - 0.05f}, {0, 0, test.speed});
        Advance(0.5f + 7 / test.speed);
        const Vec3 feet = mover.Self().Position();
        EXPECT_NEAR(feet.y, 0.25f, 0.03f) << test.speed << " m/s at " << test.framesPerSecond;
        EXPECT_TRUE(mover.IsGrounded()) << test.speed << " m/s at " << test.framesPerSecond;
        EXPECT_NEAR(feet.z, face + 5.8f - 0.5f - mover.skinWidth, 0.03f) << "stops at the wall";
    }
}

TEST_F(PhysicsMoverTest, LandedAgainstAKerbItStandsOnTheStreetAndStepsUp) {
    // Come down beside a kerb, its round foot rests on the kerb's edge as well as on the street; walking into the kerb
    // straight or at a slant along it takes it up.
    const float kerb = 0.15f, face = 3;
    for (const Vec3& walk : {Vec3{0, 0, 1}, Vec3{3, 0, 0.5f}}) {
        Restart();
        // The street and its kerb in one mesh, as the city's chunks are.
        auto mesh = std::make_shared<TriangleMesh>();
        mesh->vertices = {{-20, 0, -20},     {-20, 0, face},   {20, 0, face},   {20, 0, -20},
                          {-20, kerb, face}, {20, kerb, face}, {-20, kerb, 20}, {20, kerb, 20}};
        mesh->indices = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2, 4, 6, 7, 4, 7, 5};
        NewObject("street").Add<MeshCollider>().SetMesh(mesh);
        // A walker's slim capsule, its foot a skin above the street and the kerb's edge a little nearer below its
        // round side: too high on the foot to stand on.
        const float radius = 0.35f, foot = 0.02f, edgeBelow = 0.005f;
        const float centreOverEdge = radius + foot - kerb - edgeBelow;
        const float across = std::sqrt(radius * radius - centreOverEdge * centreOverEdge);
        CapsuleMover& mover = Mover({0, foot, face - across}, walk);
        mover.SetRadius(radius);
        Frames(2);
        EXPECT_TRUE(mover.IsGrounded()) << walk.x;
        Advance(1);
        EXPECT_NEAR(mover.Self().Position().y, kerb, 0.03f) << walk.x;
        EXPECT_TRUE(mover.IsGrounded()) << walk.x;
    }
}

TEST_F(PhysicsMoverTest, KnowsItsGroundAndHowFarBelowItLies) {
    Floor();
    CapsuleMover& mover = Mover({0, 3, 0});
    mover.Self().Get<Walker>()->falls = false;
    Frames(2);
    EXPECT_FALSE(mover.IsGrounded());
    EXPECT_NEAR(mover.GroundDistance(), 3, 0.01f);
    EXPECT_EQ(mover.GroundDistance(1), std::numeric_limits<float>::infinity());
    mover.Self().Get<Walker>()->falls = true;
    Advance(2);
    EXPECT_TRUE(mover.IsGrounded());
    EXPECT_THAT(mover.GroundNormal(), IsNear(axis::up));
}

TEST_F(PhysicsMoverTest, StandsOnWhatItIsPlacedExactlyOn) {
    // A foot that starts touching the top, as a spawn point on it puts it, stands there rather than dropping through.
    struct Case {
        const char* what;
        float top;  // m of the surface under the foot
        bool floor;
    };
    const Case cases[] = {{"box", 0.8f, false}, {"floor", 0, true}};
    for (const Case& test : cases) {
        Object& under = test.floor ? Floor() : Box("crate", {0, test.top / 2, 0}, {2, test.top, 2});
        CapsuleMover& mover = Mover({0, test.top, 0}, {0.2f, 0, 0});
        Advance(1);
        EXPECT_NEAR(mover.Self().Position().y, test.top, 0.03f) << test.what;
        EXPECT_TRUE(mover.IsGrounded()) << test.what;
        for (Object* object : {&under, &mover.Self()}) object->Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsMoverTest, RidesAKinematicPlatform) {
    Rigidbody& platform = Ball("platform", {0, -0.5f, 0});
    platform.Self().Get<SphereCollider>()->Remove();
    platform.Self().Add<BoxCollider>().SetSize({4, 1, 4});
    platform.SetKinematic(true);
    CapsuleMover& mover = Mover({0, 0.01f, 0});
    Advance(0.5f);
    ASSERT_TRUE(mover.IsGrounded());
    for (int i = 0; i < 50; ++i) {
        platform.MovePosition(platform.Position() + Vec3{0.02f, 0, 0.01f});
        Frames(1);
    }
    EXPECT_NEAR(mover.Self().Position().x, 1, 0.05f);
    EXPECT_NEAR(mover.Self().Position().z, 0.5f, 0.05f);
    EXPECT_NEAR(mover.Self().Position().y, 0, 0.03f);
}

TEST_F(PhysicsMoverTest, ItsTouchesAreHeardOnceOnBothSides) {
    Floor();
    auto& box = Box("crate", {0, 1, 3}, Vec3{2}).Add<ContactLog>();
    CapsuleMover& mover = Mover({0, 0.01f, 0}, {0, 0, 3});
    auto& heard = mover.Self().Add<ContactLog>();
    Advance(2);
    EXPECT_EQ(box.heard, std::vector<std::string>{"Collided mover"});
    EXPECT_EQ(heard.Count("Collided crate"), 1);
    EXPECT_THAT(heard.contacts.back().normal, IsNear(axis::back, 0.01f));
}

TEST_F(PhysicsMoverTest, AtFortyMetresASecondItHearsThinTriggersAndStopsAtThinWalls) {
    for (float start : {0.f, 0.29f, 0.53f}) {
        Object& wall = Box("wall", {0, 1, 20}, {4, 4, 0.3f});
        auto& thin = Box("thin", {0, 1, 10}, {4, 4, 0.05f}, true).Add<ContactLog>();
        CapsuleMover& mover = Mover({0, 0, start}, {0, 0, 40});
        mover.Self().Get<Walker>()->falls = false;
        Advance(1);
        EXPECT_NEAR(mover.Self().Position().z, 20 - 0.15f - 0.5f - mover.skinWidth, 0.02f) << start;
        EXPECT_EQ(thin.heard, (std::vector<std::string>{"Entered mover", "Exited mover"})) << start;
        for (Object* object : {&wall, &thin.Self(), &mover.Self()}) object->Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsMoverTest, StopsACarAtTwentyMetresASecondDead) {
    CapsuleMover& mover = Mover({0, 0, 0});
    mover.Self().Get<Walker>()->falls = false;
    Object& car = Box("car", {0, 1, -6}, {1.8f, 1, 4.2f});
    auto& body = car.Add<Rigidbody>();
    body.SetMass(1200);
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 20});
    Advance(0.5f);
    EXPECT_LT(std::abs(body.Velocity().z), 1);
    EXPECT_THAT(mover.Self().Position(), IsNear({0, 0, 0}));
}

TEST_F(PhysicsMoverTest, GrownBackFromABallAtTheChestItStandsOnTheFloorItSkimmed) {
    // A sprinting flyer is a ball at its chest with its feet hanging under it; growing back to its full height must
    // bring the feet up onto the floor, wherever the object's origin was, and leave it be in the open.
    struct Case {
        const char* what;
        Vec3 from;      // the object's origin
        Vec3 velocity;  // m/s
        bool landed;
    };
    const Case cases[] = {{"dived onto the floor", {0, 10, 0}, {-10, -17, 14}, true},
                          {"in a flat run along it", {0, -0.6f, 0}, {0, 0, 17}, true},
                          {"high above it", {0, 12, 0}, {-10, -2, 14}, false}};
    for (const Case& test : cases) {
        framesPerSecond = 60;
        Restart();
        Floor();
        CapsuleMover& mover = Mover(test.from, test.velocity);
        Walker& walker = *mover.Self().Get<Walker>();
        walker.falls = false;
        mover.Resize(0.7f, {0, 1.1f, 0});
        mover.SetRadius(0.35f);
        Advance(1);
        walker.velocity = {};
        const float before = mover.Self().Position().y;
        if (test.landed) {
            EXPECT_LT(before, -0.5f) << test.what << ": the feet hang under the ball";
        }
        mover.Resize(2, {0, 1, 0});
        EXPECT_NEAR(mover.Self().Position().y, test.landed ? mover.skinWidth : before, 0.01f) << test.what;
        EXPECT_EQ(mover.IsGrounded(), test.landed) << test.what;
        walker.falls = true;
        Advance(0.5f);
        EXPECT_GT(mover.Self().Position().y, -0.01f) << test.what << ": nothing lets it through afterwards";
    }
}

}  // namespace
}  // namespace kestrun
