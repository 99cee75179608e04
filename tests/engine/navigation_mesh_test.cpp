/*
 * Bakes a town square with one building at its centre and checks both the queries on the mesh and
 * the baking itself. The query tests share one mesh, baked once for the suite, and their expected
 * distances follow from walls 5 m from the origin and a clearance of 0.5 m. The bake tests make
 * their own meshes and compare them by fingerprint, or by pointer where the very same object must
 * come back.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "navigation_world.h"

namespace kestrun {
namespace {

NavBakeSettings SmallTiles(int threads) {
    NavBakeSettings settings;
    settings.tileCells = 32;  // 16 m tiles, so that the square spans several
    settings.threads = threads;
    return settings;
}

class NavigationMeshTest : public testing::Test {
protected:
    // One bake serves the whole suite, as the tests only query the mesh.
    static void SetUpTestSuite() { mesh = NavMesh::Bake(TownSquare(), SmallTiles(0)); }
    static inline std::shared_ptr<NavMesh> mesh;
};

TEST_F(NavigationMeshTest, PathsGoRoundTheBuildingAndNeverThroughIt) {
    // Around a 10 m block, kept 0.5 m off it: two legs of hypot(4.5, 5.5) and one of 11 m, about 25.2 m.
    const NavPath around = mesh->FindPath({-10, 0, 0}, {10, 0, 0});
    ASSERT_EQ(around.status, PathStatus::Complete);
    EXPECT_NEAR(around.Length(), 25.2f, 1);
    EXPECT_NEAR(around.corners.front().x, -10, 0.01f);
    EXPECT_NEAR(around.corners.back().x, 10, 0.01f);

    // Each pair lies opposite through the origin, so the straight line between its ends would cut
    // through the building's middle.
    const Vec3 ends[][2] = {{{-10, 0, 0}, {10, 0, 0}},  {{0, 0, -12}, {0, 0, 12}},  {{-8, 0, -8}, {8, 0, 8}},
                            {{-20, 0, 3}, {20, 0, -3}}, {{6, 0, -20}, {-6, 0, 20}}, {{-7, 0, 1}, {7, 0, -1}}};
    for (const auto& [from, to] : ends) {
        const NavPath path = mesh->FindPath(from, to);
        ASSERT_EQ(path.status, PathStatus::Complete) << from.x << "," << from.z;
        // Each leg joins a corner to the one before it, so checking starts at the second corner.
        for (size_t i = 1; i < path.corners.size(); ++i) {
            EXPECT_FALSE(CrossesBuilding(path.corners[i - 1], path.corners[i])) << from.x << "," << from.z;
        }
    }
}

TEST_F(NavigationMeshTest, AnUnreachablePlaceGivesAPartialPathAndNoPlaceAFailedOne) {
    // The roof is walkable but joined to nothing: the path ends on the ground beside the wall.
    const NavPath toRoof = mesh->FindPath({-10, 0, 0}, {0, 6, 0});
    ASSERT_EQ(toRoof.status, PathStatus::Partial);
    const Vec3 end = toRoof.corners.back();
    EXPECT_NEAR(end.y, 0, 0.3f);
    // The larger of the two offsets is the distance from the centre whichever wall the path ends
    // at: 5 m to the wall and 0.5 m of clearance.
    EXPECT_NEAR(std::max(std::abs(end.x), std::abs(end.z)), 5.5f, 0.6f);

    struct Case {
        Vec3 from, to;
    };
    const Case failures[] = {
        {{0, 0, 0}, {10, 0, 0}},    // from inside the building, where no mesh is
        {{10, 0, 0}, {0, 0, 100}},  // to beyond the ground
        {{10, 0, 0}, {NAN, 0, 0}},  // to nowhere
        {{std::numeric_limits<float>::infinity(), 0, 0}, {10, 0, 0}},
    };
    for (const Case& failure : failures) {
        const NavPath path = mesh->FindPath(failure.from, failure.to);
        EXPECT_EQ(path.status, PathStatus::Failed);
        // A failed path has no corners at all, so code that reads the front or back must check the
        // status first.
        EXPECT_TRUE(path.corners.empty());
    }
    // Neither the ground outside nor the roof above is close enough to count as nearest.
    EXPECT_FALSE(mesh->NearestPoint({0, 0, 0}));
}

TEST_F(NavigationMeshTest, NearestPointEdgeAndRaycastMeasureTheWalls) {
    // The point hangs 1.5 m above open ground, so it should drop to the mesh and keep its x.
    const std::optional<Vec3> nearest = mesh->NearestPoint({12, 1.5f, 3});
    ASSERT_TRUE(nearest);
    EXPECT_NEAR(nearest->x, 12, 0.01f);
    EXPECT_NEAR(nearest->y, 0, 0.3f);

    // The walkable edge stands 0.5 m off the building's west wall at x = -5.
    const std::optional<NavEdge> wall = mesh->NearestEdge({-10, 0, 0});
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->distance, 4.5f, 0.3f);
    // The normal points away from the wall, back towards the west side where the query stands.
    EXPECT_NEAR(wall->normal.x, -1, 0.05f);
    // The edge is 4.5 m away, beyond this limit of 2 m, so there is no result.
    EXPECT_FALSE(mesh->NearestEdge({-10, 0, 0}, 2));

    const std::optional<NavRayHit> blocked = mesh->Raycast({-10, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(blocked->hit);
    EXPECT_NEAR(blocked->point.x, -5.5f, 0.3f);
    const std::optional<NavRayHit> clear = mesh->Raycast({-10, 0, -10}, {-10, 0, 10});
    ASSERT_TRUE(clear);
    EXPECT_FALSE(clear->hit);
    // A ray that meets no wall still gives a result, with its own end as the point.
    EXPECT_NEAR(clear->point.z, 10, 0.01f);
    // No result at all means that the ray starts off the mesh, here inside the building, which
    // differs from a result without a hit.
    EXPECT_FALSE(mesh->Raycast({0, 0, 0}, {10, 0, 0}));
}

TEST(NavigationBakeTest, TheSameMeshOnAnyNumberOfThreads) {
    const auto one = NavMesh::Bake(TownSquare(), SmallTiles(1));
    const auto eight = NavMesh::Bake(TownSquare(), SmallTiles(8));
    EXPECT_EQ(one->TileCount(), 16);
    EXPECT_EQ(one->TileCount(), eight->TileCount());
    // Eight threads may finish the 16 tiles in any order, and the fingerprint mustn't show it.
    EXPECT_EQ(one->Fingerprint(), eight->Fingerprint());

    NavBakeInput walled = TownSquare();
    // This box spans x from 13 to 17, on open ground clear of the building, so it must change the
    // mesh.
    walled.blocked.push_back(Bounds::Around({15, 1, 0}, {4, 4, 4}));
    EXPECT_NE(NavMesh::Bake(walled, SmallTiles(8))->Fingerprint(), one->Fingerprint());
}

TEST(NavigationBakeTest, BakingTheLatestInputAgainGivesTheSameMesh) {
    const auto first = NavMesh::Bake(TownSquare(), SmallTiles(2));
    // Pointers are compared here: an equal input gives back the same mesh object, not merely an
    // equal one.
    EXPECT_EQ(NavMesh::Bake(TownSquare(), SmallTiles(2)), first);

    NavBakeInput walled = TownSquare();
    walled.blocked.push_back(Bounds::Around({15, 1, 0}, {4, 4, 4}));
    const auto other = NavMesh::Bake(walled, SmallTiles(2));
    EXPECT_NE(other, first);
    EXPECT_NE(other->Fingerprint(), first->Fingerprint());
    NavBakeSettings wider = SmallTiles(2);
    // Settings count as part of the input, so the same geometry with a wider agent is baked anew.
    wider.agentRadius = 1;
    EXPECT_NE(NavMesh::Bake(walled, wider), other);
}

TEST(NavigationBakeTest, BadGeometryIsRefused) {
    NavBakeInput broken = TownSquare();
    broken.vertices[1].y = NAN;
    EXPECT_THROW(NavMesh::Bake(broken), std::invalid_argument);
    broken = TownSquare();
    broken.triangles.push_back(99);  // a missing vertex, and a triangle short of two corners
    EXPECT_THROW(NavMesh::Bake(broken), std::invalid_argument);

    // Empty input is no error: it gives a mesh without tiles, on which finding a path fails.
    const auto empty = NavMesh::Bake({});
    EXPECT_EQ(empty->TileCount(), 0);
    EXPECT_EQ(empty->FindPath({0, 0, 0}, {1, 0, 0}).status, PathStatus::Failed);
}

}  // namespace
}  // namespace kestrun
