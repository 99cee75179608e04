/// The fountain in the middle of the plaza's square: a round stone basin of water, and a pillar of two bowls in its
/// middle that spill into each other, with a jet on top and arcs of water from the rim.
#pragma once

#include "content/city/geometry.h"

namespace kestrun::city {

inline constexpr float fountainRadius = 7;   // m from the middle to the outside of the basin's rim
inline constexpr float fountainFoot = 1.3f;  // m: the radius of the pillar's foot

/// The stone, the water and the spray, standing at `at` on the square.
void AddFountain(Object& parent, Vec3 at);

/// What of the fountain the city's solid ground holds, so that the hero and the walkers go round its rim and
/// pillar: it has no looks of its own.
void AddFountainFootprint(Geometry& chunk, Vec2 middle, float y);

}  // namespace kestrun::city
