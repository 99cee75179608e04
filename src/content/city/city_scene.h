/// The city's scene, "ZGameplay": the island built from its street plan, with its named places and markers.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::city {

inline constexpr const char* citySceneName = "ZGameplay";

/// Builds the whole city under `root`.
void BuildCity(Object& root);
/// Adds the city's scene.
void RegisterCity();

}  // namespace kestrun::city
