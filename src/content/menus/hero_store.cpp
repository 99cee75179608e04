/*
 * Fills the menu's hero page with a card of name, stats and ways to buy, two arrows and a skin
 * button, all working on one PlayerSelection. What differs between heroes is put on their models
 * as components, so it comes along with the model that is shown. Models, offers and skins are
 * matched by index, which is the hero number, so all three must keep the same order.
 */
#include "content/menus/hero_store.h"

#include "content/menus/menu_frame.h"
#include "content/menus/store_parts.h"
#include "engine/ui/image.h"
#include "game/core/enable_events.h"
#include "game/frontend/hero_store.h"
#include "game/frontend/menu_details.h"
#include "game/frontend/menu_manager.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

// Stats: speed, power and stamina.
constexpr StoreOffer offers[] = {
    {"Kestrun", "Guardian of the island", 0, 0, {0.7f, 0.65f, 0.75f}},
    {"Kestra", "Faster than the storm", 5000, 5, {0.9f, 0.55f, 0.7f}},
};

// Reference pixels.
constexpr Vec2 cardSize{sideWidth + 2 * style::padding, 760};
// The card's 760 less this leaves 220. The intro takes 110 of it, so the paddings at top and
// bottom must fit in the other 110 or the two would overlap.
constexpr float columnHeight = 540;
constexpr float arrowStep = 120;  // between the arrows' middles, at the card's top right
constexpr Vec2 skinButton{420, 112};

/// The hero's name and line at the top of the card, shown while his model is.
void AddIntro(Object& card, Object& model, const StoreOffer& offer) {
    Object& intro = card.AddChild(std::string(offer.name) + "Intro");
    intro.Add<ui::RectTransform>().size = {sideWidth, 110};
    Place(intro, {0.5f, 1}, {0, -style::padding});
    ui::Text& name = AddLabel(intro, "Name", offer.name, style::headingText, palette::heroGold, ui::Align::Start);
    name.style.bold = true;
    // Leaves two arrow steps, 240 in all, free on the right, where the arrows stand at the same
    // height as the name.
    name.Rect().size = {sideWidth - 2 * arrowStep, 60};
    Place(name.Self(), {0, 1});
    ui::Text& line = AddLabel(intro, "Line", offer.words, style::smallText, style::textDim, ui::Align::Start);
    line.Rect().size = {sideWidth, 40};
    Place(line.Self(), {0, 0});
    // Ties the intro to its model, so the names, which all lie in the same place, are not shown
    // over each other.
    Follow(model, intro, true);
}

/// An arrow by the hero's name that shows the other hero; `mirrored` points it right.
void AddArrow(Object& card, game::PlayerSelection& store, std::string_view name, bool mirrored) {
    ui::Button& arrow = AddIconButton(card, name, Icon::Back);
    if (mirrored) {
        // Swapping the left and right texture coordinates flips the picture, so one left-pointing
        // icon serves both arrows. The icon is found by its child name and used unchecked, so that
        // name must stay.
        ui::Image& icon = *arrow.Self().Find("Icon")->Get<ui::Image>();
        icon.uvMin = {1, 0};
        icon.uvMax = {0, 1};
    }
    Place(arrow.Self(), {1, 1}, {mirrored ? -style::padding : -style::padding - arrowStep, -style::padding});
    // Neither arrow passes a direction: with two heroes, either one leads to the other.
    arrow.onClick.Add(store, &game::PlayerSelection::SelectPlayerIndex);
}

}  // namespace

game::PlayerSelection& AddHeroStore(game::MenuManager& menu, Object& page, const HeroModels& heroes,
                                    Ref<Object> select) {
    auto& store = page.Add<game::PlayerSelection>();
    store.CoinsManagerObj = menu.coinsManager;
    store.SelectBtn = std::move(select);
    store.Players = heroes.models;

    Object& card = AddPanel(page, "HeroCard", cardSize);
    Place(card, {1, 0.5f}, {-style::margin, 20});
    Object& column = card.AddChild("Column");
    column.Add<ui::RectTransform>().size = {sideWidth, columnHeight};
    Place(column, {0.5f, 0}, {0, style::padding});
    const StoreCard buttons = AddStoreCard(column, store, {"Speed", "Power", "Stamina"}, "Yours to play");
    buttons.buy->onClick.Add(store, &game::PlayerSelection::Buy_A_Weapon);
    buttons.unlockByAds->onClick.Add(store, &game::PlayerSelection::WatchVideo);

    // Stops at the shorter list. With three models and two offers, the third would still be in the
    // store's Players but have no intro, price or stats.
    for (size_t i = 0; i < heroes.models.size() && i < std::size(offers); ++i) {
        Object& model = *heroes.models[i];
        AddIntro(card, model, offers[i]);
        // Handed to the store whenever the hero is shown.
        auto& specs = model.Add<game::UnlockingSpecsPlayers>();
        specs.playerSelection = store;
        specs.price = offers[i].price;
        specs.WatchVideoCount = offers[i].ads;
        auto& stats = model.Add<game::PlayerSpecification>();
        stats.pl = store;
        stats.Speed = offers[i].stats[0];
        stats.Power = offers[i].stats[1];
        stats.Stamina = offers[i].stats[2];
    }
    AddArrow(card, store, "PreviousHero", false);
    AddArrow(card, store, "NextHero", true);

    ui::Button& skin = AddButton(page, "Skin", "Change skin", ButtonLook::Secondary, skinButton);
    Place(skin.Self(), {0.5f, 0}, {0, style::margin});
    // Copied into the handler, because `heroes` is only a reference and need not outlive this
    // call, while the button does.
    const std::vector<Ref<game::CharacterTextureSwitcher>> skins = heroes.skins;
    skin.onClick.Add(store, [skins] {
        // Read at each press, so the button follows the current hero. A number outside the list or
        // a hero without a switcher makes the press do nothing.
        const int hero = game::MenuManager::PlayerNumber;
        if (hero >= 0 && hero < static_cast<int>(skins.size()) && skins[hero]) skins[hero]->NextTexture();
    });
    return store;
}

}  // namespace kestrun::content::menus
