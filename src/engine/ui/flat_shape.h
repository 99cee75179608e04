/// Flat shapes that a 2D ray can hit, such as the segments of a wheel of prizes. A shape on a widget lies in the
/// widget's own space and is hit in screen pixels; one on another object lies in that object's x-y plane and is hit
/// in world x and y.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace kestrun::ui {

class FlatShape : public Component {
public:
    /// The corners of one polygon, in order either way round. It need not be convex.
    std::vector<Vec2> points;

    /// Its corners where they are hit.
    std::vector<Vec2> PlacedPoints() const;
    bool Contains(Vec2 point) const;

protected:
    void Enabled() override;
    void Disabled() override;
};

struct FlatHit {
    Ref<FlatShape> shape;
    Vec2 point;
    float distance = 0;
};

struct FlatShapes {
    /// The enabled shapes on objects of those layers that hold the point.
    static std::vector<Ref<FlatShape>> At(Vec2 point, uint32_t layerMask = ~0u);
    /// The nearest edge that the ray crosses, or the shape it starts inside, at a distance of 0.
    static std::optional<FlatHit> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = ~0u);
};

}  // namespace kestrun::ui
