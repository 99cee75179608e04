/// An axis-aligned box. It starts empty and grows around what it is given.
#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace kestrun {

struct Bounds {
    // The limits start inverted, so the first point included replaces both: after x = 3 alone,
    // min.x and max.x are 3.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    // One axis is enough for a box built by Include, which widens all three together.
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 Nearest(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(Vec3 point) const { return !IsEmpty() && Nearest(point) == point; }
    // Boxes that only touch count as overlapping; a default, empty box overlaps no finite one.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    // Including an empty box changes nothing, as its limits lose every comparison.
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

}  // namespace kestrun
