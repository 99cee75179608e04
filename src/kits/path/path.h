/// A route of points for something to follow, such as a getaway car or a camera: straight legs from point to point,
/// open or closed into a loop. Points are in the space of the path's object, so the route moves with it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun::path {

class Path : public Component {
public:
    std::vector<Vec3> points;
    /// The last point leads back to the first.
    bool closed = false;

    /// m along every leg.
    float Length() const;
    /// The point `distance` m along the route from its first point, in the world. A closed route wraps; an open one
    /// stops at its ends.
    Vec3 PointAt(float distance) const;
    /// The way the leg at `distance` runs, in the world; zero for a route of fewer than two points.
    Vec3 DirectionAt(float distance) const;

private:
    struct Leg {
        Vec3 from, to;  // in the world
        float start;    // m along the route
    };

    /// The legs in the world, and the route's length.
    std::vector<Leg> Legs(float& length) const;
    /// The leg at `distance`, brought into the route's range, and how far along that leg it lies.
    const Leg* LegAt(const std::vector<Leg>& legs, float length, float& distance) const;
};

}  // namespace kestrun::path
