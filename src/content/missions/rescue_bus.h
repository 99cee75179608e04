/// The runaway bus: a scripted rescue in two clips. The first follows the bus racing down the beach road with its
/// brakes gone; the player taps to stop it, and the second shows it brought to a halt.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

/// The mission root, hidden until the mission manager offers it.
Ref<Object> AddRunawayBus(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
