#include "game/ads/reward_dispatch.h"

#include "engine/platform/device.h"
#include "game/core/coins_manager.h"

namespace kestrun::game {

void GameplayRewardedHandler::Enabled() {
    if (!Device::IsOnline() && BannerBg) BannerBg->Hide();
}

void GameplayRewardedHandler::RewardedMethod() {
    switch (rewardType) {
        case RewardType::Coins:
            if (coinsManager) coinsManager->OnRewardedAdCompleted();
            break;
        default: break;
    }
}

}  // namespace kestrun::game
