#include "content/game.h"

#include "content/sound/sounds.h"

namespace kestrun::content {

void RegisterGame() { sound::RegisterSounds(); }

}  // namespace kestrun::content
