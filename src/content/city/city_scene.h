/// The island built from its street plan, with its named places and markers: the ground of the scene "ZGameplay".
#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/object.h"

namespace kestrun::city {

inline constexpr const char* citySceneName = "ZGameplay";

/// Builds the whole city under `root`.
void BuildCity(Object& root);
/// Four walls that nothing passes, round the sides of `world`, where a scene's ground ends.
void AddWorldEdge(Object& parent, const Bounds& world);

}  // namespace kestrun::city
