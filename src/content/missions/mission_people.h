/// The people of the story missions beyond the gang's own: enemies marked with a health bar and an arrow at the
/// screen's edge, and the hostage who waits to be freed and then runs for safety.
#pragma once

#include <string>

#include "engine/scene/template.h"

namespace kestrun::content::missions {

/// The hostage: a townsman who stands until told to run, tagged `hostageTag`.
inline constexpr const char* hostage = "Hostage";
inline constexpr const char* hostageTag = "Hostage";

void RegisterMissionPeople();
/// `person`, named `name`, with a health bar over its head and an enemy arrow at the edge of the screen.
Template Marked(const Template& person, std::string name);

}  // namespace kestrun::content::missions
