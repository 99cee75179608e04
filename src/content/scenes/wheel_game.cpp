/*
 * Registers the prize wheel's scene under the name that the spin wheel itself declares.
 */
#include "content/scenes/wheel_game.h"

#include "content/menus/wheel.h"
#include "engine/scene/scenes.h"
#include "game/frontend/spin_wheel.h"

namespace kestrun::content::scenes {

void RegisterWheelGame() { Scenes::Add(game::SpinWheel::sceneName, &menus::AddWheel); }

}  // namespace kestrun::content::scenes
