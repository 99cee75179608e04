/// The main menu's screens, each built under the menu's canvas and handed to its `MenuManager`; a page that leads
/// to another is built after it. The hero, powers and weapon pages leave their middles clear: the hero stands there,
/// and the stores fill them.
#pragma once

#include "content/menus/hero_store.h"

namespace kestrun::game {
class CharacterTextureSwitcher;
class MenuManager;
class SuperPowersStore;
}  // namespace kestrun::game

namespace kestrun::content::menus {

/// The first run's avatar, profile and flag pages.
void AddOnboarding(game::MenuManager& menu, Object& canvas, game::CharacterTextureSwitcher& skins);
/// The main page, with the coins and their reward popup, and the exit popup.
void AddMainScreen(game::MenuManager& menu, Object& canvas);
void AddModeScreen(game::MenuManager& menu, Object& canvas);
/// The hero page, whose store shows `heroes`, and the powers page that follows it; gives the powers page's store,
/// for the stage's previews.
game::SuperPowersStore& AddHeroScreens(game::MenuManager& menu, Object& canvas, const HeroModels& heroes);
void AddWeaponScreen(game::MenuManager& menu, Object& canvas);
void AddTimeScreen(game::MenuManager& menu, Object& canvas);
void AddSpawnScreen(game::MenuManager& menu, Object& canvas);
void AddSettingsScreen(game::MenuManager& menu, Object& canvas);
/// The loading cover with its slideshow, and the black flash, over everything else.
void AddCovers(game::MenuManager& menu, Object& canvas);

}  // namespace kestrun::content::menus
