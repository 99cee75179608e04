/// The police's part of the HUD: the wanted stars, the busted bar and the minimap.
#pragma once

namespace kestrun::game {
class GameplayController;
class PoliceWantedLevelController;
}  // namespace kestrun::game

namespace kestrun::content::hud {

void AddPoliceHud(game::GameplayController& hub, game::PoliceWantedLevelController& wanted);

}  // namespace kestrun::content::hud
