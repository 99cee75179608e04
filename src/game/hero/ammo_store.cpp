/*
 * Fills up the hero's ammunition through AmmoHandler, either for coins at once or when a rewarded
 * ad grants it, and then closes the store. Both ways reach SetAmmoForFirstTime, which fills each
 * kind up to the set rounds rather than adding to it. The ad way closes after a short delay
 * through CloseScreen, while a purchase hides the screens directly.
 */
#include "game/hero/ammo_store.h"

#include "engine/storage/prefs.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/coins_manager.h"
#include "game/core/saved_keys.h"
#include "game/hero/ammo_handler.h"
#include "game/missions/mission_manager.h"

namespace kestrun::game {

void AmmoController::WatchVideoToBuyAmmo() {
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Ammo;
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &AmmoController::RewardGranted});
}

void AmmoController::RewardGranted() {
    if (AmmoHandler::instance) AmmoHandler::instance->SetAmmoForFirstTime(rounds);
    EnableRewardScreen(false);
    CallAfter(closeDelay, &AmmoController::CloseScreen);
}

void AmmoController::BuyAmmoForCoins() {
    // Tested before anything changes: 249 coins end here with a message, 250 are enough.
    if (Prefs::Int(saved::coins) < price) {
        if (MissionManager::instance) MissionManager::instance->ThrowMessageToScreen("You Don't Have Enough Coins");
        return;
    }
    if (CoinsManager) CoinsManager->UpdateCoinsCounter_DeCreamental(price);
    if (AmmoHandler::instance) AmmoHandler::instance->SetAmmoForFirstTime(rounds);
    EnableRewardScreen(false);
    // Unlike CloseScreen, this leaves the gun's isAmmoRefilled flag alone; the next reload clears
    // it.
    if (AmmoHandler::instance && AmmoHandler::instance->AmmoStoreScreen) AmmoHandler::instance->AmmoStoreScreen->Hide();
    Self().Hide();
}

void AmmoController::CloseScreen() {
    if (AmmoHandler::instance) {
        AmmoHandler::instance->GunChangeWhenEmptyAmmo(false);
        if (AmmoHandler::instance->AmmoStoreScreen) AmmoHandler::instance->AmmoStoreScreen->Hide();
    }
    Self().Hide();
}

void AmmoController::EnableRewardScreen(bool on) {
    if (AmmoRewardScreen) AmmoRewardScreen->SetActive(on);
}

}  // namespace kestrun::game
