/*
 * Routes a finished rewarded ad to the object that pays it out. A static kind, written before the
 * ad is requested, selects one owner and one member function, and a small template makes the call
 * if that owner exists. The dispatcher holds no record of the ad itself, so the kind in force when
 * the method is called decides the grant.
 */
#include "game/ads/reward_dispatch.h"

#include "engine/platform/device.h"
#include "game/core/coins_manager.h"
#include "game/frontend/spin_wheel.h"
#include "game/frontend/weapon_selection.h"
#include "game/hero/ammo_store.h"
#include "game/hero/grenades.h"
#include "game/hero/power_charges.h"
#include "game/hero/stamina.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_passed_popup.h"
#include "game/missions/pausing_popups.h"
#include "game/missions/small_dialogs.h"

namespace kestrun::game {
namespace {

/// Calls the grant on its owner, when the scene has one.
template <class Owner>
void Grant(const Ref<Owner>& owner, void (Owner::*grant)()) {
    // With no owner in the scene the reward is passed over without a message.
    if (owner) ((*owner).*grant)();
}

}  // namespace

void GameplayRewardedHandler::Created() {
    // The first in the scene: the hub's, which knows every grant.
    if (!Instance) Instance = Ref(*this);
}

void GameplayRewardedHandler::Enabled() {
    if (!Device::IsOnline() && BannerBg) BannerBg->Hide();
}

// With rewardType at Coins, for example, this calls OnRewardedAdCompleted on coinsManager and
// nothing else; the kind is not cleared afterwards.
void GameplayRewardedHandler::RewardedMethod() {
    switch (rewardType) {
        case RewardType::Stamina: return Grant(staminaDialog, &StaminaDialog::OnReward);
        case RewardType::Superpowers:
            return Grant(superPowersRewardedHandler, &SuperPowersRewardedHandler::SuperPowersReward);
        case RewardType::Grenade: return Grant(grenadeEquipAndFire, &GrenadeEquipAndFire::wachvideoReward);
        case RewardType::Coins: return Grant(coinsManager, &Coins_Manager::OnRewardedAdCompleted);
        case RewardType::weapon: return Grant(weaponSelection, &WeaponSelection::WatchToUnlock);
        case RewardType::SpinReward:
            // The wheel and the mission manager are found through their own static instances, not
            // through fields of this component; the explicit Ref lets the template deduce Owner.
            return Grant(Ref<SpinWheelRewardPanel>(SpinWheelRewardPanel::Instance),
                         &SpinWheelRewardPanel::OnRewardAdDone);
        case RewardType::Ammo: return Grant(ammoController, &AmmoController::RewardGranted);
        case RewardType::Dead: return Grant(deadPopup, &DeadPopup::OnRewardedAdCompleted);
        case RewardType::OutOfTime: return Grant(outOfTimePopup, &OutOfTimePopup::OnRewardedAdCompleted);
        case RewardType::DoubleReward: return Grant(missionPassedPopup, &MissionPassedPopup::OnReward);
        case RewardType::Missions:
            return Grant(Ref<MissionManager>(MissionManager::instance), &MissionManager::MissionByReward);
        case RewardType::Cheats: return Grant(cheatsSystem, &MyCheatsSystem::OnRewardDone);
        default: break;
    }
}

}  // namespace kestrun::game
