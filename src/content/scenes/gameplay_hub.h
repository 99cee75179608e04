/// The city's hub: the object that every play scene's components reach, with what it holds wired in. The city's
/// scene adds it last, once its spawn points stand.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::scenes {

/// The walking hero's camera, which follows the hero once the hub has one, and hears for the player.
void AddPlayerCamera(game::GameplayController& hub, Object& root);

void AddGameplayHub(Object& root);

}  // namespace kestrun::content::scenes
