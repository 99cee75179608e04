/*
 * Tests points and rays against polygons that list themselves while they are enabled. Both queries
 * go through ForEachShape, which filters by layer, and place a shape's corners afresh for each
 * test, so a moved object needs no notice. The point or ray must therefore be in the space that
 * PlacedPoints gives for the shapes concerned: screen pixels for widgets, world x and y for the
 * rest.
 */
#include "engine/ui/flat_shape.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/ui/rect_transform.h"

namespace kestrun::ui {
namespace {

Static<std::vector<Ref<FlatShape>>> enabledShapes;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// How far along the ray (of unit direction) it meets the segment, if it does.
std::optional<float> Crossing(Vec2 origin, Vec2 direction, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    const float denominator = Cross(direction, edge);
    // A ray parallel to the segment counts as a miss, even when it runs along it, which also keeps
    // the divisions below from dividing by 0.
    if (denominator == 0) return std::nullopt;
    const Vec2 offset = a - origin;
    // From (0, 0) towards (1, 0), a segment from (3, -1) to (3, 1) gives a denominator of 2,
    // `along` 3 and `onEdge` 0.5: a hit 3 units away, halfway up the segment.
    const float along = Cross(offset, edge) / denominator;
    const float onEdge = Cross(offset, direction) / denominator;
    if (along < 0 || onEdge < 0 || onEdge > 1) return std::nullopt;
    return along;
}

template <class Visit>
void ForEachShape(uint32_t layerMask, Visit&& visit) {
    // The loop runs over a copy, so a visit may enable or disable shapes without upsetting it. Bit
    // n of the mask stands for layer n: a mask of 8 admits layer 3.
    for (const Ref<FlatShape>& shape : std::vector(enabledShapes)) {
        if (shape && (layerMask >> shape->Self().Layer() & 1u)) visit(shape);
    }
}

}  // namespace

std::vector<Vec2> FlatShape::PlacedPoints() const {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    if (const Ref<RectTransform> rect = Self().Get<RectTransform>()) {
        const Affine toScreen = rect->ToScreen();
        for (Vec2 point : points) placed.push_back(toScreen(point));
    } else {
        for (Vec2 point : points) {
            const Vec3 world = Self().PointToWorld({point.x, point.y, 0});
            placed.emplace_back(world.x, world.y);
        }
    }
    return placed;
}

bool FlatShape::Contains(Vec2 point) const {
    const std::vector<Vec2> corners = PlacedPoints();
    bool inside = false;
    // `j` trails `i` by one corner and starts at the last, which closes the polygon. With no
    // corners it wraps round, but the loop then never runs.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 a = corners[i], b = corners[j];
        // Counts the edges to the right of the point; an odd number means inside. Comparing with >
        // on both ends gives a corner at the point's own height to one side only, so it is not
        // counted twice, and skips level edges, whose height of 0 would be divided by.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

void FlatShape::Enabled() { enabledShapes.emplace_back(*this); }
void FlatShape::Disabled() {
    std::erase_if(enabledShapes, [&](const Ref<FlatShape>& shape) { return !shape || shape.Get() == this; });
}

std::vector<Ref<FlatShape>> FlatShapes::At(Vec2 point, uint32_t layerMask) {
    std::vector<Ref<FlatShape>> found;
    ForEachShape(layerMask, [&](const Ref<FlatShape>& shape) {
        if (shape->Contains(point)) found.push_back(shape);
    });
    return found;
}

std::optional<FlatHit> FlatShapes::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    // With a unit direction, `along` is in the same units as `distance`.
    const Vec2 unit = Normalized(direction);
    if (unit == Vec2{}) return std::nullopt;
    std::optional<FlatHit> nearest;
    ForEachShape(layerMask, [&](const Ref<FlatShape>& shape) {
        if (shape->Contains(origin)) {
            // Nothing can be nearer than 0, so a hit already at 0 stays, and of several shapes
            // around the origin the one enabled earliest is kept.
            if (!nearest || nearest->distance > 0) nearest = FlatHit{shape, origin, 0};
            return;
        }
        const std::vector<Vec2> corners = shape->PlacedPoints();
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const std::optional<float> along = Crossing(origin, unit, corners[j], corners[i]);
            if (along && *along <= distance && (!nearest || *along < nearest->distance)) {
                nearest = FlatHit{shape, origin + unit * *along, *along};
            }
        }
    });
    return nearest;
}

}  // namespace kestrun::ui
