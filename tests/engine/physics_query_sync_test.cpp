/*
 * Checks that queries made between frames see objects where they have just been put, and that
 * making them leaves the simulation exactly as it was. One test plays the same scene twice, with
 * and without a ray cast each frame, and compares where every ball ends. The other moves objects
 * and queries at once, with no frame in between.
 */
#include <functional>

#include "engine/physics/queries.h"
#include "physics_fixture.h"

namespace kestrun {
namespace {

class PhysicsQuerySyncTest : public PhysicsTest {
protected:
    /// Where the balls are after walls have walked through their heap, with a ray cast between frames or none.
    std::vector<Vec3> Run(bool query) {
        // Both runs need the same fresh world, or a difference could come from what the first one
        // left behind.
        Restart();
        Floor();
        std::vector<Rigidbody*> balls;
        for (int i = 0; i < 24; ++i) {
            // Neighbours lie 0.3 m apart but are 1 m across, so the balls start overlapped and
            // shove each other. In such a heap a tiny difference early on tends to grow until it
            // shows.
            balls.push_back(&Ball("ball" + std::to_string(i), {0.3f * (i % 5), 0.5f + 1.1f * (i / 5), 0.4f * (i % 3)}));
        }
        std::vector<Object*> walls;
        for (int i = 0; i < 3; ++i) {
            Object& wall = Box("wall" + std::to_string(i), {-4.f - i, 1, 2.f * i - 2}, {0.4f, 2, 1.5f});
            wall.Add<Rigidbody>().SetKinematic(true);
            walls.push_back(&wall);
        }
        for (int frame = 0; frame < 150; ++frame) {
            for (Object* wall : walls) wall->SetPosition(wall->Position() + Vec3{0.06f, 0, 0});
            // Cast after the walls are moved and before the step, so the query meets poses that no
            // step has taken in yet. Its result is not needed.
            if (query) Raycast({0, 10, 0}, -axis::up, 20);
            Frames(1);
        }
        std::vector<Vec3> at;
        for (Rigidbody* ball : balls) at.push_back(ball->Position());
        return at;
    }
};

TEST_F(PhysicsQuerySyncTest, AQueryBetweenFramesChangesNothingThatFollows) {
    const std::vector<Vec3> without = Run(false);
    const std::vector<Vec3> with = Run(true);
    for (size_t i = 0; i < with.size(); ++i) {
        // Compared exactly, since a tolerance would hide a small influence of the query.
        EXPECT_EQ(with[i].x, without[i].x) << i;
        EXPECT_EQ(with[i].y, without[i].y) << i;
        EXPECT_EQ(with[i].z, without[i].z) << i;
    }
}

/// What moved since the last step is found where it now stands, by each kind of query, and not where it was.
TEST_F(PhysicsQuerySyncTest, AQueryFindsWhatMovedSinceTheStepWhereItNowStands) {
    Object& still = Box("still", {0, 1, 0}, {1, 1, 1});
    Object& carried = Box("carried", {3, 1, 0}, {1, 1, 1});
    carried.Add<Rigidbody>().SetKinematic(true);
    Object& rider = carried.AddChild("rider", {2, 0, 0});
    auto& sensor = rider.Add<SphereCollider>();
    sensor.SetRadius(0.3f);
    sensor.SetTrigger(true);
    Frames(1);
    still.SetPosition({0, 1, 10});
    // Only the parent is moved; the rider, 2 m along x from it, goes from (5, 1, 0) to (5, 1, 10)
    // with it.
    carried.SetPosition({3, 1, 10});
    const auto rayFinds = [](Vec3 at, const Collider& collider) {
        const auto hit = Raycast(at + Vec3{0, 5, 0}, -axis::up, 10, everyLayer, Triggers::Include);
        return hit && hit->collider.Get() == &collider;
    };
    const auto sphereFinds = [](Vec3 at, const Collider& collider) {
        const auto hit = SphereCast(at + Vec3{0, 5, 0}, 0.1f, -axis::up, 10, everyLayer, Triggers::Include);
        return hit && hit->collider.Get() == &collider;
    };
    const auto overlapFinds = [](Vec3 at, const Collider& collider) {
        const std::vector<Ref<Collider>> found = OverlapSphere(at, 0.2f, everyLayer, Triggers::Include);
        // Exactly one, so a collider listed twice fails as well as one that is missed.
        return std::ranges::count_if(found, [&](const Ref<Collider>& each) { return each.Get() == &collider; }) == 1;
    };
    struct Case {
        const char* name;
        const Collider& collider;
        Vec3 was, now;
    };
    const Case cases[] = {{"static box", *still.Get<BoxCollider>(), {0, 1, 0}, {0, 1, 10}},
                          {"kinematic body", *carried.Get<BoxCollider>(), {3, 0.6f, 0}, {3, 0.6f, 10}},
                          {"trigger riding it", sensor, {5, 1, 0}, {5, 1, 10}}};
    for (const Case& test : cases) {
        using Finds = std::function<bool(Vec3, const Collider&)>;
        // The three lambdas have different types, so each is wrapped in the same function type to
        // share one loop.
        for (const Finds& finds : {Finds(rayFinds), Finds(sphereFinds), Finds(overlapFinds)}) {
            EXPECT_TRUE(finds(test.now, test.collider)) << test.name;
            EXPECT_FALSE(finds(test.was, test.collider)) << test.name;
        }
    }
}

}  // namespace
}  // namespace kestrun
