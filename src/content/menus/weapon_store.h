/// The weapon store's screen, built under a page of the main menu or as the city's popup: the guns turning on a
/// stage of their own, their stats, and the ways to own a locked one.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class Coins_Manager;
class GameplayController;
class MenuManager;
class WeaponSelection;
}  // namespace kestrun::game

namespace kestrun::content::menus {

/// Fills `page` with the store; its stage goes under `world`. `select` is the page's way on, which the store shows
/// only for an owned gun. The store's popups lie over the page.
game::WeaponSelection& AddWeaponStore(Object& world, Object& page, Ref<Object> select, Ref<game::Coins_Manager> coins,
                                      Ref<game::MenuManager> menu);

/// The city's copy: a popup that pauses the city while it is open, opened by `Weapons`, under `hud`.
game::WeaponSelection& AddCityWeaponStore(game::GameplayController& hub, Object& world, Object& hud,
                                          Ref<game::Coins_Manager> coins);

}  // namespace kestrun::content::menus
