/// What the hero can carry on its back in a mission: a shoulder bag and a bomb with its timer, hidden until a
/// mission shows them.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::content::templates {

/// On the chest bone of `body`; `bag` and `bomb` take the two.
void AddCarriedGear(Object& body, Ref<Object>& bag, Ref<Object>& bomb);

}  // namespace kestrun::content::templates
