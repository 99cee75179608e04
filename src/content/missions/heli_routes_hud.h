/// The helicopter series' own screens: the counter of the route's checkpoints and the animated complete popup.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class MissionManager;
}

namespace kestrun::content::missions {

/// The counter goes to every route under `routes`.
void AddRouteScreens(game::MissionManager& missions, Object& root, Object& hud, Object& routes);

}  // namespace kestrun::content::missions
