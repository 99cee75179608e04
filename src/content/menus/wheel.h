/// The wheel of prizes as the player sees it, over the paused city: the wheel under its pointer, the tap hint, the
/// prize's panel with its offer of an ad, and the way out.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::content::menus {

/// Prizes as the segments name them, clockwise from the one under the pointer at rest.
inline constexpr int wheelPrizes[] = {700, 250, 150, 500, 0, 100, 150, 1000};

/// Builds the wheel's canvas under `root`.
void AddWheel(Object& root);

}  // namespace kestrun::content::menus
