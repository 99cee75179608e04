/// A driver's way through the city: along the traffic lanes from the lane nearest the vehicle to the one nearest the
/// goal, the shortest by length, so that a driven `go` keeps to the streets.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace playtest {

class RoadRoute {
public:
    /// Empty when the scene has no lanes or no way joins them.
    static RoadRoute Find(kestrun::Vec3 from, kestrun::Vec3 heading, kestrun::Vec3 to);

    bool IsEmpty() const { return points.empty(); }
    /// Whether `at` has come to the way's end, from where the goal is driven for straight.
    bool Finished(kestrun::Vec3 at) const;
    /// The point `ahead` m along the way beyond where it passes nearest `at`; the way's end past its end.
    kestrun::Vec3 Lead(kestrun::Vec3 at, float ahead);

private:
    std::vector<kestrun::Vec3> points;
    size_t passed = 0;
};

}  // namespace playtest
