/*
 * Grants the wheel's prize, once when the panel is enabled and once more after a rewarded ad. Both
 * grants go through DistributeRewardOnSpinWheel, which reads the number that SpinWheel left in
 * reward and switches on it. Level 1 or 2 scales the text to the total so far, while grenades,
 * powers and coins are handed out one share per call.
 */
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"
#include "game/frontend/spin_wheel.h"
#include "game/hero/ammo_handler.h"
#include "game/hero/equip_weapon.h"
#include "game/hero/grenades.h"
#include "game/hero/power_charges.h"

namespace kestrun::game {

void SpinWheelRewardPanel::Created() { Instance = Ref(*this); }

void SpinWheelRewardPanel::Enabled() {
    DistributeRewardOnSpinWheel(1);
    Show(WatchBtn, true);
    Show(watchText, true);
}

void SpinWheelRewardPanel::Disabled() {
    // An empty reward also compares unequal to gun, so only a gun prize gets past this line.
    if (!spinWheel || spinWheel->reward != gun || !AmmoHandler::instance) return;
    AmmoHandler::instance->IsSpinGun1 = true;
}

void SpinWheelRewardPanel::WatchAd() {
    // Set before the ad starts, so the dispatch already has the type when the ad's callback runs.
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::SpinReward;
    const Ref<GameplayRewardedHandler>& dispatch = GameplayRewardedHandler::Instance;
    if (Ads_Manager::instance && dispatch) {
        Ads_Manager::instance->ShowRewardedVideo({*dispatch, &GameplayRewardedHandler::RewardedMethod});
    }
}

void SpinWheelRewardPanel::OnRewardAdDone() {
    if (spinWheel) {
        spinWheel->watchedRewardedAd = true;
        // The reset lets the wheel be tapped again but leaves reward as it is, so the grant below
        // still finds the prize.
        spinWheel->ResetSpinWheel();
    }
    DistributeRewardOnSpinWheel(2);
    Show(WatchBtn, false);
    Show(watchText, false);
    // The ad's reward let the city run; the wheel holds it still while it is open.
    Time::SetScale(0);
}

void SpinWheelRewardPanel::DistributeRewardOnSpinWheel(int level) {
    if (!spinWheel || !spinWheel->reward) {
        Log::Warning("The wheel has no prize to grant");
        return;
    }
    const int prize = *spinWheel->reward;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    std::string shown;
    switch (prize) {
        case gun:
            Log::Error("Gun Unlocked");
            // The text tells 20 rounds at level 1 and 40 at level 2; the ammunition call below
            // gets that same total, not a second share.
            shown = fmt::format("YOU GOT AN UNIQUE GUN AND {} AMMO", level * ammunitionPerLevel);
            BaseGameManager::Instance().GunNumber = gunNumber;
            // At least the rounds that the text promises, and never fewer than the hero had.
            if (AmmoHandler::instance) AmmoHandler::instance->SetAmmoForFirstTime(level * ammunitionPerLevel);
            if (hub && hub->equipWeapon) hub->equipWeapon->EquipSelectedWeapon();
            break;
        case grenades:
            Log::Error("Grenade Increamented");
            shown = fmt::format("YOU GOT {} GRENADES", level * grenadesPerLevel);
            if (GrenadeEquipAndFire::Instance) GrenadeEquipAndFire::Instance->IncreamentGrenade();
            break;
        case powers:
            Log::Error("Powers Increamented");
            shown = fmt::format("YOU GOT {} DIFFERENT SUPERPOWERS {} PER EACH", level * powerCount, level);
            if (hub && hub->PowersRewardedHandler) {
                // Power numbers run from 1 to 3 here, and each gets one call per grant.
                for (int power = 1; power <= powerCount; ++power)
                    hub->PowersRewardedHandler->IncreamentSuperPower(power);
            }
            break;
        default:
            Log::Error("Only Coins Granted");
            shown = fmt::format("YOU GOT\n<color=green>${}</color>\nIN GAME CASH", level * prize);
            // A prize of 500 adds 500 on each grant, and the second text reads $1000.
            Prefs::AddInt(saved::coins, prize);
            break;
    }
    if (rewardText) rewardText->text = shown;
}

}  // namespace kestrun::game
