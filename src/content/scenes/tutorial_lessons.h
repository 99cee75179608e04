/// The training yard's controls and the cards that teach them, in the interface's one style: each lesson brings its
/// controls on and puts its card at the top of the screen in place of the last one's; the last card's button leads into
/// the city.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
class MTutorial;
}  // namespace kestrun::game

namespace kestrun::content::scenes {

/// The controls under `hud`, hung on the hub, and the lessons handed to `tutorial` with their delays.
void AddLessons(game::GameplayController& hub, Object& hud, game::MTutorial& tutorial);

}  // namespace kestrun::content::scenes
