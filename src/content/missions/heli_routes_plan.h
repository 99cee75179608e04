/// Where the helicopter's routes lie: loops of checkpoints spread over the whole island, each flown at one height
/// that clears every building under it, and started from a point on the ground under its first checkpoint.
#pragma once

#include <string>
#include <vector>

#include "content/city/street_plan.h"

namespace kestrun::content::missions {

struct HeliRoute {
    std::string name;  ///< the route object's name, under which it is saved once flown
    Vec3 start;        ///< on the ground under the first checkpoint, where the search finds the route
    std::vector<Vec3> points;
};

inline constexpr int heliRouteCount = 23;
/// m that a route keeps from any wall beside it and that its height keeps over any roof under it: a rotor's
/// reach and then some.
inline constexpr float heliRouteClearance = 12;
inline constexpr float heliRouteCeiling = 72;  // m: under the helicopter's highest

/// The routes in the order they were laid out: the first starts by the helicopter's stand, and each next one as far
/// as can be from those before.
std::vector<HeliRoute> HeliRoutes(const city::StreetPlan& plan);

}  // namespace kestrun::content::missions
