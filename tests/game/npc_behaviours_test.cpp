#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "game/core/small_motions.h"
#include "game/world/small_npc_behaviours.h"
#include "npc_world.h"

namespace kestrun::game {
namespace {

// A watcher turns to face the hero wherever he is, but only about the vertical: a hero above it, in flight or on a
// roof, must not tip its body over.
TEST_F(NpcTest, AWatcherTurnsUprightTowardTheHero) {
    struct Case {
        Vec3 hero;
        float yaw;  // degrees that the watcher ends up facing
    };
    for (const Case& c : {Case{{10, 0, 0}, 90}, Case{{0, 30, -10}, 180}, Case{{-10, 50, 0.01f}, 270}}) {
        Hero().SetPosition(c.hero);
        Object& watcher = Instantiate([](Object& root) { root.Add<LookAtSmoth>(); }, {});
        Advance(3);
        EXPECT_NEAR(Dot(watcher.Up(), axis::up), 1, 1e-4f) << c.hero.y;
        EXPECT_NEAR(DeltaAngle(watcher.Yaw(), c.yaw), 0, 1) << c.yaw;
        watcher.Destroy();
    }
}

// A runner shown again is put back on its spot before its agent sets off from there, so that each showing is the same
// run; it is gone 3 s after each, whether or not it got where it ran to.
TEST_F(NpcTest, ARunnerRunsFromItsSpotAgainEachTimeItIsShownAndIsGoneSoonAfter) {
    Object& spot = NewObject("Spot", {{0, 0, -20}, {}});
    Object& goal = NewObject("Goal", {{0, 0, 30}, {}});
    Object& runner = Instantiate(
        [&](Object& root) {
            root.Add<SwitchPosition>().PosElement = spot;
            root.Add<NavAgent>().speed = 5;
            root.Add<RunGirl>().target = goal;
            root.Hide();
        },
        {{-20, 0, 0}, {}});
    std::vector<float> reached;
    for (int run = 0; run < 2; ++run) {
        runner.Show();
        EXPECT_THAT(runner.Position(), IsNear(spot.Position()));
        Advance(RunGirl::lifetime - 0.1f);
        ASSERT_TRUE(runner.IsActive());
        reached.push_back(runner.Position().z);
        Advance(0.2f);
        EXPECT_FALSE(runner.IsActive()) << "run " << run;
    }
    EXPECT_GT(reached[0], -10) << "ran toward its goal";
    EXPECT_LT(reached[0], 25) << "and was not there yet";
    EXPECT_NEAR(reached[1], reached[0], 0.5f);
}

}  // namespace
}  // namespace kestrun::game
