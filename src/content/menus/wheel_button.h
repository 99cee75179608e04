/// The city's way to the wheel of prizes: the `Spin` button by the coins, the countdown dialog that it opens, and the
/// camera that stands in for the drone's while the wheel is open over a flight.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::menus {

void AddWheelButton(game::GameplayController& hub, Object& world, Object& hud);

}  // namespace kestrun::content::menus
