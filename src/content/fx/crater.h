/// The mark that a hard landing leaves: a scorched hollow with cracks running out of it, lying on the ground.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::content::fx {

/// A child "Crater" of `root`, `radius` m out to its rim, in the root's ground plane. It lingers a few seconds
/// and then sinks away.
void AddCrater(Object& root, float radius);

}  // namespace kestrun::content::fx
