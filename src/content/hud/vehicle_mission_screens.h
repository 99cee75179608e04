/// The screens of the vehicle series: the start screens that getting in opens, the HUD's offer that stays when a
/// start screen is put off, the get-back countdowns with their fail popups, the ambulance's and the taxi's complete
/// popup, and the taxi's fare card.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
class MissionManager;
}  // namespace kestrun::game

namespace kestrun::content::hud {

/// Gives the taxi's fare card, which each taxi mission shows while it is on.
Object& AddVehicleMissionScreens(game::GameplayController& hub, game::MissionManager& missions, Object& hud,
                                 Object& root);

}  // namespace kestrun::content::hud
