/// The screens that stand around a rewarded ad, such as the weapon store's and the popups': the button that offers
/// the ad shows one, its own close button hides it, and a granted reward hides it a moment later, so that the player
/// sees the reward land before it goes. The game is often paused meanwhile, so the moment is real time.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {

inline constexpr float rewardedScreenHideDelay = 0.2f;  // s of real time from the reward to hiding its screen

/// Hides `screen` `rewardedScreenHideDelay` from now, paused or not; nothing when it is not there.
void HideRewardedScreenAfterReward(const Ref<Object>& screen);

}  // namespace kestrun::game
