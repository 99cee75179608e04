/// The island's shape: its coast, the river that crosses it, and the height of the ground and sea floor.
#pragma once

#include "engine/math/vector.h"

namespace kestrun::city::island {

constexpr Vec2 halfSize{465, 440};       ///< m from the middle to the coast, before the corners are rounded
constexpr float cornerRadius = 140;      ///< m
constexpr float riverX = 110;            ///< m; the river runs from the north coast to the south one about here
constexpr float riverBedHalfWidth = 16;  ///< m of flat river bed either side of its middle
constexpr float riverHalfWidth = 30;     ///< m from the middle to the top of the banks

/// m from the coast, positive out at sea.
float CoastDistance(Vec2 at);
/// The middle of the river at that z.
float RiverMiddle(float z);
/// 0 on the rocky shore, 1 on the beach, in between where one turns into the other.
float BeachShare(Vec2 at);
/// The land is level at 0; the shore and the river banks slope gently enough to walk out of the water anywhere.
float Height(Vec2 at);

}  // namespace kestrun::city::island
