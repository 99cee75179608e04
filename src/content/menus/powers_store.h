/// The powers page's store: buttons that play each power on the menu's hero, and the three super-speed effects,
/// each shown on a running hero, to choose for the city, try there for an ad, or own for one.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class MenuManager;
class SuperPowersStore;
}  // namespace kestrun::game

namespace kestrun::content::menus {

/// Fills `page` with the store's buttons and popup; the stage's previews are the caller's to hand it.
game::SuperPowersStore& AddPowersStore(game::MenuManager& menu, Object& page);

}  // namespace kestrun::content::menus
