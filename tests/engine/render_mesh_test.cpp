/*
 * Checks mesh building on the data alone, without a window or renderer. Meshes are made as boxes,
 * planes or raw vertices, or merged from a transformed part, and then examined for counts, bounds,
 * normals and winding. ExpectWindingFollowsNormals is the shared check and needs normals to be
 * filled in, which is why a mesh assembled by hand is refreshed before it is passed there.
 */
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

/// Each triangle's winding, clockwise seen from the front, must agree with its vertices' normals.
void ExpectWindingFollowsNormals(const Mesh& mesh) {
    // Index counts must be multiples of three. For (0,0,0), (0,1,0), (1,0,0) the cross product is
    // (0,0,-1), towards a viewer at -z who sees them clockwise. A triangle without area gives 0
    // and fails.
    for (const auto& triangles : mesh.subMeshes) {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec3 a = mesh.vertices[triangles[i]];
            const Vec3 face = Cross(mesh.vertices[triangles[i + 1]] - a, mesh.vertices[triangles[i + 2]] - a);
            EXPECT_GT(Dot(face, mesh.normals[triangles[i]]), 0) << "triangle " << i / 3;
        }
    }
}

TEST(RenderMeshTest, BoxFacesPointOutwards) {
    const auto box = Mesh::Box({2, 4, 6});
    EXPECT_EQ(box->TriangleCount(), 12);
    EXPECT_THAT(box->LocalBounds().Size(), IsNear({2, 4, 6}));
    ExpectWindingFollowsNormals(*box);
    for (size_t i = 0; i < box->vertices.size(); ++i) {
        // The box is centred on the origin, so a vertex's own position points outwards. On a face
        // across x the product is half the width, 1.
        EXPECT_GT(Dot(box->normals[i], box->vertices[i]), 0) << "vertex " << i;
    }
}

TEST(RenderMeshTest, PlaneFacesUp) {
    const auto plane = Mesh::Plane({10, 4}, 3);
    // The second argument is the number of cells along each side: 3 * 3 cells of two triangles
    // make 18.
    EXPECT_EQ(plane->TriangleCount(), 18);
    ExpectWindingFollowsNormals(*plane);
    EXPECT_THAT(plane->normals.front(), IsNear(axis::up));
    EXPECT_THAT(plane->LocalBounds().min, IsNear({-5, 0, -2}));
}

TEST(RenderMeshTest, RefreshFillsInWhatWasLeftOut) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.subMeshes = {{0, 1, 2}};
    const uint32_t before = mesh.Version();
    mesh.Refresh();
    EXPECT_NE(mesh.Version(), before);
    // Stops the test if the normals are missing, since the next line reads the first one.
    ASSERT_EQ(mesh.normals.size(), 3u);
    EXPECT_THAT(mesh.normals[0], IsNear(axis::back)) << "clockwise seen from -z";
    EXPECT_EQ(mesh.colors.size(), 3u);
    EXPECT_EQ(mesh.uv.size(), 3u);
    EXPECT_THAT(mesh.LocalBounds().max, IsNear({1, 1, 0}));
}

TEST(RenderMeshTest, AddMeshMovesVerticesNormalsAndIndices) {
    Mesh merged;
    merged.AddBox({}, Vec3(1), Color::Hex(0xff0000));
    const auto part = Mesh::Box({1, 2, 1});
    // Leaves sub-mesh 0 empty and moves the triangles to sub-mesh 1, so the merge has to keep the
    // slot number and make a slot that the target lacks.
    part->subMeshes.resize(2);
    std::swap(part->subMeshes[0], part->subMeshes[1]);
    // Applied from right to left: the height of 2 is stretched to 6, the box is turned onto its
    // side, then raised by 5.
    const Mat4 turnedAndRaised = glm::translate(Mat4(1), Vec3{0, 5, 0}) * glm::mat4_cast(AngleAxis(90, axis::forward)) *
                                 glm::scale(Mat4(1), Vec3{1, 3, 1});
    merged.AddMesh(*part, turnedAndRaised);
    merged.Refresh();

    EXPECT_EQ(merged.TriangleCount(), 24);
    ASSERT_EQ(merged.subMeshes.size(), 2u);
    EXPECT_EQ(merged.subMeshes[1].size(), 36u);
    // The first box already holds 24 vertices, four for each face, so the added indices must start
    // from 24 or they would point into that box.
    EXPECT_GE(*std::min_element(merged.subMeshes[1].begin(), merged.subMeshes[1].end()), 24u);
    ExpectWindingFollowsNormals(merged);
    // The part was 6 m tall after scaling, and now lies along x around y = 5.
    EXPECT_THAT(merged.LocalBounds().max, IsNear({3, 5.5f, 0.5f}));
    EXPECT_EQ(merged.colors.size(), merged.vertices.size());
}

}  // namespace
}  // namespace kestrun
