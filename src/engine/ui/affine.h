/// Flat mappings of the interface: from a widget's own space to the screen, with turn and scale but no shear.
#pragma once

#include "engine/math/vector.h"

namespace kestrun::ui {

struct Affine {
    Vec2 x{1, 0};  ///< where the unit x axis goes
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    /// The point that maps onto `mapped`; the origin when the mapping flattens everything.
    Vec2 Unmapped(Vec2 mapped) const {
        const float determinant = x.x * y.y - y.x * x.y;
        if (determinant == 0) return {};
        const Vec2 offset = mapped - origin;
        return Vec2{offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x} / determinant;
    }
    /// How much a length grows, on average over both axes.
    float Scale() const { return (Length(x) + Length(y)) / 2; }
};

}  // namespace kestrun::ui
