/*
 * Fills in the ownership store's hooks for heroes. The number of the hero shown lives in
 * `MenuManager`, and choosing a hero writes its owned key to the game manager as the player name,
 * such as "Kestrun_1" for hero 1.
 */
#include "game/frontend/hero_store.h"

#include "engine/storage/prefs.h"
#include "game/ads/ads_manager.h"
#include "game/core/base_game_manager.h"
#include "game/core/showing.h"
#include "game/frontend/menu_manager.h"

namespace kestrun::game {

void PlayerSelection::Started() {
    // Written before the ownership check, so that hero 0 passes it on a fresh save too.
    Prefs::SetInt(OwnedKey(0), 1);
    BaseGameManager::Instance().playerName = OwnedKey(0);
    CheckOwnership();
}

int PlayerSelection::Shown() const { return MenuManager::PlayerNumber; }

void PlayerSelection::Choose() { BaseGameManager::Instance().playerName = OwnedKey(Shown()); }

void PlayerSelection::SelectPlayerIndex() {
    // Changed first, because `Shown()` reads it for both the model and the ownership check.
    MenuManager::PlayerNumber = MenuManager::PlayerNumber == 0 ? 1 : 0;
    ShowAll(Players, false);
    if (Shown() < static_cast<int>(Players.size())) Show(Players[Shown()], true);
    CheckOwnership();
}

void PlayerSelection::UpdateUnlcokingSpecs_FromEachPlayer(int price, int adCount) { SetPrice(price, adCount); }

void PlayerSelection::WatchVideo() {
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &PlayerSelection::WatchToUnlock});
}

void UnlockingSpecsPlayers::Enabled() {
    if (playerSelection) playerSelection->UpdateUnlcokingSpecs_FromEachPlayer(price, WatchVideoCount);
}

void PlayerSpecification::Enabled() {
    if (pl) pl->UpdateSpecs(Speed, Power, Stamina);
}

}  // namespace kestrun::game
