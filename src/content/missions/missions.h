/// The city's missions: the mission manager with the HUD's mission pieces and popups, and the story missions.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

/// The capture point of the stunt runs: a gate across the road that counts the vehicle driven through it.
inline constexpr const char* capturePoint = "CapturePoint";

/// What story missions send the hero to pick up: where the delivery car waits, and the stolen car itself. Each lies
/// under its mission's root, so it is there only while that mission is.
inline constexpr const char* supportCarPickup = "SupportCarPickup";
inline constexpr const char* stolenCar = "StolenCar";

void RegisterMissions();
/// Into the city, after the HUD and the vehicles.
void AddMissions(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
