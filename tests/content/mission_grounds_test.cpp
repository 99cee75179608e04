/*
 * Builds the city and its support missions in a scene, then asks the navigation mesh for a path
 * from each mission's start to its guards' spawn points and waypoints. The fixture's constructor
 * registers the game, loads the scene and runs a frame; the scene's builder fills the support list
 * on the way, and the test then walks that list.
 */
#include "content/city/city_scene.h"
#include "content/game.h"
#include "content/missions/story_missions.h"
#include "engine/navigation/navigation_system.h"
#include "engine/scene/scenes.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_setups.h"
#include "game/world/waypoint_group.h"
#include "support/engine_test.h"

namespace kestrun::content::missions {
namespace {

class MissionGrounds : public EngineTest {
protected:
    MissionGrounds() {
        RegisterGame();
        Scenes::Add("City", [this](Object& root) {
            city::BuildCity(root);
            auto& hub = root.AddChild("GameplayController").Add<game::GameplayController>();
            support = AddSupportMissions(hub, root);
        });
        Scenes::Load("City");
        Frames(1);
    }

    std::vector<Ref<Object>> support;
};

/// Every guard stands on the walkable ground, and from where the hero is put at the start a path leads to each
/// guard's place and to every point of its route.
TEST_F(MissionGrounds, TheGuardsOfEveryFightStandAndWalkWhereTheHeroCanReach) {
    const NavMesh* mesh = SystemOf<NavigationSystem>().Mesh();
    ASSERT_NE(mesh, nullptr);
    // Checked before the loop, since an empty list would let the test pass without seeking a
    // single path.
    ASSERT_EQ(support.size(), 3u);
    for (const Ref<Object>& mission : support) {
        const Ref<game::CSMission> setUp = mission->GetInChildren<game::CSMission>();
        if (!setUp) continue;
        const Vec3 start = mission->Get<game::MissionController>()->MissionLocation->Position();
        // The two lists run in parallel: guard i spawns at spawnPoints[i] and walks the children
        // of guardsPath[i], so a shorter guardsPath would be read past its end.
        ASSERT_EQ(setUp->spawnPoints.size(), setUp->guardsPath.size());
        for (size_t i = 0; i < setUp->spawnPoints.size(); ++i) {
            // The spawn point comes first, then the route; a guard with three waypoints gives four
            // points, each sought from the start and not from the point before it.
            std::vector<Vec3> points{setUp->spawnPoints[i]->Position()};
            for (const Object* waypoint : setUp->guardsPath[i]->Self().Children())
                points.push_back(waypoint->Position());
            for (const Vec3& point : points) {
                EXPECT_EQ(mesh->FindPath(start, point).status, PathStatus::Complete)
                    << mission->Name() << " guard " << i + 1 << " at " << point.x << ", " << point.z;
            }
        }
    }
}

}  // namespace
}  // namespace kestrun::content::missions
