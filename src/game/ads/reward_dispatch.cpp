#include "game/ads/reward_dispatch.h"

#include "engine/platform/device.h"
#include "game/core/coins_manager.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_passed_popup.h"
#include "game/missions/pausing_popups.h"
#include "game/missions/small_dialogs.h"

namespace kestrun::game {

void GameplayRewardedHandler::Enabled() {
    if (!Device::IsOnline() && BannerBg) BannerBg->Hide();
}

void GameplayRewardedHandler::RewardedMethod() {
    switch (rewardType) {
        case RewardType::Coins:
            if (coinsManager) coinsManager->OnRewardedAdCompleted();
            break;
        case RewardType::Dead:
            if (deadPopup) deadPopup->OnRewardedAdCompleted();
            break;
        case RewardType::OutOfTime:
            if (outOfTimePopup) outOfTimePopup->OnRewardedAdCompleted();
            break;
        case RewardType::DoubleReward:
            if (missionPassedPopup) missionPassedPopup->OnReward();
            break;
        case RewardType::Missions:
            if (MissionManager::instance) MissionManager::instance->MissionByReward();
            break;
        case RewardType::Cheats:
            if (cheatsSystem) cheatsSystem->OnRewardDone();
            break;
        default: break;
    }
}

}  // namespace kestrun::game
