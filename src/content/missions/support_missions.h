/// The support missions, in play order. They start at the trigger `SupportStart`.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kestrun::content::missions {

/// The mission roots, hidden until the mission manager offers them.
std::vector<Ref<Object>> AddSupportMissions(Object& root);

}  // namespace kestrun::content::missions
