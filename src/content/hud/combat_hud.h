/// The city's fighting: the buttons of the guns and grenades with their counters, the target mark, the offers that
/// refill a power or grenades for an ad, and the ammunition store; and the scene-wide objects behind them, which hang
/// on the hub: the ammunition and grenade handlers, the power charges, the gun equipper and the rocket pools.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::hud {

/// The layer of the HUD that holds the fighting offers (out of power, grenades, ammunition).
inline constexpr const char* combatPopups = "CombatPopups";

/// After the HUD frame; `hubObject` carries the hub.
void AddCombat(game::GameplayController& hub, Object& hubObject);

}  // namespace kestrun::content::hud
