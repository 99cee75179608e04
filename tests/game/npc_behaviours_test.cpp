#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kestrun::game
