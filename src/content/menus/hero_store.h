/// The hero store's screen on the menu's hero page: the hero shown stands on the menu's stage between two arrows
/// that switch heroes, and a card beside him holds his name, stats and, while he is locked, the ways to own him.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kestrun::game {
class CharacterTextureSwitcher;
class MenuManager;
class PlayerSelection;
}  // namespace kestrun::game

namespace kestrun::content::menus {

/// The heroes on the menu's stage, by hero number, each with the switcher of his skins.
struct HeroModels {
    std::vector<Ref<Object>> models;
    std::vector<Ref<game::CharacterTextureSwitcher>> skins;
};

/// Fills `page` with the store; `select` is the page's way on, which shows only for an owned hero.
game::PlayerSelection& AddHeroStore(game::MenuManager& menu, Object& page, const HeroModels& heroes,
                                    Ref<Object> select);

}  // namespace kestrun::content::menus
