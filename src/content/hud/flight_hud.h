/// The interface of flight and super speed: the fly button, the flight sprint and its three rolls, the stamina bar
/// with its empty panel, and the tinted view under water.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::hud {

/// Under the hub's player controls, which must be set; the flight switch must be too.
void AddFlightControls(game::GameplayController& hub);
/// The stamina bar and its refill panel, under the interface's root, tied to the walking sprint button.
void AddStaminaBar(game::GameplayController& hub);
/// A blue veil over the screen, shown while the camera is under water.
Object& AddUnderwaterView(Object& hud);

}  // namespace kestrun::content::hud
