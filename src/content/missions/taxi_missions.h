/// The taxi's ten missions, each with its candidate points about the city, its pick-up, drop point and passenger,
/// and the taxi's part: its mission component, bound to its doors, the spot at its door where fares get in, and the
/// mark over its roof that leads the player to it while the series is on offer.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kestrun::content::missions {

inline constexpr const char* taxiPickUp = "TaxiPickUp";
inline constexpr const char* taxiDropOff = "TaxiDropOff";
inline constexpr int taxiPointsLayer = 16;  ///< of the candidate points, which nothing else is on
/// Over the taxi's roof, shown while its series is on offer and the player is not aboard; the map marks it too.
inline constexpr const char* taxiMark = "TaxiMark";

/// Gives the missions in play order; each shows `fare` while it is on.
std::vector<Ref<Object>> AddTaxiMissions(Object& root, Object& fare);

}  // namespace kestrun::content::missions
