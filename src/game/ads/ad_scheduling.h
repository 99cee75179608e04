/// Pacing ads during play: an offer panel at a fixed interval of game time, a pre-ad panel one interval after its
/// object is enabled, and a big-banner panel whose close button comes after a countdown.
#pragma once

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class InterstitialAdsScheduler : public Component {
public:
    static constexpr float checkEvery = 0.25f;    // s of game time
    static constexpr float shortestInterval = 5;  // s

    static inline Static<Ref<InterstitialAdsScheduler>> Instance;

    float intervalSeconds = 60;  ///< s between offers; the remote interval when created
    float firstDelay = 10;       ///< s before the first offer
    bool isGameplayBusy = false;
    bool isNetworkAvailable = true;
    Ref<Object> adOfferPanel;

    void StartScheduler();
    void StopScheduler();
    void ResetTimer();
    /// The offer's accept button.
    void OnClick_ShowAd();
    /// The offer's close button.
    void OnClick_CloseRewardedPanel();
    void TryShowInterstitial() { ShowAdOfferPanel(); }
    bool ShouldSkipAds() const { return !isNetworkAvailable || isGameplayBusy; }
    void ShowAdOfferPanel();

protected:
    void Created() override;
    void Started() override;
    void Disabled() override;

private:
    Routine Loop();
    Routine ResumeAfter(float seconds);

    bool _paused = false;
    bool _isPanelOpen = false;
    RoutineHandle _loopCo;
    float _nextAttemptTime = 0;  ///< s of game time
};

class ShowInterAs : public Component {
public:
    static constexpr float fallbackInterval = 60;  // s, for a remote interval under 5 s

    static inline Static<Ref<ShowInterAs>> instance;

    Ref<Object> adpanel;
    float inGameplayAdInterval = 60;  ///< s

    void ShowAd();
    void ShowadPanel();
    /// The panel's button.
    void Showads();
    void StopRepeatAds();

protected:
    void Created() override;
    void Enabled() override;

private:
    void ReadInterval();
};

class TazelBigBanner : public Component {
public:
    static constexpr float revealSeconds = 1.5f;  // s of real time before the big banner shows
    static constexpr float stepSeconds = 1;       // s of real time for each step of the countdown

    Ref<Object> closeButton, bigBannerObj;
    int count = 5;
    Ref<ui::Text> countText;

protected:
    void Enabled() override;

private:
    Routine Countdown();
    Routine Reveal();
};

}  // namespace kestrun::game
