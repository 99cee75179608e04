/// The city's missions: the mission manager with the HUD's mission pieces and popups, and the story missions.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

/// The capture point of the stunt runs: a gate across the road that counts the vehicle driven through it.
inline constexpr const char* capturePoint = "CapturePoint";

void RegisterMissions();
/// Into the city, after the HUD and the vehicles.
void AddMissions(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
