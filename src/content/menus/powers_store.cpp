/*
 * Builds the super powers page from three cards and a popup, all driven by one SuperPowersStore.
 * Each helper lays out its widgets, binds their clicks to store methods and hands the store
 * references to the objects it has to show or hide later. AddPowersStore creates the store and
 * links it with the menu before the helpers run, since they fill its fields and lists. The offer
 * card, the highlights and the worn ticks start hidden. The reward popup takes one more path: its
 * watch button goes through the ads manager back to the menu.
 */
#include "content/menus/powers_store.h"

#include <fmt/format.h>

#include "content/menus/menu_frame.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_manager.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/sprint_store.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

// Reference pixels.
constexpr Vec2 powersCard{440, 760};
constexpr Vec2 powerButton{376, 104};
constexpr float powerStep = 120;  // between the power buttons
constexpr Vec2 runsCard{440, 640};
constexpr Vec2 offerCard{440, 640};
constexpr Vec2 offerButton{376, 104};
constexpr Vec2 popupSize{760, 420};
constexpr float wornTick = 56;

/// The power buttons, one to a row on a card at the right, each with its power's icon.
Object& AddPowerCard(game::SuperPowersStore& store, Object& page) {
    Object& card = AddCard(page, "PowerButtons", powersCard, Icon::Power1, palette::heroGold, "Super powers", "");
    Place(card, {1, 0.5f}, {-style::margin, 20});
    const std::tuple<const char*, Icon, const char*> powers[] = {
        {"Power0", Icon::Laser, "Laser beam"},
        {"Power1", Icon::Power1, "Area blast"},
        {"Power2", Icon::Power2, "Fireball"},
        {"Power3", Icon::Power3, "Fire breath"},
    };
    // The loop index is the power number that the store receives, so the table's order has to
    // match the store's numbering of powers.
    for (int i = 0; i < 4; ++i) {
        const auto& [name, icon, words] = powers[i];
        ui::Button& button = AddButton(card, name, words, icon, palette::heroGold, ButtonLook::Secondary, powerButton);
        // Offsets count up from the card's foot, so the index is reversed to put the first power
        // on top: power 0 sits at padding + 360 and power 3 at padding. Buttons 104 high at a step
        // of 120 leave 16 between them.
        Place(button.Self(), {0.5f, 0}, {0, style::padding + (3 - i) * powerStep});
        button.onClick.Add(store, [&store, i] { store.PlaySuperPowerSelection(i); });
    }
    return card;
}

/// The effect buttons, one to a row on a card at the left, each with its highlight at its side and a tick when worn.
Object& AddRunButtons(game::SuperPowersStore& store, Object& page) {
    Object& card = AddCard(page, "RunButtons", runsCard, Icon::Sprint, palette::heroGold, "Super speed", "");
    Place(card, {0, 0.5f}, {style::margin, 20});
    const char* words[] = {"Lightning", "Flame", "Rainbow"};
    for (int i = 0; i < game::SuperPowersStore::effectCount; ++i) {
        ui::Button& button = AddButton(card, fmt::format("Sprint{}", i), words[i], ButtonLook::Secondary, powerButton);
        Place(button.Self(), {0.5f, 0}, {0, style::padding + (2 - i) * powerStep});
        // The index is captured by value, because the loop variable is gone by the time a click
        // comes.
        button.onClick.Add(store, [&store, i] { store.StartSprintEffect(i); });
        Object& frame = AddBar(button.Self(), "Highlight", {8, powerButton.y - 16}, palette::coin).Self();
        Place(frame, {0, 0.5f}, {-14, 0});
        frame.Hide();
        // Highlights and worn marks are pushed once per pass, so entry i of both lists belongs to
        // effect i. Skipping or reordering a push would mark the wrong button.
        store.HighLighter.push_back(frame);
        // The tick of the effect that the hero wears in the city.
        Object& worn = AddBadge(button.Self(), fmt::format("Sprint{}Worn", i), Icon::Check, wornTick, palette::success);
        Place(worn, {1, 0.5f}, {-style::padding / 2, 0});
        worn.Hide();
        store.WornMarks.push_back(worn);
    }
    return card;
}

/// What the effect being shown offers: a chosen effect for the city, or the ways to an effect that is locked.
void AddOffer(game::SuperPowersStore& store, Object& page) {
    Object& card = AddCard(page, "SprintOffer", offerCard, Icon::Sprint, palette::heroGold, "Super speed", "");
    Place(card, {1, 0.5f}, {-style::margin, 20});
    ui::Button& use = AddButton(card, "UseSprint", "Use in city", ButtonLook::Primary, offerButton);
    Place(use.Self(), {0.5f, 0}, {0, style::padding + powerStep});
    use.onClick.Add(store, &game::SuperPowersStore::selectSprintEffect);
    // Both fields refer to the same button object, so hiding it through one hides it for the other
    // as well.
    store.select = store.SelectRunBtn = use.Self();

    Object& locked = card.AddChild("SprintLocked");
    // Room for two buttons and one gap: they are anchored to the top and bottom edges, which
    // leaves exactly the spacing between them. The group starts at the same height as the Use
    // button, as the two stand for alternative states of the effect.
    locked.Add<ui::RectTransform>().size = {offerButton.x, 2 * offerButton.y + style::spacing};
    Place(locked, {0.5f, 0}, {0, style::padding + powerStep});
    ui::Button& tryIt = AddButton(locked, "TrySprint", "Try for an ad", ButtonLook::Reward, offerButton);
    Place(tryIt.Self(), {0.5f, 1});
    tryIt.onClick.Add(store, &game::SuperPowersStore::WatchAd);
    ui::Button& own = AddButton(locked, "OwnSprint", "Own it", ButtonLook::Primary, offerButton);
    Place(own.Self(), {0.5f, 0});
    own.onClick.Add(store, [&store] { store.EnableRewardPopup(true); });
    store.BuyObjects = store.BuyRunObjects = locked;

    ui::Button& done = AddButton(card, "SprintDone", "Done", ButtonLook::Secondary, offerButton);
    Place(done.Self(), {0.5f, 0}, {0, style::padding});
    done.onClick.Add(store, &game::SuperPowersStore::BackFromSprintEffect);
    card.Hide();
    // The field holds the whole card, not just its Done button, so showing or hiding it takes
    // every offer along.
    store.BackRunBtn = card;
}

/// The offer to own the effect for an ad, granted through the menu's reward dispatch.
void AddRewardPopup(game::MenuManager& menu, game::SuperPowersStore& store, Object& page) {
    Object& panel = AddMenuPopup(page, "SprintReward", popupSize, "Own this effect");
    ui::Text& words = AddLabel(panel, "Words", "Watch a short ad to keep it for good.", style::bodyText);
    words.Rect().size.x = popupSize.x - 2 * style::padding;
    Place(words.Self(), {0.5f, 0.5f}, {0, 20});
    ui::Button& watch = AddButton(panel, "WatchSprintAd", "Watch ad", ButtonLook::Reward);
    Place(watch.Self(), {0.5f, 0}, {0, style::padding});
    // A reference that can be tested at click time, unlike the plain reference to the menu.
    const Ref<game::MenuManager> dispatch = menu;
    watch.onClick.Add(store, [dispatch] {
        // Set before the ad is requested, because the callback is the menu's general reward method
        // and this static value tells it which reward is due.
        game::MenuManager::rewardType = game::MenuManager::RewardType::SprintEffect;
        if (game::Ads_Manager::instance && dispatch) {
            game::Ads_Manager::instance->ShowRewardedVideo({*dispatch, &game::MenuManager::RewardedMethod});
        }
    });
    ui::Button& close = AddIconButton(panel, "Close", Icon::Close, "Escape");
    Place(close.Self(), {1, 1}, {-style::padding / 2, -style::padding / 2});
    close.onClick.Add(store, &game::SuperPowersStore::DisableRewardPopup);
    // The panel's parent is the popup's root, so toggling it covers the panel and whatever
    // surrounds it.
    store.RewardPopup = *panel.Parent();
}

}  // namespace

game::SuperPowersStore& AddPowersStore(game::MenuManager& menu, Object& page) {
    auto& store = page.Add<game::SuperPowersStore>();
    store.menu = menu;
    menu.superPowersStore = store;
    store.PowerBtns = {AddPowerCard(store, page)};
    store.RunBtns = AddRunButtons(store, page);
    AddOffer(store, page);
    AddRewardPopup(menu, store, page);
    return store;
}

}  // namespace kestrun::content::menus
