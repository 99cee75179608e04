/// The popups that end or interrupt play in the city: the death, out-of-time, pause and mission-passed popups, on a
/// layer of their own over the HUD, and the Pause button's way to them.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
class MissionManager;
}  // namespace kestrun::game

namespace kestrun::content::hud {

void AddMissionPopups(game::GameplayController& hub, game::MissionManager& missions, Object& root);

}  // namespace kestrun::content::hud
