/// The interface of flight, super speed and water: the fly button, the flight sprint and its three rolls, the roll on
/// foot, the stamina bar with its empty panel, the tinted view under water, and the dialog that offers to put the
/// hero back at the spawn point after a fall into the water.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
class UnderwaterEffect;
}  // namespace kestrun::game

namespace kestrun::content::hud {

inline constexpr const char* respawnDialog = "RespawnDialog";

/// Under the hub's player controls, which must be set; the flight switch must be too.
void AddFlightControls(game::GameplayController& hub);
/// The stamina bar and its refill panel, under the interface's root, tied to the walking sprint button.
void AddStaminaBar(game::GameplayController& hub);
/// The walking hero's roll, under the hub's walking controls; hidden with the other action buttons, after which it
/// must be added.
void AddRollButton(game::GameplayController& hub);
/// A blue veil over the screen, shown while the camera is under water.
Object& AddUnderwaterView(Object& hud);
/// Opens when a swim begins with a fall from the air into the water; an icon brings it back while the hero swims.
void AddRespawnDialog(game::GameplayController& hub, game::UnderwaterEffect& water);

}  // namespace kestrun::content::hud
