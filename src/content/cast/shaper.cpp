/*
 * Builds skinned meshes from simple shapes at three levels of detail. Tubes and balls end in
 * `Sweep`, which lays a loop of points round each ring, joins neighbouring loops and caps the
 * ends; boxes, plates and sheets lay their own faces. Corners go through `Vertex`, which keeps
 * bone weights in step with the mesh's vertices, and faces through `Triangle`, which settles the
 * winding, so a shape need only name an outward direction. Coarser detail drops sides, rings, rows
 * or small features before any points are made.
 */
#include "content/cast/shaper.h"

#include <array>
#include <cmath>

#include "content/art/kit/sculpt.h"

namespace kestrun::content::cast {
namespace {

constexpr float samePlace = 1e-4f;  // m between ring centres that count as one place
constexpr float capRise = 0.35f;    // of a ring's smaller radius that its cap domes out

/// By detail: the share of a tube's sides kept, the fewest a tube keeps, m across the smallest feature shaped, the
/// latitudes of a ball, every how many rows and columns of a sheet are kept, and whether a tube keeps only every
/// other ring between its hems.
struct Fineness {
    float sides;
    int fewestSides;
    float smallest;
    int latitudes;
    int sheetStep;
    bool thinRings;
};
// Indexed by `Detail`, so the rows must follow that enum's order.
constexpr std::array<Fineness, 3> fineness{
    {{1, 3, 0, 5, 1, false}, {0.5f, 4, 0.03f, 3, 2, false}, {0.34f, 4, 0.055f, 3, 3, true}}};
constexpr float hemWidth = 1e-3f;  // m between two rings that make a hem, which are always kept

/// Every `step`th index below `count`, and the last.
std::vector<int> Kept(int count, int step) {
    // With 11 rows, a step of 3 keeps 0, 3, 6, 9 and 10, so the sheet's edge stays where it was.
    // `count` must be at least 1, as `back` is read.
    std::vector<int> kept;
    for (int i = 0; i < count; i += step) kept.push_back(i);
    if (kept.back() != count - 1) kept.push_back(count - 1);
    return kept;
}

// Raises the size and keeps the sign: `pow` of a negative number to a fraction would not give a
// number.
float Power(float value, float exponent) { return std::copysign(std::pow(std::abs(value), exponent), value); }

}  // namespace

BoneWeights On(Bone bone) {
    // Sets the bone alone; its share is whatever `BoneWeights` starts with.
    BoneWeights weights;
    weights.bones[0] = uint8_t(bone);
    return weights;
}

BoneWeights Blend(Bone from, Bone to, float toward) {
    BoneWeights weights;
    weights.bones = {uint8_t(from), uint8_t(to), 0, 0};
    // Clamping lets callers pass a share that runs past either end, and the two weights still add
    // up to 1.
    weights.weights = {1 - Clamp01(toward), Clamp01(toward), 0, 0};
    return weights;
}

/// The rings of a tube kept when thinning: its ends, both rings of each hem, and every other one between.
std::vector<int> KeptRings(std::span<const Ring> rings) {
    const int count = int(rings.size());
    std::vector<int> kept;
    bool skipped = true;
    for (int i = 0; i < count; ++i) {
        // A change of region counts as a hem too. Texture coordinates run across the texels
        // between two regions, so dropping either ring would stretch that blend over a longer
        // band.
        const auto hemWith = [&](int other) {
            return other >= 0 && other < count &&
                   (Distance(rings[i].center, rings[other].center) < hemWidth ||
                    rings[i].region != rings[other].region);
        };
        // Seven evenly spaced rings of one region keep 0, 2, 4 and 6; six keep 0, 2, 4 and 5.
        if (i == 0 || i == count - 1 || hemWith(i - 1) || hemWith(i + 1) || skipped) {
            kept.push_back(i);
            skipped = false;
        } else {
            skipped = true;
        }
    }
    return kept;
}

// `smallest` is 0 at full detail, so nothing is dropped there. A star 0.048 m across passes at
// `Reduced` and goes at `Least`.
bool Shaper::Shows(float size) const { return size >= fineness[int(detail)].smallest; }

uint32_t Shaper::Vertex(Vec3 position, Vec3 normal, Region region, const BoneWeights& weights) {
    // Weights live in an array beside the vertices and match them by index, so a vertex added
    // without one would shift the weights of those after it.
    mesh.boneWeights.push_back(weights);
    return mesh.AddVertex(position, normal, Color{}, RegionTexel(region));
}

void Shaper::Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    const auto& at = mesh.vertices;
    const Vec3 facing = Cross(at[b] - at[a], at[c] - at[a]);
    // Slivers under about 0.05 square mm are dropped, as their facing is too uncertain to wind by.
    if (SquaredLength(facing) < 1e-14f) return;
    if (Dot(facing, outward) < 0) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

void Shaper::Tube(std::span<const Ring> rings, const TubeStyle& style) {
    if (!fineness[int(detail)].thinRings) {
        Sweep(rings, style);
        return;
    }
    const std::vector<int> kept = KeptRings(rings);
    std::vector<Ring> fewer;
    for (const int i : kept) fewer.push_back(rings[i]);
    TubeStyle thinned = style;
    // The callbacks expect the caller's ring numbers, so each is wrapped to translate from the
    // thinned ones. Empty callbacks stay empty, since `Sweep` tests for that.
    if (style.push) thinned.push = [&](int ring, float angle) { return style.push(kept[ring], angle); };
    if (style.paint) thinned.paint = [&](int ring, float angle) { return style.paint(kept[ring], angle); };
    if (style.weigh) thinned.weigh = [&](int ring, float angle) { return style.weigh(kept[ring], angle); };
    Sweep(fewer, thinned);
}

void Shaper::Sweep(std::span<const Ring> rings, const TubeStyle& style) {
    const int count = int(rings.size());
    const Fineness& fine = fineness[int(detail)];
    // A style of 8 sides gets 8, 4 and 4 by detail, and one of 16 gets 16, 8 and 5. The inner
    // minimum keeps a 3-sided tube from gaining sides.
    const int sides =
        std::max(std::min(style.sides, fine.fewestSides), int(std::lround(float(style.sides) * fine.sides)));
    std::vector<Vec3> along(count);
    std::vector<std::vector<Vec3>> points(count, std::vector<Vec3>(sides));
    // The nearest ring in the direction of `step` that lies at another place, or the end ring.
    // With centres at heights 0, 0.1, 0.1 and 0.2, both middle rings find 0 and 3, so a doubled
    // ring still gets a direction from the tube around it.
    const auto distinct = [&](int from, int step) {
        int at = from;
        while (at + step >= 0 && at + step < count && Distance(rings[at + step].center, rings[from].center) < samePlace)
            at += step;
        return std::clamp(at + step, 0, count - 1);
    };
    for (int i = 0; i < count; ++i) {
        along[i] = Normalized(rings[distinct(i, 1)].center - rings[distinct(i, -1)].center);
        // Rings that all share one place give no direction, so up is assumed.
        if (along[i] == Vec3{}) along[i] = axis::up;
        // `style.side` must not run along the tube, or nothing would be left of it to measure the
        // first radius by.
        const Vec3 side = Normalized(ProjectOnPlane(style.side, along[i]));
        Vec3 front = Normalized(Cross(along[i], side));
        if (Dot(front, style.front) < 0) front = -front;
        for (int j = 0; j < sides; ++j) {
            const float angle = 360.f * float(j) / float(sides);
            // A `square` of 2 gives the exponent 1, a plain ellipse. At 4 the exponent is 0.5, and
            // the point at 45 degrees moves from 0.71 to 0.84 of each radius, out towards the
            // corner.
            const float across = Power(Sin(angle), 2 / style.square) * rings[i].radius.x;
            const float ahead = Power(Cos(angle), 2 / style.square) * rings[i].radius.y;
            Vec3 point = rings[i].center + side * across + front * ahead;
            if (style.push) {
                // The radii are swapped on purpose: that gives the ellipse's normal, which on a
                // flattened ring differs from the line out of the centre.
                const Vec3 out =
                    Normalized(side * Sin(angle) * rings[i].radius.y + front * Cos(angle) * rings[i].radius.x);
                point += out * style.push(i, angle > 180 ? angle - 360 : angle);
            }
            points[i][j] = point;
        }
    }
    // Normals wait for a second pass because they come from neighbouring points, on this ring and
    // the ones beside it, with any push already applied.
    std::vector<std::vector<uint32_t>> index(count, std::vector<uint32_t>(sides));
    for (int i = 0; i < count; ++i) {
        const int before = distinct(i, -1), after = distinct(i, 1);
        for (int j = 0; j < sides; ++j) {
            const Vec3 around = points[i][(j + 1) % sides] - points[i][(j + sides - 1) % sides];
            const Vec3 lengthwise = points[after][j] - points[before][j];
            Vec3 normal = Normalized(Cross(around, lengthwise));
            if (Dot(normal, points[i][j] - rings[i].center) < 0) normal = -normal;
            const float angle = 360.f * float(j) / float(sides);
            const float signedAngle = angle > 180 ? angle - 360 : angle;
            const Region region = style.paint ? style.paint(i, signedAngle) : rings[i].region;
            const BoneWeights weights = style.weigh ? style.weigh(i, signedAngle) : rings[i].weights;
            index[i][j] = Vertex(points[i][j], normal, region, weights);
        }
    }
    for (int i = 0; i + 1 < count; ++i) {
        // Two rings of the same place and size have no band between them; they let region or
        // weights change at a line.
        if (Distance(rings[i].center, rings[i + 1].center) < samePlace && rings[i].radius == rings[i + 1].radius)
            continue;
        const Vec3 middle = (rings[i].center + rings[i + 1].center) / 2.f;
        for (int j = 0; j < sides; ++j) {
            const int k = (j + 1) % sides;
            const Vec3 out = (points[i][j] + points[i + 1][k]) / 2.f - middle;
            Triangle(index[i][j], index[i + 1][j], index[i + 1][k], out);
            Triangle(index[i][j], index[i + 1][k], index[i][k], out);
        }
    }
    // The fan reuses the ring's vertices, so shading runs smoothly over the edge. The tip takes
    // the ring's own region and weights, not those from `paint` or `weigh`. Radii of 0.1 and 0.06
    // m raise it 0.021 m.
    const auto cap = [&](int i, float direction) {
        const float rise = capRise * std::min(rings[i].radius.x, rings[i].radius.y);
        const Vec3 tip = rings[i].center + along[i] * direction * rise;
        const uint32_t center = Vertex(tip, along[i] * direction, rings[i].region, rings[i].weights);
        for (int j = 0; j < sides; ++j) {
            Triangle(center, index[i][j], index[i][(j + 1) % sides], along[i] * direction);
        }
    };
    if (style.closeStart) cap(0, -1);
    if (style.closeEnd) cap(count - 1, 1);
}

void Shaper::Blob(Vec3 center, Vec3 size, Region region, BoneWeights weights, Quat rotation, int sides) {
    if (!Shows(std::max({size.x, size.y, size.z}))) return;
    const int latitudes = fineness[int(detail)].latitudes;
    std::vector<Ring> rings;
    for (int i = 0; i < latitudes; ++i) {
        // The poles get no ring; the tube's caps stand in for them. At full detail the angles are
        // 30 to 150 degrees: a ball 1 m across ends in rings 0.433 m from the centre with a radius
        // of 0.25 m, and the cap adds 0.0875 m, close to the true 0.5 m.
        const float angle = 180.f * float(i + 1) / float(latitudes + 1);  // from the bottom pole up
        const Vec3 offset = rotation * Vec3{0, -Cos(angle) * size.y / 2, 0};
        rings.push_back({center + offset, Vec2{size.x, size.z} * (Sin(angle) / 2), region, weights});
    }
    Shaper::Tube(rings, {.side = rotation * axis::right, .front = rotation * axis::forward, .sides = sides});
}

void Shaper::Box(Vec3 center, Vec3 size, Region region, BoneWeights weights, Quat rotation) {
    const Vec3 half = size / 2.f;
    for (const Vec3& normal : {axis::right, axis::left, axis::up, axis::down, axis::forward, axis::back}) {
        // `u` must not be parallel to the normal, or the cross product for `v` would vanish.
        const Vec3 u = std::abs(normal.y) > 0.5f ? axis::right : axis::up;
        const Vec3 v = Cross(normal, u);
        std::array<uint32_t, 4> corner{};
        for (int c = 0; c < 4; ++c) {
            const float su = c == 1 || c == 2 ? 1.f : -1.f;
            const float sv = c >= 2 ? 1.f : -1.f;
            // Scaling by `half` works per axis, so it has to come before the rotation. Each face
            // has four corners of its own, which keeps the box's edges sharp.
            const Vec3 local = (normal + u * su + v * sv) * half;
            corner[c] = Vertex(center + rotation * local, rotation * normal, region, weights);
        }
        Triangle(corner[0], corner[1], corner[2], rotation * normal);
        Triangle(corner[0], corner[2], corner[3], rotation * normal);
    }
}

void Shaper::Plate(std::span<const Vec2> outline, const Mat4& placement, float depth, Region region,
                   BoneWeights weights) {
    Bounds extent;
    for (const Vec2& p : outline) extent.Include({p.x, p.y, 0});
    // Size is judged by the outline's larger side, before placement; depth does not count.
    if (!Shows(std::max(extent.Size().x, extent.Size().y))) return;
    const auto place = [&](Vec2 p, float z) { return Vec3(placement * Vec4(p.x, p.y, z, 1)); };
    const Vec3 facing = Normalized(Vec3(placement * Vec4(0, 0, 1, 0)));
    const uint32_t first = uint32_t(mesh.vertices.size());
    for (const Vec2& p : outline) Vertex(place(p, depth / 2), facing, region, weights);
    const std::vector<uint32_t> triangles = kit::Triangulate(outline);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Triangle(first + triangles[t], first + triangles[t + 1], first + triangles[t + 2], facing);
    }
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % count];
        const Vec3 out = Normalized(Vec3(placement * Vec4(b.y - a.y, a.x - b.x, 0, 0)));
        // The rim's normal is turned away from the outline's origin, so an outline should be drawn
        // around that point. The rim has its own vertices, apart from the face's, to keep the edge
        // crisp.
        const Vec3 side = Dot(out, place((a + b) / 2.f, 0) - place({}, 0)) < 0 ? -out : out;
        const uint32_t v0 = Vertex(place(a, depth / 2), side, region, weights);
        const uint32_t v1 = Vertex(place(b, depth / 2), side, region, weights);
        const uint32_t v2 = Vertex(place(b, -depth / 2), side, region, weights);
        const uint32_t v3 = Vertex(place(a, -depth / 2), side, region, weights);
        Triangle(v0, v1, v2, side);
        Triangle(v0, v2, v3, side);
    }
}

void Shaper::Sheet(const std::vector<std::vector<Vec3>>& rows, Vec3 outward, float thickness, Region front, Region back,
                   const std::function<BoneWeights(int row)>& weigh) {
    const int step = fineness[int(detail)].sheetStep;
    const std::vector<int> keptRows = Kept(int(rows.size()), step), keptColumns = Kept(int(rows[0].size()), step);
    if (keptRows.size() < rows.size() || keptColumns.size() < rows[0].size()) {
        std::vector<std::vector<Vec3>> fewer;
        for (const int r : keptRows) {
            fewer.emplace_back();
            for (const int c : keptColumns) fewer.back().push_back(rows[r][c]);
        }
        // The new shaper has full detail, whose step of 1 keeps everything, so this goes one level
        // deep. `weigh` still gets the caller's row numbers.
        Shaper(mesh).Sheet(fewer, outward, thickness, front, back, [&](int row) { return weigh(keptRows[row]); });
        return;
    }
    const int height = int(rows.size()), width = int(rows[0].size());
    for (const float face : {1.f, -1.f}) {
        std::vector<std::vector<uint32_t>> index(height, std::vector<uint32_t>(width));
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c) {
                // Neighbours are clamped at the borders, where the slope is taken from one side
                // only. Rows must all be as long as the first.
                const Vec3 across = rows[r][std::min(c + 1, width - 1)] - rows[r][std::max(c - 1, 0)];
                const Vec3 down = rows[std::min(r + 1, height - 1)][c] - rows[std::max(r - 1, 0)][c];
                Vec3 normal = Normalized(Cross(across, down));
                // Front and back are told apart by `outward` at each point, so cloth must not fold
                // more than a right angle away from it.
                if (Dot(normal, outward) * face < 0) normal = -normal;
                index[r][c] = Vertex(rows[r][c] + normal * (thickness / 2), normal, face > 0 ? front : back, weigh(r));
            }
        }
        for (int r = 0; r + 1 < height; ++r) {
            for (int c = 0; c + 1 < width; ++c) {
                const Vec3 out = mesh.normals[index[r][c]];
                Triangle(index[r][c], index[r + 1][c], index[r + 1][c + 1], out);
                Triangle(index[r][c], index[r + 1][c + 1], index[r][c + 1], out);
            }
        }
    }
}

}  // namespace kestrun::content::cast
