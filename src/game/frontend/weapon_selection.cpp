/*
 * Puts one gun at a time on display and ties it to its price, stat bars, ads and the hero's
 * choice. GunNumer carries the state: buttons and openings set it, ShowGun turns it into visible
 * models, and Shown hands it to the ownership base. The number the hero carries lives in
 * BaseGameManager and is written here at the menu's start, in Choose and in KeepCarriedGun. In the
 * city, ShowCarriedGun has to run before KeepCarriedGun, which writes back the number it noted.
 */
#include "game/frontend/weapon_selection.h"

#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/time/tween_preset.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/ads/rewarded_screen.h"
#include "game/core/base_game_manager.h"
#include "game/core/showing.h"
#include "game/frontend/menu_manager.h"

namespace kestrun::game {

// Before the first showing, which reads them: the city's copy shows the carried gun as it opens.
void WeaponSelection::Created() {
    Prefs::SetInt(OwnedKey(0), 1);
    Prefs::SetInt(OwnedKey(firstGun), 1);
}

void WeaponSelection::Enabled() {
    if (isGameplayScene) ShowCarriedGun();
}

void WeaponSelection::Started() {
    // The menu's copy starts every visit on the first gun; the city's shows the hero's own already.
    if (isGameplayScene) return;
    BaseGameManager::Instance().GunNumber = firstGun;
    GunNumer = firstGun;
    ShowGun();
    CheckOwnership();
}

void WeaponSelection::ShowCarriedGun() {
    const int carried = BaseGameManager::Instance().GunNumber;
    // Noted before the range check, so that KeepCarriedGun writes back even a number that has no
    // model here.
    carriedGun = carried;
    if (carried < 0 || carried >= static_cast<int>(Guns.size())) return;
    GunNumer = carried;
    ShowGun();
    const auto at = static_cast<size_t>(carried);
    // Both lists may be shorter than Guns or have gaps; without an entry the stat bars are left as
    // they are.
    if (at < gunStats.size() && gunStats[at]) gunStats[at]->UpdateSliders();
    // The spec calls back into this store with its price and ad count, which end up in SetPrice; a
    // gun without a spec has only its ownership checked.
    if (at < gunSpecs.size() && gunSpecs[at]) {
        gunSpecs[at]->UpdateUnlcokingSpecs();
    } else {
        CheckOwnership();
    }
}

void WeaponSelection::Choose() { BaseGameManager::Instance().GunNumber = GunNumer; }

void WeaponSelection::KeepCarriedGun() { BaseGameManager::Instance().GunNumber = carriedGun; }

void WeaponSelection::SelectGunIndex(int index) {
    GunNumer = index;
    ShowGun();
    CheckOwnership();
    if (!isGameplayScene) MenuSound(false);
}

void WeaponSelection::ShowGun() {
    for (size_t i = 0; i < GunsHighlighter.size(); ++i) Show(GunsHighlighter[i], static_cast<int>(i) == GunNumer);
    // The guns share one spot on the turntable: the others would stand in this one's way.
    for (size_t i = 0; i < Guns.size(); ++i) Show(Guns[i], static_cast<int>(i) == GunNumer);
    // An index outside the list, such as -1, has by now hidden every model and highlight, and no
    // tween is played.
    if (GunNumer < 0 || GunNumer >= static_cast<int>(Guns.size()) || !Guns[GunNumer]) return;
    if (const Ref<TweenPreset> preset = Guns[GunNumer]->Get<TweenPreset>()) {
        preset->Restart();
        Run(SettleTween(preset));
    }
}

Routine WeaponSelection::SettleTween(Ref<TweenPreset> preset) {
    // Real time, because the city's store is open at time scale 0, where a wait in game time would
    // not end.
    co_await RealSeconds{tweenSettle};
    if (preset) preset->Complete();
}

void WeaponSelection::WatchVideo() {
    if (isGameplayScene) {
        GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::weapon;
    } else {
        MenuSound(true);
        MenuManager::rewardType = MenuManager::RewardType::weapon;
    }
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &WeaponSelection::WatchToUnlock});
}

void WeaponSelection::WatchToUnlock() {
    CountWatchedAd();
    // The ad's reward let the city run; the open store holds it still.
    if (isGameplayScene && Self().IsActiveInScene()) Time::SetScale(0);
    HideRewardedScreenAfterReward(RewardedScreenWeapon);
}

void WeaponSelection::Buy_A_Weapon() {
    if (!TryBuy()) {
        // Ends the earlier countdown first: with presses at 0 s and 1.5 s the popup stays until
        // 3.5 s, where the old routine would have hidden it at 2 s.
        lowCash.Stop();
        lowCash = Run(ShowLowCash());
    }
    if (!isGameplayScene) MenuSound(true);
}

Routine WeaponSelection::ShowLowCash() {
    Show(LowCashPopup, true);
    co_await RealSeconds{lowCashTime};
    Show(LowCashPopup, false);
}

void WeaponSelection::EnableRewardedWeaponScreen(bool on) { Show(RewardedScreenWeapon, on); }

void WeaponSelection::MenuSound(bool next) {
    if (!menu) return;
    if (next) {
        menu->NextButtonAudio();
    } else {
        menu->BackButtonAudio();
    }
}

void UnlockingSpecs::UpdateUnlcokingSpecs() {
    if (weaponSelection) weaponSelection->UpdateUnlcokingSpecs_FromEachWeapon(price, WatchVideoCount);
}

void WeaponSpecification::UpdateSliders() {
    if (weaponSelection) weaponSelection->UpdateSpecs(Damage, FireRate, Range);
}

}  // namespace kestrun::game
