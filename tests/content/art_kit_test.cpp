/*
 * Tests the kit's shapes by measuring finished meshes rather than comparing vertices. Volume and
 * OpenEdges each reduce a mesh to one number, and a table of solids runs through both. A shape is
 * drawn into a fresh Sculpt, Finish then yields the mesh, and the checks read that mesh alone. The
 * remaining tests cover what the two numbers can't show: the submesh and colour a shape lands in,
 * the side a panel faces, and how Triangulate fills an outline.
 */
#include <gtest/gtest.h>

#include "content/art/kit/sculpt.h"

namespace kestrun::content::kit {
namespace {

/// The volume that a closed mesh holds, positive when every face looks outwards.
float Volume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, of signed volume a·(b×c)/6. In a closed
    // mesh the parts outside the surface cancel, so the origin may lie inside or outside it; with
    // a hole the sum would depend on where the mesh stands.
    double volume = 0;
    for (const auto& triangles : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 a = mesh.vertices[triangles[i]], b = mesh.vertices[triangles[i + 1]],
                       c = mesh.vertices[triangles[i + 2]];
            volume += Dot(a, Cross(b, c)) / 6;
        }
    }
    return static_cast<float>(volume);
}

/// How many edges belong to other than two triangles, by position: zero for a closed surface.
int OpenEdges(const Mesh& mesh) {
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> edges;
    // Corners are matched by position, not by index, because vertices at one point may be separate
    // entries with their own normals. Rounding to 1/10000 of a unit hides float noise between
    // them.
    const auto key = [](Vec3 v) {
        return std::array<float, 3>{std::round(v.x * 1e4f), std::round(v.y * 1e4f), std::round(v.z * 1e4f)};
    };
    for (const auto& triangles : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                auto a = key(mesh.vertices[triangles[i + k]]), b = key(mesh.vertices[triangles[i + (k + 1) % 3]]);
                // Sorting the ends gives both directions of an edge the same key, as two
                // neighbours run along it in opposite directions. minmax returns references, so a
                // and b must be named variables.
                ++edges[std::minmax(a, b)];
            }
        }
    }
    // A count of 1 is the rim of a hole. A count above 2 means extra faces meet there, so two
    // solids that share an edge exactly would fail too.
    return static_cast<int>(
        std::count_if(edges.begin(), edges.end(), [](const auto& edge) { return edge.second != 2; }));
}

// A regular polygon inside a circle of the given radius, with the angle in degrees. Twelve sides
// at radius 1 give 0.5 · 12 · sin 30° = 3, so the cylinder of height 2 below holds 6, not 2π.
float PolygonArea(int sides, float radius) { return 0.5f * float(sides) * radius * radius * Sin(360.f / float(sides)); }

struct SolidCase {
    const char* name;
    std::function<void(Sculpt&)> shape;
    float volume;
};

class SculptSolidTest : public testing::TestWithParam<SolidCase> {};

const Vec2 ell[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};  // 3 m² and not convex
// The profile of a turned shape as radius and height: it starts off the axis, at radius 0.5, and
// ends on it at height 2.
const Vec2 vase[] = {{0.5f, 0}, {1, 0.5f}, {0.6f, 1.5f}, {0, 2}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, SculptSolidTest,
    testing::Values(SolidCase{"Box",
                              [](Sculpt& s) {
                                  s.Box({1, 2, 3}, {1, 2, 3});
                              },
                              6},
                    // A bevel b cuts a prism of b²/2 along the straight part of each of the 12 edges, and 5/6 of b³ at
                    // each of the 8 corners.
                    SolidCase{"BevelledBox",
                              [](Sculpt& s) {
                                  // With b = 0.2 the edges take 12 · 0.02 · 1.6 = 0.384 and the
                                  // corners about 0.053, which leaves about 7.563 of the 8.
                                  s.Box({}, {2, 2, 2}, 0.2f);
                              },
                              8 - 12 * (0.2f * 0.2f / 2) * (2 - 0.4f) - 8 * (5.f / 6) * 0.008f},
                    SolidCase{"Block",
                              [](Sculpt& s) {
                                  s.Block({}, {2, 2}, {2, 2}, 1, {0.5f, 0});
                              },
                              4},
                    SolidCase{"Cylinder",
                              [](Sculpt& s) {
                                  s.Cylinder({3, 0, 0}, 1, 2, 12);
                              },
                              2 * PolygonArea(12, 1)},
                    SolidCase{"Extrusion", [](Sculpt& s) { s.Extrude(ell, 0.5f); }, 1.5f},
                    SolidCase{"MirroredHalves", [](Sculpt& s) { s.Mirrored([&] {
                                                                    s.Box({1, 0, 0}, {1, 1, 1});
                                                                }); }, 2},
                    SolidCase{"ReflectedPlacement",
                              [](Sculpt& s) {
                                  // The scale's determinant is -1 · 2 · 1 = -2, a reflection. The
                                  // unit box must still come out at +2, so its triangles have to
                                  // be turned round; otherwise Volume would give -2.
                                  s.With(Place({}, {0, 30, 0}, {-1, 2, 1}), [&] { s.Box({}, Vec3(1)); });
                              },
                              2},
                    SolidCase{"Rod",
                              [](Sculpt& s) {
                                  // The rod's length is the distance between its ends, √3, and its
                                  // hexagon covers about 0.65, so it holds about 1.125.
                                  s.Rod({0, 0, 0}, {1, 1, 1}, 0.5f, 6);
                              },
                              PolygonArea(6, 0.5f) * std::sqrt(3.f)},
                    SolidCase{"LoftedBeam",
                              [](Sculpt& s) {
                                  const auto square = RoundedRectangle({1, 1}, 0);
                                  const Vec3 path[] = {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}};
                                  s.Loft(square, path);
                              },
                              4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SculptSolidTest, IsClosedFacesOutwardsAndHoldsItsVolume) {
    Sculpt sculpt;
    GetParam().shape(sculpt);
    const auto mesh = sculpt.Finish();
    EXPECT_EQ(OpenEdges(*mesh), 0);
    // A mesh turned inside out has the negative volume, so this fails it as well as one of the
    // wrong size.
    EXPECT_NEAR(Volume(*mesh), GetParam().volume, GetParam().volume * 0.01f);
}

TEST(SculptTest, LatheAndBallCloseOverTheirAxis) {
    for (const bool smooth : {false, true}) {
        Sculpt sculpt;
        // The vase's foot is off the axis and its tip on it, so the lathe must close a flat end
        // and a point.
        sculpt.Lathe(vase, 8, smooth);
        sculpt.Ball({0, 5, 0}, Vec3(2), 1);
        const auto mesh = sculpt.Finish();
        EXPECT_EQ(OpenEdges(*mesh), 0);
        EXPECT_GT(Volume(*mesh), 0);
        EXPECT_LT(Volume(*mesh), 4.f / 3 * pi + pi * 2);  // within the ball and a cylinder round the vase
    }
}

TEST(SculptTest, ShapesLandOnTheirSurfaceWithTheirColour) {
    Sculpt sculpt;
    sculpt.Paint(palette::heroRed).Box({}, Vec3(1));
    sculpt.Paint(palette::lamp, Surface::Glow).Panel({0, 2, 0}, {1, 1}, axis::forward);
    const auto mesh = sculpt.Finish();
    // Submeshes are indexed by Surface and reach up to the highest one used, so Glass, which
    // nothing was painted with, is there but empty.
    ASSERT_EQ(mesh->subMeshes.size(), size_t(Surface::Glow) + 1);
    // A box is 6 faces of 2 triangles, so 36 indices; a panel has one side and takes 6.
    EXPECT_EQ(mesh->subMeshes[int(Surface::Solid)].size(), 36u);
    EXPECT_EQ(mesh->subMeshes[int(Surface::Glass)].size(), 0u);
    EXPECT_EQ(mesh->subMeshes[int(Surface::Glow)].size(), 6u);
    EXPECT_EQ(mesh->colors[mesh->subMeshes[int(Surface::Glow)][0]], palette::lamp);
    EXPECT_EQ(mesh->colors[0], palette::heroRed);
}

TEST(SculptTest, PanelsFaceTheWayAsked) {
    for (const Vec3& out : {axis::forward, axis::back, axis::right, axis::up}) {
        Sculpt sculpt;
        // The up direction must not be parallel to the facing one, so the panel that faces up
        // takes forward instead.
        sculpt.Panel({}, {1, 2}, out, out == axis::up ? axis::forward : axis::up);
        const auto mesh = sculpt.Finish();
        const auto& t = mesh->subMeshes[0];
        const Vec3 a = mesh->vertices[t[0]], b = mesh->vertices[t[1]], c = mesh->vertices[t[2]];
        EXPECT_GT(Dot(Cross(b - a, c - a), out), 0);
        EXPECT_THAT(mesh->normals[t[0]], testing::Eq(out));
    }
}

TEST(TriangulateTest, FillsSimplePolygonsOfEitherWinding) {
    const auto area = [](std::span<const Vec2> outline) {
        float total = 0;
        const auto triangles = Triangulate(outline);
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec2 a = outline[triangles[i]], b = outline[triangles[i + 1]], c = outline[triangles[i + 2]];
            // The absolute value makes the sum independent of winding. Triangles that overlap or
            // stick out of the notch can't cancel others; they would push the total above 3.
            total += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
        return std::pair{total, triangles.size() / 3};
    };
    std::vector<Vec2> reversed(std::rbegin(ell), std::rend(ell));
    for (const auto& outline : {std::vector<Vec2>(std::begin(ell), std::end(ell)), reversed}) {
        const auto [total, count] = area(outline);
        EXPECT_FLOAT_EQ(total, 3);
        // A simple polygon of n corners splits into n - 2 triangles: 4 for the six corners of the
        // L.
        EXPECT_EQ(count, outline.size() - 2);
    }
}

}  // namespace
}  // namespace kestrun::content::kit
