#include "content/game.h"

#include "content/city/city_scene.h"

namespace kestrun::content {

void RegisterGame() { city::RegisterCity(); }

}  // namespace kestrun::content
