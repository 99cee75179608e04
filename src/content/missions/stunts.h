/// The city's stunt checkpoints: each checkpoint counts when touched, and a popup at the left tells the collected
/// and remaining counts while the reward's "+50" shows under the coins.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::content::missions {

/// On every child of `checkpoints`, with the popup in `hud`.
void AddStunts(Object& checkpoints, Object& hud);

}  // namespace kestrun::content::missions
