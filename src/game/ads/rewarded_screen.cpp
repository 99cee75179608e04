/*
 * Builds a real-time tween sequence that pauses, then hides the screen from a callback that holds
 * its own reference to it.
 */
#include "game/ads/rewarded_screen.h"

#include "engine/time/tween.h"
#include "game/core/showing.h"

namespace kestrun::game {

void HideRewardedScreenAfterReward(const Ref<Object>& screen) {
    if (!screen) return;
    TweenSequence(*screen)
        .AppendPause(rewardedScreenHideDelay)
        .AppendCall([screen] { Show(screen, false); })
        .AsTween()
        .InRealTime()
        .Play();
}

}  // namespace kestrun::game
