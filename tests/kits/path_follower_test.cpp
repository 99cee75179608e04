// Following a path at a speed, once, round and round, and back and forth.
#include "kits/path/follower.h"
#include "support/engine_test.h"

namespace kestrun::path {
namespace {

class PathTest : public EngineTest {
protected:
    /// An L of two 10 m legs, along x and then along z, from wherever its object stands.
    Path& AddPath(const Pose& pose = {}, bool closed = false) {
        Path& path = NewObject("Route", pose).Add<Path>();
        path.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
        if (closed) path.points.push_back({0, 0, 10});
        path.closed = closed;
        return path;
    }

    PathFollower& Follow(Path& path, float speed, PathFollower::Loop loop) {
        return Spawn<PathFollower>([&](PathFollower& follower) {
            follower.path = path;
            follower.speed = speed;
            follower.loop = loop;
        });
    }
};

TEST_F(PathTest, AFollowerOnceGoesAtItsSpeedFacingItsWayAndArrivesAtTheEnd) {
    // The route's object stands 50 m up the z axis, so its points are there too.
    Path& path = AddPath({{0, 0, 50}, {}});
    EXPECT_FLOAT_EQ(path.Length(), 20);
    PathFollower& car = Follow(path, 4, PathFollower::Loop::Once);
    int arrivals = 0;
    car.onArrived.Add(car, [&] { ++arrivals; });

    Advance(3);  // 12 m: 2 m into the second leg
    EXPECT_THAT(car.Self().Position(), IsNear({10, 0, 52}, 0.01f));
    EXPECT_THAT(car.Self().Forward(), IsNear(axis::forward));

    car.Pause();
    Advance(1);
    EXPECT_THAT(car.Self().Position(), IsNear({10, 0, 52}, 0.01f));
    car.Resume();
    Advance(4);
    EXPECT_THAT(car.Self().Position(), IsNear({10, 0, 60}));
    EXPECT_TRUE(car.HasArrived());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PathTest, LoopingGoesOnPastTheEndByItsMode) {
    struct Case {
        bool closed;
        PathFollower::Loop loop;
        Vec3 expected, facing;  // after 25 m
    } cases[] = {
        {true, PathFollower::Loop::Repeat, {5, 0, 10}, axis::left},   // round the 40 m square and 25 m on
        {false, PathFollower::Loop::Repeat, {5, 0, 0}, axis::right},  // back to the start after 20 m
        {false, PathFollower::Loop::PingPong, {10, 0, 5}, axis::back},
    };
    for (const Case& test : cases) {
        Restart();
        PathFollower& follower = Follow(AddPath({}, test.closed), 10, test.loop);
        Advance(2.5f);
        EXPECT_THAT(follower.Self().Position(), IsNear(test.expected, 0.01f)) << int(test.loop);
        EXPECT_THAT(follower.Self().Forward(), IsNear(test.facing)) << int(test.loop);
        EXPECT_FALSE(follower.HasArrived());
    }
}

TEST_F(PathTest, ALongFrameOfAPingPongFoldsBackOverBothEnds) {
    PathFollower& follower = Follow(AddPath(), 135, PathFollower::Loop::PingPong);
    framesPerSecond = 3;  // a frame of 1/3 s, the longest that counts
    Frames(1);            // 45 m in one frame: to the end, back to the start and 5 m out again
    EXPECT_THAT(follower.Self().Position(), IsNear({5, 0, 0}, 0.01f));
    EXPECT_THAT(follower.Self().Forward(), IsNear(axis::right));
}

}  // namespace
}  // namespace kestrun::path
