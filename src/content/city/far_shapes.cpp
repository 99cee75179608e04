#include "content/city/far_shapes.h"

namespace kestrun::city {
namespace {

constexpr int crownSides = 6;
constexpr float trunkHalfWidth = 0.14f;  // m
constexpr float crownFrom = 0.6f;        // m from the middle beyond which a vertex belongs to the crown

float Across(Vec3 point) { return Length(Vec2{point.x, point.z}); }

Color Average(Vec4 sum) { return sum.w > 0 ? Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, 1} : Color{}; }

}  // namespace

std::shared_ptr<Mesh> FarTree(const Mesh& tree) {
    // Sort the vertices into trunk and crown, and find the crown's lowest, widest and highest points.
    Vec4 trunkColor{0}, crownColor{0};
    float bottom = tree.LocalBounds().max.y, top = tree.LocalBounds().min.y, widest = 0, widestAt = 0;
    for (size_t i = 0; i < tree.vertices.size(); ++i) {
        const Vec3 point = tree.vertices[i];
        const Color color = i < tree.colors.size() ? tree.colors[i] : Color{};
        if (Across(point) < crownFrom && point.y < tree.LocalBounds().Center().y) {
            trunkColor += Vec4{color.r, color.g, color.b, 1};
            continue;
        }
        crownColor += Vec4{color.r, color.g, color.b, 1};
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
        if (Across(point) > widest) {
            widest = Across(point);
            widestAt = point.y;
        }
    }
    auto mesh = Mesh::Make();
    const Color bark = Average(trunkColor), leaves = Average(crownColor);
    const auto rim = [&](int i, float radius, float y) {
        const float angle = Radians(360.f * static_cast<float>(i) / crownSides);
        return Vec3{std::sin(angle) * radius, y, std::cos(angle) * radius};
    };
    for (int i = 0; i < 4; ++i) {
        const Vec3 a = rim(i, trunkHalfWidth, 0), b = rim(i + 1, trunkHalfWidth, 0);
        const Vec3 up{0, bottom + 0.3f, 0};
        mesh->AddFace(b, b + up, a + up, a, bark);
    }
    const Vec3 crown{0, top, 0}, foot{0, bottom, 0};
    for (int i = 0; i < crownSides; ++i) {
        const Vec3 a = rim(i, widest, widestAt), b = rim(i + 1, widest, widestAt);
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
