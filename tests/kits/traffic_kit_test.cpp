/*
 * Tests traffic on lanes made of points that cars reserve ahead of themselves, first on the lane
 * manager alone and then with driving cars. The tests with cars build the ring first, since a car
 * is placed by reserving points on a lane that has been prepared. They then run the world and look
 * at positions, speeds and reservations. The fixture owns the manager's reference and lists the
 * cars made, which the distance check goes through.
 */
#include <deque>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "kits/traffic/simple_car.h"
#include "kits/traffic/traffic_ai.h"
#include "support/engine_test.h"

namespace kestrun::traffic {
namespace {

class TrafficKitTest : public EngineTest {
protected:
    TrafficKitTest() { framesPerSecond = 50; }

    /// A square ring of 100 m sides, anticlockwise seen from above, its corners turns through junctions 0 to 3.
    void Ring() {
        const Vec3 corners[] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
        // Each side adds its straight and then its turn, so straights have even lane numbers and
        // turns odd ones. Side 0 runs from x = 8 to x = 92, and its turn goes through (98, 0, 2)
        // to (100, 0, 8).
        for (int side = 0; side < 4; ++side) {
            const Vec3 a = corners[side], b = corners[(side + 1) % 4], c = corners[(side + 2) % 4];
            const Vec3 along = Normalized(b - a), next = Normalized(c - b);
            manager->AddLane({a + along * 8.f, b - along * 8.f}, 14);
            manager->AddLane({b - along * 8.f, b + (next - along) * 2.f, b + next * 8.f}, 7, side);
        }
        // Joins the eight lanes in a circle, lane 7 leading back to lane 0, before Prepare is
        // called.
        for (int lane = 0; lane < 8; ++lane) manager->lanes[lane].next = {(lane + 1) % 8};
        manager->Prepare();
    }

    TSTrafficAI& Car(int lane, int point) {
        Object& root = NewObject("car");
        // Kept inactive until its parts are added and the driver knows its lanes.
        root.SetActive(false);
        root.AddChild("Shell").Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
        root.Add<Rigidbody>().SetKinematic(true);
        auto& ai = root.Add<TSTrafficAI>();
        root.Add<TSSimpleCar>();
        ai.lanes = &*manager;
        ai.initialized = true;
        root.Show();
        std::deque<PointRef> taken;
        // The points are taken under the car's own id before it drives, and the same points are
        // then handed to the driver as its way ahead.
        EXPECT_TRUE(manager->ReserveLane(lane, ai.Id(), point, ai.CarDepth, taken));
        ai.EnqueueReservedPoints(taken);
        ai.InitializeWaypoints(lane, taken.back().point, taken.back().point - 1, point, false);
        ai.Enable();
        cars.push_back(&ai);
        return ai;
    }

    /// The closest that the middles of two cars come, in m.
    float Closest() const {
        // Stays at this huge value with fewer than two cars, so it never lowers a minimum.
        float closest = 1e9f;
        for (size_t i = 0; i < cars.size(); ++i) {
            for (size_t j = i + 1; j < cars.size(); ++j) {
                closest = std::min(closest, Distance(cars[i]->Self().Position(), cars[j]->Self().Position()));
            }
        }
        return closest;
    }

    Ref<TrafficLaneManager> manager = NewObject("lanes").Add<TrafficLaneManager>();
    std::vector<TSTrafficAI*> cars;
};

TEST_F(TrafficKitTest, ReservationsAreAllOrNothingAndOnlyTheHolderReleases) {
    manager->AddLane({{0, 0, 0}, {50, 0, 0}}, 14);
    manager->Prepare();
    // 50 m at 2.5 m a step is 20 steps, and so 21 points.
    ASSERT_EQ(manager->lanes[0].points.size(), 21u);
    std::deque<PointRef> first, second;
    EXPECT_TRUE(manager->ReserveLane(0, 1, 4, 10, first));
    EXPECT_EQ(first.size(), 5u) << "points 4 to 8, 10 m at 2.5 m";
    EXPECT_FALSE(manager->ReserveLane(0, 2, 0, 12, second)) << "runs into point 4";
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(manager->lanes[0].points[0].IsReserved()) << "what it took on the way is let go";
    // Whole percent, rounded down: 500 / 21 gives 23.
    EXPECT_EQ(manager->lanes[0].TotalOccupation(), 5 * 100 / 21);

    // Car 2 does not hold this point, so its release must leave car 1's reservation in place.
    manager->Release({0, 4}, 2);
    EXPECT_EQ(manager->lanes[0].points[4].ReservationId(), 1);
    for (const PointRef& point : first) manager->Release(point, 1);
    EXPECT_EQ(manager->lanes[0].TotalOccupation(), 0);
}

TEST_F(TrafficKitTest, AJunctionLetsOneLaneThroughAtATimeForAFewCarsAndThenTheOthers) {
    manager->AddLane({{0, 0, 0}, {10, 0, 0}}, 7, 0);
    manager->AddLane({{5, 0, -5}, {5, 0, 5}}, 7, 0);
    manager->Prepare();
    EXPECT_EQ(manager->lanes[0].vehicleTypes, 0u) << "no car is placed in a junction";
    EXPECT_TRUE(manager->EnterJunction(0, 0));
    EXPECT_FALSE(manager->EnterJunction(0, 1)) << "the crossing lane waits";
    // The first car has already entered, so this loop starts at 1 and fills the turn to exactly
    // turnLength cars.
    for (int more = 1; more < TrafficLaneManager::turnLength; ++more) EXPECT_TRUE(manager->EnterJunction(0, 0));
    EXPECT_FALSE(manager->EnterJunction(0, 0)) << "its turn is over";
    // The crossing lane asks again before each car leaves, so it is refused even while just one is
    // still inside.
    for (int left = 0; left < TrafficLaneManager::turnLength; ++left) {
        EXPECT_FALSE(manager->EnterJunction(0, 1));
        manager->LeaveJunction(0);
    }
    EXPECT_TRUE(manager->EnterJunction(0, 1)) << "once it has cleared";
}

TEST_F(TrafficKitTest, CarsKeepTheirLaneAndDistanceAndTakeTurnsAtJunctions) {
    Ring();
    for (int lane = 0; lane < 8; lane += 2) {
        Car(lane, 2);
        Car(lane, 14);
    }
    float closest = 1e9f;
    int crowdedJunction = 0;
    // 6000 frames at 50 a second are the two minutes named below.
    for (int frame = 0; frame < 50 * 120; ++frame) {
        Frames(1);
        closest = std::min(closest, Closest());
        int inJunction[4] = {};
        for (TSTrafficAI* car : cars) {
            const int lane = car->CurrentLane();
            // Lanes outside a junction have a negative number, and the test for it comes first so
            // that it is never used as an index. Each car beyond the first in a junction adds one.
            if (manager->lanes[lane].junction >= 0 && ++inJunction[manager->lanes[lane].junction] > 1)
                ++crowdedJunction;
            const Vec3 at = car->Self().Position();
            // The distance to the nearest side of the square, from within. A turn's middle point,
            // (98, 0, 2), is 2 m from two sides and so still counts as on the ring.
            const bool onRing = std::min({at.x, at.z, 100 - at.x, 100 - at.z}) < 3;  // corners cut by their turns
            ASSERT_TRUE(onRing && at.x > -1 && at.z > -1 && at.x < 101 && at.z < 101) << at.x << ", " << at.z;
        }
    }
    EXPECT_EQ(crowdedJunction, 0);
    EXPECT_GT(closest, cars.front()->CarDepth * 0.6f);
    // Along its points a lap is about 387 m, four straights of 84 m and four turns of some 12.6 m,
    // so every car has to get round more than once.
    for (TSTrafficAI* car : cars) EXPECT_GT(car->Driven(), 400) << "in two minutes";
}

TEST_F(TrafficKitTest, APausedCarStopsAndTheOneBehindWaits) {
    Ring();
    TSTrafficAI& front = Car(0, 12);
    TSTrafficAI& back = Car(0, 2);
    Advance(2);
    front.Pause();
    // Long enough for the car behind to close up and stop as well.
    Advance(4);
    EXPECT_LT(front.Speed(), 0.01f);
    EXPECT_LT(back.Speed(), 0.01f);
    const float gap = Distance(front.Self().Position(), back.Self().Position());
    EXPECT_GT(gap, back.CarDepth * 0.9f);
    front.Resume();
    Advance(3);
    EXPECT_GT(back.Speed(), 3);
    front.Disable();
    EXPECT_FALSE(front.Self().IsActive());
    for (const TrafficPoint& point : manager->lanes[0].points) EXPECT_NE(point.ReservationId(), front.Id());
}

TEST_F(TrafficKitTest, TheSensorStopsACarShortOfWhatStandsInItsLane) {
    Ring();
    TSTrafficAI& car = Car(0, 2);
    car.Self().Get<TSSimpleCar>()->sensorLayers = everyLayer;
    // The crate reserves no points, so the sensor alone can notice it. It is 2 m wide about x =
    // 60, which puts its near face at 59; the limit below is half a car short of that, with 2 m of
    // slack.
    NewObject("crate", {{60, 1, 0}, {}}).Add<BoxCollider>().SetSize(Vec3{2});
    Advance(12);
    EXPECT_LT(car.Speed(), 0.01f);
    EXPECT_GT(car.Self().Position().x, 50);
    EXPECT_LT(car.Self().Position().x, 59 - car.CarDepth / 2 + 2.f);
}

}  // namespace
}  // namespace kestrun::traffic
