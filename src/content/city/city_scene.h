/// The island built from its street plan, with its named places and markers: the ground of the scene "ZGameplay".
#pragma once

#include "engine/scene/object.h"

namespace kestrun::city {

inline constexpr const char* citySceneName = "ZGameplay";

/// Builds the whole city under `root`.
void BuildCity(Object& root);

}  // namespace kestrun::city
