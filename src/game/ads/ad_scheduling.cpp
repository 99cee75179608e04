/*
 * Runs three kinds of timer around ads and their panels. The scheduler's loop polls game time
 * against `_nextAttemptTime` and opens the offer panel unless it is paused or a panel is open; the
 * panel's buttons clear that state and push the time on. ShowInterAs chains delayed calls instead,
 * each press of its button asking for the next panel. TazelBigBanner counts down in real time.
 */
#include "game/ads/ad_scheduling.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/remote_configuration.h"

namespace kestrun::game {
namespace {

void ShowMaxInterstitial() {
    if (Ads_Manager::instance) Ads_Manager::instance->ShowMaxInterstitial();
}

}  // namespace

void InterstitialAdsScheduler::Created() {
    // The first scheduler keeps the role; a later one destroys its own object and leaves
    // `Instance` alone.
    if (Instance && Instance.Get() != this) {
        Self().Destroy();
        return;
    }
    Instance = *this;
    if (RemoteConfigurationSetting::instance) {
        intervalSeconds = RemoteConfigurationSetting::instance->InGameRewardInterval;
    }
}

void InterstitialAdsScheduler::Started() { StartScheduler(); }

void InterstitialAdsScheduler::Disabled() { StopScheduler(); }

void InterstitialAdsScheduler::StartScheduler() {
    if (_loopCo.IsRunning()) return;
    _paused = false;
    _isPanelOpen = false;
    // A remote interval of 2 s becomes 5 s here.
    intervalSeconds = std::max(intervalSeconds, shortestInterval);
    _nextAttemptTime = Time::Now() + firstDelay;
    _loopCo = Run(Loop());
}

void InterstitialAdsScheduler::StopScheduler() {
    _loopCo.Stop();
    _loopCo = {};
}

Routine InterstitialAdsScheduler::Loop() {
    for (;;) {
        if (!_paused && !_isPanelOpen && Time::Now() >= _nextAttemptTime) {
            // Moved on before the checks, so an offer that falls in a busy moment is skipped for a
            // whole interval: due at 70 s with 60 s between, the next try is at 130 s.
            _nextAttemptTime = Time::Now() + intervalSeconds;
            if (isNetworkAvailable && !isGameplayBusy) ShowAdOfferPanel();
        }
        co_await Seconds{checkEvery};
    }
}

void InterstitialAdsScheduler::ShowAdOfferPanel() {
    // Without a panel the flag must stay false, or the loop would wait for a close that cannot
    // come.
    if (!adOfferPanel) return;
    _isPanelOpen = true;
    adOfferPanel->Show();
}

void InterstitialAdsScheduler::OnClick_CloseRewardedPanel() {
    _isPanelOpen = false;
    _nextAttemptTime = Time::Now() + intervalSeconds;
}

void InterstitialAdsScheduler::ResetTimer() {
    _isPanelOpen = false;
    _nextAttemptTime = Time::Now() + intervalSeconds;
    if (adOfferPanel) adOfferPanel->Hide();
    Log::Error("[SimpleInterstitialScheduler] Timer reset.");
}

void InterstitialAdsScheduler::OnClick_ShowAd() {
    ResetTimer();
    _paused = true;
    ShowMaxInterstitial();
    _nextAttemptTime = Time::Now() + intervalSeconds;
    Run(ResumeAfter(std::max(intervalSeconds, shortestInterval)));
}

Routine InterstitialAdsScheduler::ResumeAfter(float seconds) {
    co_await Seconds{seconds};
    _paused = false;
    // The wait starts anew here, so with a 60 s interval the next offer comes about 120 s after
    // the click.
    _nextAttemptTime = Time::Now() + intervalSeconds;
}

void ShowInterAs::Created() {
    instance = *this;
    ReadInterval();
}

void ShowInterAs::ReadInterval() {
    if (!RemoteConfigurationSetting::instance) return;
    inGameplayAdInterval = RemoteConfigurationSetting::instance->InGameRewardInterval;
    // Too short a value is replaced, not raised: 3 s becomes 60 s.
    if (inGameplayAdInterval < InterstitialAdsScheduler::shortestInterval) inGameplayAdInterval = fallbackInterval;
}

void ShowInterAs::Enabled() { ShowAd(); }

void ShowInterAs::ShowAd() {
    ReadInterval();
    if (adpanel) adpanel->Hide();
    CallAfter(inGameplayAdInterval, &ShowInterAs::ShowadPanel);
}

void ShowInterAs::ShowadPanel() {
    if (adpanel) adpanel->Show();
}

void ShowInterAs::Showads() {
    if (adpanel) adpanel->Hide();
    CallAfter(inGameplayAdInterval, &ShowInterAs::ShowadPanel);
    Log::Error("Repeat Ads : {}", inGameplayAdInterval);
    ShowMaxInterstitial();
}

void ShowInterAs::StopRepeatAds() {
    if (adpanel) adpanel->Hide();
    // Without this, a call already waiting would bring the panel back.
    CancelCalls(&ShowInterAs::ShowadPanel);
}

void TazelBigBanner::Enabled() {
    Run(Countdown());
    Run(Reveal());
}

Routine TazelBigBanner::Countdown() {
    co_await RealSeconds{stepSeconds};
    --count;
    if (countText) countText->text = std::to_string(count);
    if (count <= 0) {
        if (closeButton) closeButton->Show();
        if (countText) countText->Self().Hide();
    } else {
        // Each step starts the next routine; from 5, the close button shows after about 5 s.
        Run(Countdown());
    }
}

Routine TazelBigBanner::Reveal() {
    co_await RealSeconds{revealSeconds};
    if (bigBannerObj) bigBannerObj->Show();
}

}  // namespace kestrun::game
