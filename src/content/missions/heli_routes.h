/// The helicopter's series in the city: the routes' start points and rings, the mission root that picks among them,
/// the city's helicopter as the mission helicopter, and the route's counter and complete popup on the HUD.
#pragma once

#include <vector>

#include "content/missions/heli_routes_plan.h"
#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

inline constexpr int heliStartLayer = 19;       ///< of the routes' start points, which nothing else is on
inline constexpr float heliSearchRadius = 300;  // m of the first search for a route about the player

/// The mission root, "HelicopterMission", with the routes beside it under "HelicopterRoutes"; the routes would not
/// stay given up below the root, which puts back what lies under it each time it goes.
Object& AddHelicopterRoutes(Object& root, const std::vector<HeliRoute>& routes);

/// Into the city, after the mission manager, the vehicles and the vehicle series' screens.
void AddHelicopterMissions(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
