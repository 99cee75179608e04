/// The object tags that the game shares with its scenes.
#pragma once

namespace kestrun::game::tag {

inline constexpr const char* player = "Player";
inline constexpr const char* trafficCar = "TrafficCar";

}  // namespace kestrun::game::tag
