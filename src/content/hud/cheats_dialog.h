/// The cheats: a button under Pause that offers a car or the tank, brought next to the hero for a watched ad.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::hud {

/// `hud` holds the button; the dialogs go on `layer`, over it. The vehicles wait in the hub's pool of cheats.
void AddCheats(game::GameplayController& hub, Object& hud, Object& layer);

}  // namespace kestrun::content::hud
