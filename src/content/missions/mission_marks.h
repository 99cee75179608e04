/// What marks a mission in the city: the glowing pad of its start, and the gates of a capture-point run.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kestrun::content::missions {

/// A pad on the ground with a turning diamond over it, in the mission kind's colour.
void AddStartMark(Object& parent, Color color);
/// Two posts with a glowing bar across the road, `width` m apart.
void AddGateMark(Object& parent, float width, Color color);

}  // namespace kestrun::content::missions
