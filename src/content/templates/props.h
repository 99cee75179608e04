/// The street props as the game needs them: the intact form carries the prop's tag and, for a breakable one, which
/// broken copy stands in for it; loose props go back to where they stood. Registered over the models' own templates.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace kestrun::content::templates {

/// After the models are registered.
void RegisterProps();

/// A broken copy of that prop kind for the hub to hold, parked hidden under `pool`.
Object& AddBrokenCopy(std::string_view kind, Object& pool);

}  // namespace kestrun::content::templates
