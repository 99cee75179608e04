/// The switcher of a hero's three skins, which puts on the one saved for that hero wherever the hero is shown.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kestrun::game {
class CharacterTextureSwitcher;
}

namespace kestrun::content::menus {

/// The saved value of hero `hero`'s skin.
std::string SkinKey(int hero);
game::CharacterTextureSwitcher& AddSkinSwitcher(Object& holder, int hero);

}  // namespace kestrun::content::menus
