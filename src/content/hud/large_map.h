/// The full-screen map behind the HUD's Map button: the whole island around the player with every map icon, a
/// legend of them at the left, Close at the top right, and the descriptions that a tap on an icon brings: a story
/// mission's offer to start it for an ad, or a second of what any other icon is.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::hud {

/// Over the HUD, after the missions; the city's places get their map icons here.
void AddLargeMap(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::hud
