#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/navigation/navigation_system.h"
#include "navigation_world.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

class NavigationAgentTest : public EngineTest {
protected:
    NavigationAgentTest() { SystemOf<NavigationSystem>().Use(Square()); }

    NavAgent& Walker(Vec3 at, const std::function<void(NavAgent&)>& setUp = {}) {
        return Spawn<NavAgent>(setUp, {at, {}});
    }

    /// A car's box, its length along z, standing on the ground at `at`.
    NavObstacle& Car(Vec3 at) {
        return Spawn<NavObstacle>([](NavObstacle& car) { car.size = carSize; }, {at + axis::up * (carSize.y / 2), {}});
    }

    /// Walks an agent from `from` to `to` and tells how close its middle came to the car's side, in m: negative
    /// once it stood in the car.
    float Pass(Vec3 from, Vec3 to, const NavObstacle& car, const std::function<void()>& eachFrame = {}) {
        NavAgent& agent = Walker(from);
        EXPECT_TRUE(agent.SetDestination(to));
        float closest = 100;
        const bool arrived = AdvanceUntil(
            [&] {
                if (eachFrame) eachFrame();
                const Vec3 offset = glm::abs(car.Self().PointToLocal(agent.Self().Position()));
                const float gap = std::max(offset.x - carSize.x / 2, offset.z - carSize.z / 2);
                closest = std::min(closest, gap);
                return agent.HasArrived();
            },
            20);
        EXPECT_TRUE(arrived) << "stuck " << agent.RemainingDistance() << " m short";
        agent.Self().Destroy();
        return closest;
    }

    static constexpr Vec3 carSize{1.8f, 1.4f, 4.2f};

    static std::shared_ptr<NavMesh> Square() {
        static const std::shared_ptr<NavMesh> baked = NavMesh::Bake(TownSquare());
        return baked;
    }
};

TEST_F(NavigationAgentTest, AnAgentWalksRoundTheBuildingAndStopsAtItsDestination) {
    NavAgent& agent = Walker({-10, 0, 0});
    ASSERT_TRUE(agent.IsOnMesh());
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    bool inside = false;
    const bool arrived = AdvanceUntil(
        [&] {
            const Vec3 at = agent.Self().Position();
            inside = inside || (std::abs(at.x) < building.max.x && std::abs(at.z) < building.max.z);
            return agent.HasArrived() && Length(agent.Velocity()) < 0.1f;
        },
        20);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(inside);
    EXPECT_THAT(agent.Self().Position(), IsNear({10, 0, 0}, 0.2f));
    // The last leg runs from a far corner, (5.5, ±5.5), to (10, 0): atan(5.5 / 4.5) off east.
    EXPECT_NEAR(std::abs(DeltaAngle(90, agent.Self().Yaw())), 50.7f, 8);
}

TEST_F(NavigationAgentTest, StoppingDistanceStopAndResume) {
    NavAgent& agent = Walker({-20, 0, -20}, [](NavAgent& a) { a.stoppingDistance = 2; });
    ASSERT_TRUE(agent.SetDestination({-20, 0, 0}));
    EXPECT_NEAR(agent.RemainingDistance(), 20, 0.5f);
    Advance(1);
    agent.Stop();
    Advance(2);  // it slows within a second at 8 m/s²
    const Vec3 stopped = agent.Self().Position();
    Advance(1);
    EXPECT_THAT(agent.Self().Position(), IsNear(stopped, 0.01f));
    EXPECT_TRUE(agent.IsStopped());
    agent.Resume();
    ASSERT_TRUE(AdvanceUntil([&] { return agent.HasArrived() && Length(agent.Velocity()) < 0.05f; }, 15));
    // It brakes at 2 m short, from 3.5 m/s at 8 m/s², over 3.5² / (2 * 8) = 0.77 m.
    EXPECT_NEAR(agent.Self().Position().z, -1.23f, 0.1f);
}

TEST_F(NavigationAgentTest, AgentsPassEachOtherWithoutTouching) {
    NavAgent& east = Walker({-12, 0, 10});
    NavAgent& west = Walker({12, 0, 10});
    ASSERT_TRUE(east.SetDestination({12, 0, 10}));
    ASSERT_TRUE(west.SetDestination({-12, 0, 10}));
    float closest = 100;
    AdvanceUntil(
        [&] {
            closest = std::min(closest, Distance(east.Self().Position(), west.Self().Position()));
            return east.HasArrived() && west.HasArrived();
        },
        20);
    EXPECT_TRUE(east.HasArrived() && west.HasArrived());
    EXPECT_GT(closest, 0.8f);  // two radii of 0.5 m, less the slack that avoidance allows
}

TEST_F(NavigationAgentTest, AMotorOfTheGameCanMoveTheBodyItself) {
    NavAgent& agent = Walker({-10, 0, 10}, [](NavAgent& a) { a.movesObject = false; });
    ASSERT_TRUE(agent.SetDestination({10, 0, 10}));
    Advance(1);
    EXPECT_THAT(agent.Self().Position(), IsNear({-10, 0, 10}));
    EXPECT_NEAR(agent.DesiredVelocity().x, 3.5f, 0.1f);
    agent.Self().SetPosition({-5, 0, 10});  // the game's own motor moved it
    Frames(1);
    EXPECT_NEAR(agent.RemainingDistance(), 15, 0.5f);
}

TEST_F(NavigationAgentTest, BadInputIsRefusedWithoutHarmingTheCrowd) {
    NavAgent& lost = Walker({0, 0, 100});
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("off the navigation mesh")));
    EXPECT_FALSE(lost.IsOnMesh());
    EXPECT_FALSE(lost.SetDestination({10, 0, 10}));
    EXPECT_FALSE(lost.Warp({0, 0, 0}));  // inside the building

    NavAgent& agent = Walker({-10, 0, 10});
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("not finite")));
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));  // no place to stand
    EXPECT_FALSE(agent.HasDestination());
    NavAgent& broken = Walker({-10, 0, 12});
    ASSERT_TRUE(broken.SetDestination({10, 0, 12}));
    broken.speed = NAN;
    broken.radius = -1;
    ASSERT_TRUE(agent.SetDestination({10, 0, 10}));
    EXPECT_TRUE(AdvanceUntil([&] { return agent.HasArrived(); }, 15));
    EXPECT_TRUE(IsFinite(broken.Self().Position()) && IsFinite(broken.Velocity()));

    ASSERT_TRUE(lost.Warp({-10, 0, -10}));
    EXPECT_TRUE(lost.IsOnMesh());
    EXPECT_THAT(lost.Self().Position(), IsNear({-10, 0, -10}));
}

TEST_F(NavigationAgentTest, WalkersGoRoundAnObstacleAcrossTheirWay) {
    NavObstacle& car = Car({0, 0, 15});
    Frames(1);
    EXPECT_TRUE(car.IsOnMesh());
    // Straight across, past its end at an angle, and to a spot close by its far side.
    EXPECT_GT(Pass({-10, 0, 15}, {10, 0, 15}, car), 0.5f);
    EXPECT_GT(Pass({-10, 0, 12}, {10, 0, 19}, car), 0.5f);
    EXPECT_GT(Pass({-10, 0, 15}, {1.6f, 0, 16}, car), 0.5f);
    car.Self().SetRotation(YawRotation(90));
    EXPECT_GT(Pass({0, 0, 8}, {0, 0, 22}, car), 0.5f);
    car.SetEnabled(false);
    EXPECT_LT(Pass({-10, 0, 15}, {10, 0, 15}, car), 0);
    // Switched off while a walker goes round it: the walker goes straight on.
    car.Self().SetRotation({});
    car.SetEnabled(true);
    int frames = 0;
    EXPECT_LT(Pass({-10, 0, 15}, {10, 0, 15}, car, [&] { car.SetEnabled(++frames < 90); }), 0);
}

TEST_F(NavigationAgentTest, AWalkerSentIntoAnObstacleStopsBesideItsNearestSide) {
    NavObstacle& car = Car({0, 0, 15});
    Frames(1);
    // To the driver's seat, left of the car's middle: from that side, from the far side and from behind.
    const Vec3 seat{-0.4f, 0, 15.3f};
    for (const Vec3& from : {Vec3{-10, 0, 15}, Vec3{10, 0, 17}, Vec3{0, 0, 5}}) {
        const float closest = Pass(from, seat, car);
        EXPECT_GT(closest, 0.2f) << "never in the car";
        EXPECT_LT(closest, 1.f) << "but right beside it";
    }
}

TEST_F(NavigationAgentTest, AnObstacleStandsWhereverItsObjectIsOnTheMesh) {
    NavObstacle& car = Car({0, 0, 100});
    Frames(1);
    EXPECT_FALSE(car.IsOnMesh());
    car.Self().SetPosition({0, 0.7f, 0});  // in the building
    Frames(1);
    EXPECT_FALSE(car.IsOnMesh());
    // Driven into the way of a walker.
    car.Self().SetPosition({0, 0.7f, 25});
    Frames(1);
    EXPECT_TRUE(car.IsOnMesh());
    EXPECT_GT(Pass({-10, 0, 15}, {10, 0, 15}, car,
                   [&] {
                       const Vec3 at = car.Self().Position();
                       if (at.z > 15) car.Self().SetPosition({0, at.y, std::max(at.z - 0.1f, 15.f)});
                   }),
              0.5f);
    // A new mesh, and none, leave it standing wherever the mesh is.
    auto& navigation = SystemOf<NavigationSystem>();
    navigation.Use(nullptr);
    EXPECT_FALSE(car.IsOnMesh());
    navigation.Use(Square());
    EXPECT_TRUE(car.IsOnMesh());
    car.Self().SetPosition({0, 0.7f, 100});
    Frames(1);
    EXPECT_FALSE(car.IsOnMesh());
}

}  // namespace
}  // namespace kestrun
