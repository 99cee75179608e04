/// The HUD's mission pieces: the clock, the statement box with its skip button, the message banner and the counter
/// of enemies left, all hidden until a mission asks for them.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
class MissionManager;
}  // namespace kestrun::game

namespace kestrun::content::hud {

void AddMissionHud(game::GameplayController& hub, game::MissionManager& missions, Object& hud);

}  // namespace kestrun::content::hud
