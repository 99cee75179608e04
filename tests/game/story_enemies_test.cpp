#include <gtest/gtest.h>

#include "mission_fixture.h"

namespace kestrun::game {
namespace {

TEST_F(MissionTest, EnemiesCountOnceAndThoseOfAGivenUpMissionAreNotBeaten) {
    LoadCity();
    Object& mission = Mission(Kind::Support, 0);
    MissionController& controller = *mission.Get<MissionController>();
    controller.IsEnemiesToKill = true;
    int cleared = 0;
    controller.OnLastCutScene.Add(controller, [&cleared] { ++cleared; });
    Advance(1.2f);
    ASSERT_TRUE(mission.IsActiveInScene());

    const auto play = [&] {
        StartMission(Kind::Support);
        for (int i = 0; i < 2; ++i) controller.AddEnemy(mission.AddChild("Guard"));
        Frames(1);
    };
    play();
    ASSERT_EQ(controller.Enemies.size(), 2u);
    controller.AddEnemy(*controller.Enemies[0]);  // enlisted twice, it still has one counter
    controller.Enemies.pop_back();
    EXPECT_EQ(controller.Enemies[0]->GetAllInChildren<EnemiesCounter>().size(), 1u);
    controller.Enemies[0]->Destroy();
    Frames(1);
    EXPECT_EQ(manager->EnemyCounterText->text, "1");

    // Given up with one left: it goes with the mission, as does its count, and nothing counts it as beaten.
    DeadPopup::OnMissionFailed.Raise();
    Frames(2);
    EXPECT_EQ(cleared, 0);
    EXPECT_TRUE(controller.Enemies.empty());
    EXPECT_FALSE(manager->EnemyCounterObj->IsActive());

    // Played again from its start, both of the new guards must fall before it is cleared.
    ASSERT_TRUE(AdvanceUntil([&] { return mission.IsActiveInScene(); }, 5));
    play();
    ASSERT_EQ(controller.Enemies.size(), 2u);
    for (const Ref<Object> guard : std::vector(controller.Enemies)) guard->Destroy();
    Frames(1);
    EXPECT_EQ(cleared, 1);
}

}  // namespace
}  // namespace kestrun::game
