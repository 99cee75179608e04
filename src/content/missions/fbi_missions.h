/// The FBI missions, in play order: the informant who runs round the police station's block, the bank robbery with
/// its getaway car and shoot-out, and the stolen car to bring back to the station. Each starts at its trigger
/// `FbiStart`.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

/// The mission roots, hidden until the mission manager offers them.
std::vector<Ref<Object>> AddFbiMissions(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
