/// The support missions, in play order: the boulevard run, the gang's corner by the park, and the dealers' yard at
/// the docks. Each starts at its trigger `SupportStart`.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

/// The mission roots, hidden until the mission manager offers them.
std::vector<Ref<Object>> AddSupportMissions(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
