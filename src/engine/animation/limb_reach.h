/// Two-bone reaching: bends a limb of three joints so that its end meets a goal, keeping its bones' lengths.
#pragma once

#include "engine/scene/object.h"

namespace kestrun {

/// Turns `upper` and `middle` in the plane the limb already bends in, then turns `end` to `rotation`. A goal out of
/// reach stretches the limb straight towards it. `weight` 0..1 blends from the pose as it was.
void ReachFor(Object& upper, Object& middle, Object& end, Vec3 goal, Quat rotation, float weight);

}  // namespace kestrun
