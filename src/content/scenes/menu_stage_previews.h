/// The menu stage's previews for the powers page: each hero's laser beam and three power poses where he stands,
/// and a hero running rings about the plinth in the super-speed effect being shown, under a camera of its own.
#pragma once

#include "content/scenes/menu_stage.h"

namespace kestrun::game {
class SuperPowersStore;
}

namespace kestrun::content::scenes {

/// Builds the previews under `root` and hands them, the stage's heroes and its camera's poses to `store`.
void AddPowerPreviews(Object& root, const MenuStage& stage, game::SuperPowersStore& store);

}  // namespace kestrun::content::scenes
