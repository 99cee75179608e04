#include "content/city/far_shapes.h"

#include "content/city/street_plan.h"

namespace kestrun::city {
namespace {

constexpr int crownSides = 6;
constexpr float trunkHalfWidth = 0.14f;  // m
constexpr float trunkIntoCrown = 0.3f;   // m that the trunk reaches up into the crown

float Across(Vec3 point, Vec2 middle) { return Length(Vec2{point.x, point.z} - middle); }

Color Average(Vec4 sum) { return sum.w > 0 ? Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, 1} : Color{}; }

}  // namespace

std::shared_ptr<Mesh> FarTree(const Mesh& tree, float leavesFrom) {
    // Sort the vertices into trunk and crown, and find where the leaves gather and their lowest and highest points.
    Vec4 trunkColor{0}, crownColor{0};
    Vec2 middle{0};
    float bottom = tree.LocalBounds().max.y, top = tree.LocalBounds().min.y;
    for (size_t i = 0; i < tree.vertices.size(); ++i) {
        const Vec3 point = tree.vertices[i];
        const Color color = i < tree.colors.size() ? tree.colors[i] : Color{};
        Vec4& sum = point.y < leavesFrom ? trunkColor : crownColor;
        sum += Vec4{color.r, color.g, color.b, 1};
        if (point.y < leavesFrom) continue;
        middle += Vec2{point.x, point.z};
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    if (crownColor.w == 0) return nullptr;
    middle /= crownColor.w;
    // The crown as wide as the leaves reach from their middle, at the height where they reach furthest.
    float widest = 0, widestAt = bottom;
    for (const Vec3& point : tree.vertices) {
        if (point.y < leavesFrom || Across(point, middle) <= widest) continue;
        widest = Across(point, middle);
        widestAt = point.y;
    }
    auto mesh = Mesh::Make();
    const Color bark = Average(trunkColor), leaves = Average(crownColor);
    const auto rim = [&](int i, float radius, float y) {
        const float angle = Radians(360.f * static_cast<float>(i) / crownSides);
        return Vec3{std::sin(angle) * radius, y, std::cos(angle) * radius};
    };
    // The trunk leans from its foot up into the crown, as a palm's does.
    const Vec3 up = Lift(middle, bottom + trunkIntoCrown);
    for (int i = 0; i < 4; ++i) {
        const Vec3 a = rim(i, trunkHalfWidth, 0), b = rim(i + 1, trunkHalfWidth, 0);
        mesh->AddFace(b, b + up, a + up, a, bark);
    }
    const Vec3 crown = Lift(middle, top), foot = Lift(middle, bottom), centre = Lift(middle);
    for (int i = 0; i < crownSides; ++i) {
        const Vec3 a = centre + rim(i, widest, widestAt), b = centre + rim(i + 1, widest, widestAt);
        const Vec3 upper = Normalized(Cross(a - crown, b - crown)), lower = Normalized(Cross(b - foot, a - foot));
        mesh->AddTriangle(mesh->AddVertex(crown, upper, leaves), mesh->AddVertex(a, upper, leaves),
                          mesh->AddVertex(b, upper, leaves));
        mesh->AddTriangle(mesh->AddVertex(foot, lower, leaves.Shaded(0.85f)),
                          mesh->AddVertex(b, lower, leaves.Shaded(0.85f)),
                          mesh->AddVertex(a, lower, leaves.Shaded(0.85f)));
    }
    mesh->Refresh();
    return mesh;
}

}  // namespace kestrun::city
