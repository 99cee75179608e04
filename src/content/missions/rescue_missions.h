/// The rescue missions, in play order: the runaway bus on the beach road, the bomb to carry from the beach to the
/// docks against the clock, and the hostage held on a downtown corner, who runs for safety once freed. Each starts
/// at its trigger `RescueStart`.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

inline constexpr Color rescueColor = Color::Hex(0x007fff);

/// The mission roots, hidden until the mission manager offers them.
std::vector<Ref<Object>> AddRescueMissions(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
