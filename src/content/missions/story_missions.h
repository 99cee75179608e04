/// The three series of story missions, each in play order, each mission starting at its series' trigger.
/// Support (`SupportStart`): the boulevard run, the gang's corner by the park, and the dealers' yard at the docks.
/// FBI (`FbiStart`): the informant who runs round the police station's block, the bank robbery with its getaway car
/// and shoot-out, and the stolen car to bring back to the station.
/// Rescue (`RescueStart`): the runaway bus on the beach road, the bomb to carry from the beach to the docks against
/// the clock, and the hostage held on a downtown corner, who runs for safety once freed.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

inline constexpr Color rescueColor = Color::Hex(0x007fff);

// Each gives the mission roots, hidden until the mission manager offers them.
std::vector<Ref<Object>> AddSupportMissions(game::GameplayController& hub, Object& root);
std::vector<Ref<Object>> AddFbiMissions(game::GameplayController& hub, Object& root);
std::vector<Ref<Object>> AddRescueMissions(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
