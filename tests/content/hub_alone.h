/// The city's hub and interface without the city, for tests of what it shows and how its views behave.
#pragma once

#include "content/game.h"
#include "content/scenes/gameplay_hub.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/frontend/intro_cut_scene.h"

namespace kestrun::content {

/// Loads the hub alone as the scene `name`, which must not be the city's, so that the hub spawns no hero of its own
/// to fall through the missing ground. The opening counts as seen, so that it covers nothing.
inline void LoadHubAlone(const char* name) {
    RegisterGame();
    Prefs::SetInt(game::CutSceneManager::seenKey, 1);
    Scenes::Add(name, [](Object& root) { scenes::AddGameplayHub(root); });
    Scenes::Load(name);
}

}  // namespace kestrun::content
