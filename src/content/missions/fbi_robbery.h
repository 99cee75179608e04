/// The bank robbery: two thugs run from the bank to their car, which drives off down the avenue; the hero goes
/// after it, and where it stopped the thugs get out and fight.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

/// The mission root, hidden until the mission manager offers it.
Ref<Object> AddBankRobbery(game::GameplayController& hub, Object& root, const Object& bank);

}  // namespace kestrun::content::missions
