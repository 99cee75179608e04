/// The city's opening cut scene, shown on the first visit alone: a sweep in from the sea over the island, a glide
/// between the towers, a fade, and a last shot that comes down to the hero, who then takes over. Two Skip buttons
/// cut it short: the first to the last shot, the second to play.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::scenes {

/// Once the hub and its HUD stand.
void AddCityOpening(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::scenes
