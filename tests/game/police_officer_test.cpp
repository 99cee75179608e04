/*
 * Walks an officer over baked ground towards the hero and checks that it halts just inside its
 * engaging range.
 */
#include <gtest/gtest.h>

#include "game/police/police_man.h"
#include "npc_world.h"

namespace kestrun::game {
namespace {

TEST_F(NpcTest, AnOfficerHaltsWithinRangeAndWalksOnOnlyWhenThePlayerDrawsAway) {
    const Template officer = [](Object& root) {
        auto& agent = root.Add<NavAgent>();
        agent.speed = 4;
        agent.SetEnabled(false);
        root.Add<ZPoliceMan>().agent = agent;
    };
    // 36 m from the hero, who stands at z = 8.
    Object& man = Instantiate(officer, {{0, 0, -28}, {}});
    // At 4 m/s it could cover 48 m in 12 s, more than the 36 m to the hero, so halting short is
    // its own choice.
    Advance(12);
    const float halted = Distance(man.Position(), Hero().Position());
    EXPECT_LT(halted, ZPoliceMan::engageRange);
    EXPECT_GT(halted, ZPoliceMan::engageRange - 2) << "it stopped where it came within range, not on the hero";

    Hero().SetPosition({0, 0, 38});
    Advance(12);
    const float caughtUp = Distance(man.Position(), Hero().Position());
    EXPECT_LT(caughtUp, ZPoliceMan::engageRange);
    EXPECT_GT(caughtUp, ZPoliceMan::engageRange - 2);
}

}  // namespace
}  // namespace kestrun::game
