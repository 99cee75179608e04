// Swept and rounded shapes: lofts along a path, and faceted balls.
#include "content/art/kit/sculpt.h"

namespace kestrun::content::kit {

void Sculpt::Loft(std::span<const Vec2> section, std::span<const Vec3> path, std::span<const float> scales) {
    const size_t count = path.size();
    // One point gives no direction to sweep in and two corners enclose no area, so nothing is
    // added.
    if (count < 2 || section.size() < 3) return;
    // `scales` is either empty or has an entry for each path point; its length is not checked.
    const auto scale = [&](size_t k) { return scales.empty() ? 1.f : scales[k]; };
    // Frames that turn as little as they can from one point to the next.
    std::vector<Vec3> tangents(count), ups(count), sides(count);
    for (size_t k = 0; k < count; ++k) {
        // An inner point takes the direction between its two neighbours, and an end point that of
        // its only stretch. For (0,0,0), (0,0,1), (1,0,1) the middle tangent lies along (1,0,1),
        // halfway through the bend.
        tangents[k] = Normalized(path[std::min(k + 1, count - 1)] - path[k == 0 ? 0 : k - 1]);
    }
    // A path that starts within about 26 degrees of upright would leave almost nothing of `up`
    // after the projection, so `forward` takes its place.
    const Vec3 hint = std::abs(Dot(tangents[0], axis::up)) > 0.9f ? axis::forward : axis::up;
    ups[0] = Normalized(ProjectOnPlane(hint, tangents[0]));
    for (size_t k = 1; k < count; ++k) {
        ups[k] = Normalized(ProjectOnPlane(ups[k - 1], tangents[k]));
        // Where the path turns straight along the last up vector, the projection vanishes and the
        // last one is kept.
        if (ups[k] == Vec3{}) ups[k] = ups[k - 1];
    }
    for (size_t k = 0; k < count; ++k) sides[k] = Cross(ups[k], tangents[k]);
    const auto at = [&](size_t k, Vec2 point) { return path[k] + (sides[k] * point.x + ups[k] * point.y) * scale(k); };
    const size_t ring = section.size();
    for (size_t k = 0; k + 1 < count; ++k) {
        if (scale(k) <= 0 && scale(k + 1) <= 0) continue;
        for (size_t i = 0; i < ring; ++i) {
            const Vec2 p = section[i], q = section[(i + 1) % ring];
            const Vec2 mid = (p + q) / 2.f;
            // Points from the path through the middle of this edge, summed over both ends. Only
            // its side matters, which is right as long as the section's origin lies on the inner
            // side of the edge.
            const Vec3 out = sides[k] * mid.x + ups[k] * mid.y + sides[k + 1] * mid.x + ups[k + 1] * mid.y;
            // At a scale of 0, `p` and `q` fall on the same point, so the strip narrows to a
            // triangle.
            if (scale(k) <= 0) {
                const Vec3 corners[] = {at(k, p), at(k + 1, p), at(k + 1, q)};
                Polygon(corners, out);
            } else if (scale(k + 1) <= 0) {
                const Vec3 corners[] = {at(k, p), at(k + 1, p), at(k, q)};
                Polygon(corners, out);
            } else {
                Quad(at(k, p), at(k + 1, p), at(k + 1, q), at(k, q), out);
            }
        }
    }
    // Closes both ends, the first facing back along the path, and skips an end that is already a
    // point. The caps are single polygons, so the section has to be convex.
    for (const size_t k : {size_t{0}, count - 1}) {
        if (scale(k) <= 0) continue;
        std::vector<Vec3> corners;
        for (const Vec2& point : section) corners.push_back(at(k, point));
        Polygon(corners, k == 0 ? -tangents[k] : tangents[k]);
    }
}

void Sculpt::Ball(Vec3 center, Vec3 size, int detail) {
    // An icosahedron, each face split into four as often as `detail` says, pushed out onto the ball.
    constexpr float t = 1.618034f;
    // All twelve corners lie equally far from the origin, since each has 1 and `t` as its two
    // non-zero parts.
    std::vector<Vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (Vec3& point : points) point = Normalized(point);
    for (int round = 0; round < detail; ++round) {
        std::vector<std::array<int, 3>> finer;
        const auto middle = [&](int a, int b) {
            // An edge shared by two faces gets its middle twice. That does no harm, as `Polygon`
            // lays down vertices of its own for each face.
            points.push_back(Normalized(points[a] + points[b]));
            return static_cast<int>(points.size() - 1);
        };
        for (const auto& [a, b, c] : faces) {
            const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Three triangles at the corners and one in the middle.
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    for (const auto& [a, b, c] : faces) {
        const Vec3 corners[] = {center + points[a] * size / 2.f, center + points[b] * size / 2.f,
                                center + points[c] * size / 2.f};
        // The sum of the corners points away from the centre, which is all `Polygon` needs to
        // choose the side.
        Polygon(corners, (points[a] + points[b] + points[c]) * size);
    }
}

}  // namespace kestrun::content::kit
