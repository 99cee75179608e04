/*
 * Builds the fighting popups and wires them, leaving what a tap does to the game's own handlers.
 * Each builder gets a hidden frame from `Offer`, fills its foot through `FootButton`, and then
 * hands the popup's outer object to the hub or handler that keeps it. The handlers are bound by
 * reference, so they must exist before the popups are built.
 */
#include "content/hud/combat_panels.h"

#include <fmt/format.h>

#include "content/hud/style/widgets.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/ammo_handler.h"
#include "game/hero/ammo_store.h"
#include "game/hero/grenades.h"
#include "game/hero/power_charges.h"

namespace kestrun::content::hud {
namespace {

constexpr Vec2 offerSize{820, 460};
constexpr Vec2 storeSize{900, 600};  // two rows of buttons under the words
// The step from one button row to the next: a button's height and the gap above it.
constexpr float rowGap = style::buttonSize.y + style::spacing;

/// A popup with a line of words under its title and a button row at its foot; gives the panel.
Object& Offer(Object& parent, std::string_view name, Vec2 size, std::string_view title, std::string_view words,
              ui::Text** lineOut = nullptr) {
    // `AddPopup` gives the inner panel, while the popup as a whole is that panel's parent. Hiding
    // goes to the parent, and callers must store `*panel.Parent()` too, or showing it again would
    // miss the part that was hidden.
    Object& panel = AddPopup(parent, name, size, title);
    ui::Text& line = AddLabel(panel, "Words", words, style::bodyText, style::textDim);
    line.Rect().position = {0, 40};
    line.Rect().size = {size.x - 2 * style::padding, 120};
    if (lineOut) *lineOut = &line;
    panel.Parent()->Hide();
    return panel;
}

// `x` counts from the middle of the foot, so -200 and 200 make a pair and 0 is centred. `row`
// counts upward from 0.
ui::Button& FootButton(Object& panel, std::string_view name, std::string_view words, ButtonLook look, float x,
                       float row = 0) {
    ui::Button& button = AddButton(panel, name, words, look);
    Place(button.Self(), {0.5f, 0}, {x, style::padding + row * rowGap});
    return button;
}

}  // namespace

void AddPowerRefill(game::GameplayController& hub, Object& parent, game::SuperPowersRewardedHandler& charges) {
    Object& panel = Offer(parent, "PowerRefill", offerSize, "Out of power",
                          fmt::format("Watch an ad to refill this power with {} charges.",
                                      game::SuperPowersRewardedHandler::rewardedCharges));
    FootButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward, 200)
        .onClick.Add(charges, &game::SuperPowersRewardedHandler::WatchVideo);
    FootButton(panel, "Close", "Close", ButtonLook::Secondary, -200)
        .onClick.Add(charges, &game::SuperPowersRewardedHandler::CloseRewardScreen);
    hub.RewardedPanel = *panel.Parent();
}

void AddGrenadeOffer(Object& parent, game::GrenadeEquipAndFire& grenades) {
    // The words start empty because the grenade handler keeps the label itself. `Offer` sets
    // `line` before it returns, so the dereference below holds.
    ui::Text* line = nullptr;
    Object& panel = Offer(parent, "GrenadeOffer", offerSize, "No grenades left", "", &line);
    grenades.description = *line;
    FootButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward, 200)
        .onClick.Add(grenades, &game::GrenadeEquipAndFire::watchad);
    FootButton(panel, "Close", "Close", ButtonLook::Secondary, -200)
        .onClick.Add(grenades, &game::GrenadeEquipAndFire::DisableScreenPopup);
    grenades.WatchvideoPanel = *panel.Parent();
}

void AddAmmunitionStore(Object& parent, game::AmmoHandler& ammunition, Ref<game::Coins_Manager> coins) {
    Object& panel = Offer(parent, "AmmoStore", storeSize, "Out of ammunition",
                          fmt::format("{} rounds for every gun.", game::AmmoController::rounds));
    Object& screen = *panel.Parent();
    auto& store = screen.Add<game::AmmoController>();
    // `AddCombat` finds this by searching the HUD, so the coin counter must be built before the
    // store.
    store.CoinsManager = coins;
    // Row 1 lifts Buy by `rowGap` above the two buttons of row 0, which is why the store is taller
    // than the other popups.
    FootButton(panel, "Buy", fmt::format("Buy for {}$", game::AmmoController::price), ButtonLook::Primary, 0, 1)
        .onClick.Add(store, &game::AmmoController::BuyAmmoForCoins);
    // The same tap then notes whether the store has anything left to sell.
    panel.Find("Buy")->Get<ui::Button>()->onClick.Add(ammunition, &game::AmmoHandler::CheckAmmoISFull);
    FootButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward, 200)
        .onClick.Add(store, &game::AmmoController::WatchVideoToBuyAmmo);
    FootButton(panel, "Close", "Close", ButtonLook::Secondary, -200)
        .onClick.Add(store, &game::AmmoController::CloseScreen);
    ammunition.AmmoStoreScreen = screen;
}

}  // namespace kestrun::content::hud
