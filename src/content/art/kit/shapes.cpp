// The solid shapes of the kit, each made of the sculpt's polygons and triangles.
#include "content/art/kit/sculpt.h"

namespace kestrun::content::kit {

void Sculpt::Box(Vec3 center, Vec3 size, float bevel) {
    const Vec3 half = size / 2.f;
    // Kept below half the shortest side so that the flat faces never shrink to nothing: a 2 by 1
    // by 1 box with a bevel of 1 is cut by 0.45.
    const float cut = std::clamp(bevel, 0.f, std::min({half.x, half.y, half.z}) * 0.9f);
    // Each corner of the box stands for three points, one on each of the faces that meet there.
    const auto point = [&](int onAxis, Vec3 sign) {
        // Pulled in by the cut on all three axes, then put back to full reach on one. For a half
        // size of 1 and a cut of 0.1, the corner (1,1,1) gives (1,0.9,0.9) on the x face.
        Vec3 p = sign * (half - cut);
        p[onAxis] = sign[onAxis] * half[onAxis];
        return center + p;
    };
    for (int a = 0; a < 3; ++a) {
        // The two axes that span the face across `a`; taking them modulo 3 lets one loop serve all
        // six faces.
        const int u = (a + 1) % 3, v = (a + 2) % 3;
        for (const float side : {-1.f, 1.f}) {
            Vec3 sign{}, outward{};
            sign[a] = side;
            outward[a] = side;
            Vec3 corners[4];
            const float around[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
            for (int i = 0; i < 4; ++i) {
                sign[u] = around[i][0];
                sign[v] = around[i][1];
                corners[i] = point(a, sign);
            }
            Polygon(corners, outward);
        }
    }
    // Without a bevel the three points of a corner coincide, and the strips and corner triangles
    // would have no area.
    if (cut <= 0) return;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, along = (a + 2) % 3;
        for (const float sa : {-1.f, 1.f}) {
            for (const float sb : {-1.f, 1.f}) {
                Vec3 low{}, high{};
                low[a] = high[a] = sa;
                low[b] = high[b] = sb;
                low[along] = -1;
                high[along] = 1;
                // One strip for each of the twelve edges, joining the two faces that meet there.
                // In `low + high` the parts along the edge cancel, -1 and 1, which leaves the
                // diagonal pointing out of it.
                Quad(point(a, low), point(a, high), point(b, high), point(b, low), low + high);
            }
        }
    }
    for (const float sx : {-1.f, 1.f}) {
        for (const float sy : {-1.f, 1.f}) {
            for (const float sz : {-1.f, 1.f}) {
                const Vec3 sign{sx, sy, sz};
                const Vec3 corners[] = {point(0, sign), point(1, sign), point(2, sign)};
                // The three points of one corner, one from each face, close the gap left between
                // three strips.
                Polygon(corners, sign);
            }
        }
    }
}

void Sculpt::Block(Vec3 base, Vec2 bottom, Vec2 top, float height, Vec2 topShift) {
    // Both rings list their corners in the same order, so `low[i]` and `high[i]` belong to the
    // same upright edge.
    const auto ring = [&](Vec2 size, Vec2 shift, float y) {
        const Vec2 h = size / 2.f;
        return std::array<Vec3, 4>{
            base + Vec3{shift.x - h.x, y, shift.y - h.y}, base + Vec3{shift.x - h.x, y, shift.y + h.y},
            base + Vec3{shift.x + h.x, y, shift.y + h.y}, base + Vec3{shift.x + h.x, y, shift.y - h.y}};
    };
    const auto low = ring(bottom, {}, 0);
    const auto high = ring(top, topShift, height);
    // Halfway between the centres of the two rings. Measuring each side from here rather than from
    // `base` keeps its direction outward when the top is shifted.
    const Vec3 middle = base + Vec3{topShift.x / 2, height / 2, topShift.y / 2};
    Polygon(low, axis::down);
    Polygon(high, axis::up);
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        const Vec3 faceMiddle = (low[i] + low[next] + high[i] + high[next]) / 4.f;
        Quad(low[i], high[i], high[next], low[next], faceMiddle - middle);
    }
}

void Sculpt::Extrude(std::span<const Vec2> outline, float depth) {
    const float half = depth / 2;
    Vec2 middle{};
    for (const Vec2& corner : outline) middle += corner / float(outline.size());
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Adds up to twice the signed area; only the sign is used, to tell which way round the
        // outline runs.
        area += a.x * b.y - a.y * b.x;
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Outward is to the right of an edge of a counter-clockwise outline.
        const Vec2 out = Vec2{b.y - a.y, a.x - b.x} * (area >= 0 ? 1.f : -1.f);
        Quad({a, -half}, {a, half}, {b, half}, {b, -half}, {out, 0});
    }
    // `Polygon` fills only convex shapes, so the front and back are laid down as triangles.
    const std::vector<uint32_t> triangles = Triangulate(outline);
    for (const float z : {-half, half}) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 corners[] = {
                {outline[triangles[i]], z}, {outline[triangles[i + 1]], z}, {outline[triangles[i + 2]], z}};
            // `z` doubles as the direction: the face at -half looks back and the one at half looks
            // forward.
            Polygon(corners, {0, 0, z});
        }
    }
}

void Sculpt::Lathe(std::span<const Vec2> profile, int sides, bool smooth) {
    const auto around = [&](int side) {
        const float angle = 360.f * float(side) / float(sides);
        return Vec3{Cos(angle), 0, Sin(angle)};
    };
    // The outward normal of each stretch of the profile, in (radial, height).
    std::vector<Vec2> out;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 d = profile[i + 1] - profile[i];
        // The stretch turned a quarter to its right. From (0.5,0) to (0.5,2) the direction is
        // (0,2) and the normal (1,0), away from the axis; a profile listed from the top down would
        // face inwards.
        out.push_back(Normalized(Vec2{d.y, -d.x}));
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 from = profile[i], to = profile[i + 1];
        // A stretch that lies on the axis sweeps out no surface.
        if (from.x <= 0 && to.x <= 0) continue;
        // Smooth shading averages the normals of the two stretches that meet at a point, while the
        // ends of the profile keep the normal of their single stretch.
        const Vec2 startNormal = smooth && i > 0 ? Normalized(out[i - 1] + out[i]) : out[i];
        const Vec2 endNormal = smooth && i + 2 < profile.size() ? Normalized(out[i] + out[i + 1]) : out[i];
        for (int side = 0; side < sides; ++side) {
            const Vec3 r0 = around(side), r1 = around(side + 1);
            const Vec3 mid = Normalized(r0 + r1);
            // Taken at the middle of the side. It settles the winding even when smooth, and when
            // not smooth it is also the normal of all four vertices.
            const Vec3 faceOut = mid * out[i].x + axis::up * out[i].y;
            const auto at = [&](Vec3 radial, Vec2 point) { return radial * point.x + axis::up * point.y; };
            const auto normal = [&](Vec3 radial, Vec2 n) { return smooth ? radial * n.x + axis::up * n.y : faceOut; };
            const uint32_t a = Vertex(at(r0, from), normal(r0, startNormal));
            const uint32_t b = Vertex(at(r0, to), normal(r0, endNormal));
            const uint32_t c = Vertex(at(r1, to), normal(r1, endNormal));
            const uint32_t d = Vertex(at(r1, from), normal(r1, startNormal));
            // At radius 0 the two upper or the two lower corners coincide, so one of the triangles
            // has no area and is left out. A cone's tip thus gets one triangle a side.
            if (to.x > 0) Triangle(a, b, c, faceOut);
            if (from.x > 0) Triangle(a, c, d, faceOut);
        }
    }
    // Closes each end whose radius is above 0 with a flat disc. `Polygon` gives the disc its own
    // vertices, so the rim stays sharp even when the side is smooth.
    for (const bool top : {false, true}) {
        const Vec2 end = top ? profile.back() : profile.front();
        if (end.x <= 0) continue;
        std::vector<Vec3> corners;
        for (int side = 0; side < sides; ++side) corners.push_back(around(side) * end.x + axis::up * end.y);
        Polygon(corners, top ? axis::up : axis::down);
    }
}

void Sculpt::Cylinder(Vec3 base, float radius, float height, int sides, bool smooth) {
    const Vec2 profile[] = {{radius, 0}, {radius, height}};
    // `Lathe` turns about the y axis through the origin, so the shape is built there and then
    // moved to `base`.
    With(Place(base), [&] { Lathe(profile, sides, smooth); });
}

void Sculpt::Rod(Vec3 from, Vec3 to, float radius, int sides) {
    const float length = Distance(from, to);
    const Vec2 profile[] = {{radius, 0}, {radius, length}};
    // Built upright at the origin, turned from the y axis onto the bar's direction, then moved to
    // `from`. The two ends must differ, since the direction is divided by the length.
    With(Place(from) * glm::mat4_cast(FromToRotation(axis::up, (to - from) / length)), [&] { Lathe(profile, sides); });
}

}  // namespace kestrun::content::kit
