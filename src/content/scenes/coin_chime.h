/// The chime of coins coming in, for a scene where the balance can grow.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::content::scenes {

void AddCoinChime(Object& parent);

}  // namespace kestrun::content::scenes
