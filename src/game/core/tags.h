/// The object tags that the game shares with its scenes.
#pragma once

namespace kestrun::game::tag {

inline constexpr const char* player = "Player";
inline constexpr const char* trafficCar = "TrafficCar";
inline constexpr const char* police = "Police";
inline constexpr const char* water = "water";
inline constexpr const char* ground = "Ground";
inline constexpr const char* hurdle = "Hurdle";
inline constexpr const char* streetLight = "StreetLight";
inline constexpr const char* trafficLight = "TrafficLight";
inline constexpr const char* hydrant = "Hydrant";

}  // namespace kestrun::game::tag
