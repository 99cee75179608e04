/// The HUD's controls of vehicles: the action button that gets in and out, the set for cars, bikes and the tank
/// (brake, boost, horn), the set for fliers (up, down and the height slider), and the radio panel. The drive sources
/// show and hide each set through the hub.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::hud {

/// Under the HUD's player controls; every set starts hidden.
void AddVehicleControls(game::GameplayController& hub, Object& controls);

}  // namespace kestrun::content::hud
