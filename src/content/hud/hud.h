/// The city's HUD frame: the on-foot controls, health, coins and the cross-hair, each hung on the hub's references so
/// that the game shows and hides them. It leaves the middle of the screen free, and holds every widget to a corner
/// so that nothing is clipped from 4:3 to 21:9.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::hud {

/// Under `root`, hidden until the hub shows it once the hero stands.
void AddHud(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::hud
