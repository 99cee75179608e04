/// The light over each of the city's checkpoints: a golden line up from it, tall and thick from afar and short and
/// thin up close, over a glowing mark.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::content::hud {

/// On every child of `checkpoints`.
void AddCheckpointBeacons(Object& checkpoints);

}  // namespace kestrun::content::hud
