#include <gtest/gtest.h>

#include "game/world/gang_enemy.h"
#include "game/world/waypoint_group.h"
#include "npc_world.h"

namespace kestrun::game {
namespace {

/// A gang member at the middle of the square with its eye pointing up, and a route of `points` for it.
class EnemyTest : public NpcTest {
protected:
    MEnemyAI& Guard(Vec3 at, std::function<void(MEnemyAI&)> setUp = {}) {
        const Template guard = [&](Object& root) {
            auto& capsule = root.Add<CapsuleCollider>();
            capsule.SetCenter({0, 0.9f, 0});
            capsule.SetHeight(1.8f);
            root.Add<Health>();
            root.Add<NavAgent>();
            auto& enemy = root.Add<MEnemyAI>();
            enemy.spreadFactor = 0;
            enemy.shootPoint = root.AddChild("Muzzle", {0, 1.3f, 0.4f});
            root.AddChild("Sight", {0, 1.6f, 0}, Euler(-90, 0, 0)).Add<MEnemyFOV>().enemyAI = enemy;
            if (setUp) setUp(enemy);
        };
        return *Instantiate(guard, {at, {}}).Get<MEnemyAI>();
    }

    WaypointGroup& Route(const std::vector<Vec3>& points) {
        Object& route = Instantiate([](Object&) {});
        for (Vec3 point : points) route.AddChild("Point", point, {});
        auto& group = route.Add<WaypointGroup>();
        Frames(1);
        return group;
    }
};

TEST_F(EnemyTest, TheEyeSeesABandAroundTheHorizonAndNotStraightAboveIt) {
    // The eye points up: the hero on the ground lies about 90 degrees off it; one high above lies within 30.
    struct Case {
        Vec3 hero;
        bool attacks;
    };
    for (const Case& c : {Case{{0, 0, 8}, true}, Case{{-8, 0, 0}, true}, Case{{0, 30, 2}, false}}) {
        MEnemyAI& enemy = Guard({0, 0, 0});
        Hero().SetPose({c.hero, {}});
        Advance(1.6f);
        EXPECT_EQ(enemy.isAttacking, c.attacks) << c.hero.x << "," << c.hero.y << "," << c.hero.z;
        enemy.Self().Destroy();
        Frames(1);
    }
}

TEST_F(EnemyTest, AnEmptyMagazineReloadsAndTheShotsHurtOnlyThePlayer) {
    MEnemyAI& enemy = Guard({0, 0, 0}, [](MEnemyAI& guard) {
        guard.magazineSize = 3;
        guard.reloadTime = 2;
        guard.shootDelay = 0.2f;
        guard.damage = 5;
    });
    Hero().SetPose({{0, 0, 8}, {}});
    ASSERT_TRUE(AdvanceUntil([&] { return enemy.isReloading; }, 4));
    EXPECT_EQ(HeroHealth(), 85);
    Advance(1.5f);
    EXPECT_EQ(HeroHealth(), 85);  // still reloading
    ASSERT_TRUE(AdvanceUntil([&] { return HeroHealth() < 85; }, 2));
    EXPECT_EQ(enemy.bulletCount, 2);

    // A wall between them takes the shots and, as it hides the hero, sends the enemy after him.
    Instantiate([](Object& root) { root.Add<BoxCollider>().SetSize({6, 4, 0.5f}); }, {{0, 2, 4}, {}});
    const float before = HeroHealth();
    ASSERT_TRUE(AdvanceUntil([&] { return !enemy.isAttacking; }, 2));
    Advance(2);
    EXPECT_EQ(HeroHealth(), before);
}

TEST_F(EnemyTest, RoutesLoopOrGoBackAndForth) {
    for (bool loop : {true, false}) {
        std::vector<int> visited;
        MEnemyAI& enemy = Guard({-20, 0, -20}, [&](MEnemyAI& guard) {
            guard.closePath = loop;
            guard.patrolDelay = 0.3f;
            guard.Self().GetInChildren<MEnemyFOV>()->ignoreMask = 0;  // blind, so that it only walks
        });
        WaypointGroup& route = Route({{-20, 0, -20}, {-20, 0, -15}, {-15, 0, -15}});
        enemy.SetMe(route);
        for (int step = 0; step < 600 && visited.size() < 5; ++step) {
            Advance(0.1f);
            const int at = route.IndexOf(*enemy.curWayPoint);
            if (visited.empty() || visited.back() != at) visited.push_back(at);
        }
        // Standing on the first waypoint, it heads for the second at once.
        EXPECT_EQ(visited, loop ? std::vector<int>({1, 2, 0, 1, 2}) : std::vector<int>({1, 2, 1, 0, 1})) << loop;
        enemy.Self().Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace kestrun::game
