/// The city's sound service and the car horn: a source for each kind of sound, with the clips by name.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::scenes {

void AddCitySounds(Object& root, game::GameplayController& hub);

}  // namespace kestrun::content::scenes
