/// The screens that missions bring to the city, each part hidden until a mission asks for it.
/// The HUD's pieces: the clock, the statement box with its skip button, the message banner and the counter of
/// enemies left. The popups that end or interrupt play: the death, out-of-time, pause and mission-passed popups, on a
/// layer of their own over the HUD, and the Pause button's way to them. The vehicle series' screens: the start
/// screens that getting in opens, the HUD's offer that stays when a start screen is put off, the get-back countdowns
/// with their fail popups, the ambulance's and the taxi's complete popup, and the taxi's fare card.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
class MissionManager;
}  // namespace kestrun::game

namespace kestrun::content::hud {

void AddMissionHud(game::GameplayController& hub, game::MissionManager& missions, Object& hud);
void AddMissionPopups(game::GameplayController& hub, game::MissionManager& missions, Object& root);
/// Gives the taxi's fare card, which each taxi mission shows while it is on.
Object& AddVehicleMissionScreens(game::GameplayController& hub, game::MissionManager& missions, Object& hud,
                                 Object& root);

}  // namespace kestrun::content::hud
