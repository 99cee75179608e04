/// What the hero's flight, super speed and swimming need in the city: the flying camera and switch, the water
/// volume under the sea and the river, the lid above the towers, and their interface.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::scenes {

/// After the hub's interface and walking camera are in place.
void AddHeroFlight(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::scenes
