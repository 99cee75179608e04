/*
 * Bakes a navigation mesh from the colliders of a small scene instead of from hand-made geometry.
 * The fixture sets up the ground and the building as boxes, and the test compares the path between
 * the same two points with the building baked in and with its layer left out.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/colliders.h"
#include "engine/scene/template.h"
#include "navigation_world.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

class NavigationSceneTest : public EngineTest {
protected:
    // The building has a layer to itself so that a mask can drop it and keep the ground.
    static constexpr int buildingLayer = 9;

    NavigationSceneTest() {
        // The box is 1 m thick, so a centre at -0.5 puts its top at y = 0.
        Object& ground = NewObject("Ground", {{0, -0.5f, 0}, {}});
        ground.Add<BoxCollider>().SetSize({2 * groundHalf, 1, 2 * groundHalf});
        Object& block = NewObject("Block", {building.Center(), {}});
        block.Add<BoxCollider>().SetSize(building.Size());
        block.SetLayer(buildingLayer);
    }
};

TEST_F(NavigationSceneTest, TheSceneCollidersBakeIntoAMeshThatGoesRoundTheBuilding) {
    const auto mesh = NavMesh::BakeFromScene(everyLayer, {building});
    const NavPath around = mesh->FindPath({-10, 0, 0}, {10, 0, 0});
    ASSERT_EQ(around.status, PathStatus::Complete);
    EXPECT_NEAR(around.Length(), 25.2f, 1);
    EXPECT_FALSE(mesh->NearestPoint({0, 0, 0}));

    // Leaving the building's layer out leaves a clear square.
    const auto open = NavMesh::BakeFromScene(everyLayer & ~LayerBit(buildingLayer));
    EXPECT_NEAR(open->FindPath({-10, 0, 0}, {10, 0, 0}).Length(), 20, 0.1f);
}

}  // namespace
}  // namespace kestrun
