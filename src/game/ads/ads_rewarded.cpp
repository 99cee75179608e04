// Rewarded ads of both networks, and the second network's rewarded interstitial.
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/ads/ads_internal.h"

namespace kestrun::game {

using Remote = RemoteConfigurationSetting;

void Ads_Manager::InitializeRewardedAds() {
    Log::Error("Initial Reward AppLovin");
    LoadRewardedVideo();
}

// Replaces the ad held in maxRewarded with a fresh request. The events attached below call this
// method again after a close, a failed show or a failed load, so once started the cycle keeps
// itself going while the guard lets it through.
void Ads_Manager::LoadRewardedVideo() {
    if (!isMaxSetUp || !Online()) return;
    Log::Error("Load Reward AppLovin");
    // The old ad goes first, because the handle is overwritten at the end of this method and could
    // not be released afterwards.
    Second().Destroy(maxRewarded);
    services::AdEvents events;
    events.loaded = WhileAlive(*this, [](Ads_Manager& self) {
        self.rewardedRetryAttempt = 0;
        Log::Error("Rewarded ad loaded");
    });
    events.failedToLoad = WhileAlive(*this, [](Ads_Manager& self, const std::string& code) {
        // The count goes up before the delay is worked out: the first failure asks for
        // RetryDelay(1), the second for RetryDelay(2), and a successful load sets it back to 0.
        ++self.rewardedRetryAttempt;
        Log::Error("Rewarded ad failed to load with error code: {}", code);
        self.CallAfter(RetryDelay(self.rewardedRetryAttempt), &Ads_Manager::LoadRewardedVideo);
    });
    events.failedToShow = WhileAlive(*this, [](Ads_Manager& self, const std::string& code) {
        Log::Error("Rewarded ad failed to display with error code: {}", code);
        self.LoadRewardedVideo();
    });
    events.clicked = WhileAlive(*this, [](Ads_Manager&) {
        Log::Error("Rewarded ad clicked");
        OppenApp_Not_Shown = true;
    });
    events.closed = WhileAlive(*this, [](Ads_Manager& self) {
        Log::Error("Rewarded ad dismissed");
        OppenApp_Not_Shown = true;
        self.LoadRewardedVideo();
        self.ShowAoopenInterClose();
    });
    events.rewarded = WhileAlive(*this, [](Ads_Manager&) {
        Log::Error("Rewarded ad received reward");
        // The time scale is restored before the grant runs, so a grant that sets its own scale has
        // the last word.
        Time::SetScale(1);
        NotifyReward();
    });
    events.paid = WhileAlive(*this, [](Ads_Manager& self, const services::AdRevenue& paid) {
        self.OnAdRevenuePaidEvent(self.MAX_ID.LovinRewarded, paid);
    });
    maxRewarded = Second().Load({.format = services::AdFormat::Rewarded, .unitId = MAX_ID.LovinRewarded}, events);
}

void Ads_Manager::ShowMaxRewarded(RewardUserDelegate callback, bool isFallback) {
    if (!Online()) return EnableNoAdLoaded();
    Log::Error("Reward AppLovin Show Call");
    if (Second().IsReady(maxRewarded)) {
        OppenApp_Not_Shown = true;
        Log::Error("Reward AppLovin Will Display");
        // Stored before Show, since the rewarded event calls whatever NotifyReward holds. Moving
        // is fine on this path because it returns before the fallback needs the callback.
        NotifyReward = std::move(callback);
        Second().Show(maxRewarded);
        return;
    }
    Log::Error("Reward AppLovin Not Loaded");
    EnableNoAdLoaded();
    LoadRewardedVideo();
    // The fallback passes true, which stops the other network from falling back here: with both
    // switches on and no ad ready on either side, the calls run from this method to
    // ShowAdmobRewarded and end there.
    if (Is(&Remote::RewardedMaxMissAdmob) && !isFallback) ShowAdmobRewarded(std::move(callback), true);
}

void Ads_Manager::LoadAdmobRewardedVideo() {
    if (!isAdmobInitialized || IsRewardedAdAvailable() || rAdStatus == AdLoadingStatus::Loading ||
        adsStatus == AdType::NoAds || !Online()) {
        return;
    }
    Log::Error("KQ >> Admob:rad:LoadRequest");
    // Marked before the request so that further calls return at the guard until the loaded or
    // failed event changes the status. NoInventory does not block a new request.
    rAdStatus = AdLoadingStatus::Loading;
    LoadRewardedAd(ADMOB_ID.ADMOB_REWARDED_AD_ID);
}

void Ads_Manager::LoadRewardedAd(const std::string& id) {
    if (rewardedAd) {
        First().Destroy(rewardedAd);
        Log::Error("KQ >> Admob: Rewarded Ad Destroyed.");
    }
    services::AdEvents events;
    // This handler needs no live manager, since it touches only state that is not tied to one
    // instance; the handlers that call the manager's methods go through WhileAlive.
    events.failedToLoad = [](const std::string& error) {
        rAdStatus = AdLoadingStatus::NoInventory;
        if (error.empty()) {
            Log::Error("KQ >> Admob: Rewarded Ad failed to load.");
        } else {
            Log::Error("KQ >> Admob: Rewarded Ad failed to load with error: {}", error);
        }
    };
    events.loaded = [] {
        Log::Error("KQ >> Admob: Rewarded Ad loaded.");
        rAdStatus = AdLoadingStatus::Loaded;
    };
    events.opened = [] {
        rAdStatus = AdLoadingStatus::NotLoaded;
        Log::Error("KQ >> Admob: Rewarded Ad opening.");
    };
    events.closed = WhileAlive(*this, [](Ads_Manager& self) {
        rAdStatus = AdLoadingStatus::NotLoaded;
        OppenApp_Not_Shown = true;
        Log::Error("KQ >> Admob: Rewarded Ad closed.");
        self.LoadAdmobRewardedVideo();
        self.ShowAppOpenInterAdmobClose();
    });
    events.impression = [] {
        rAdStatus = AdLoadingStatus::NotLoaded;
        Log::Error("KQ >> Admob: Rewarded Ad recorded an impression.");
    };
    events.clicked = [] {
        Log::Error("KQ >> Admob: Rewarded Ad recorded a click.");
        OppenApp_Not_Shown = true;
    };
    events.failedToShow = [](const std::string& error) {
        Log::Error("KQ >> Admob: Rewarded Ad failed to show with error: {}", error);
    };
    events.rewarded = [] {
        Log::Error("KQ >> give reward to user after watching Rewarded Ad");
        NotifyReward();
    };
    events.paid = [](const services::AdRevenue& paid) { LogAdmobPaid("Rewarded ad received a paid event.", paid); };
    rewardedAd = First().Load({.format = services::AdFormat::Rewarded, .unitId = id}, events);
}

// The handle is tested first, so the network is asked only about an ad that has been requested.
bool Ads_Manager::IsRewardedAdAvailable() const { return rewardedAd && First().IsReady(rewardedAd); }

void Ads_Manager::ShowAdmobRewarded(RewardUserDelegate callback, bool isFallback) {
    if (!isAdmobInitialized || adsStatus == AdType::NoAds) return;
    if (!Online()) return EnableNoAdLoaded();
    Log::Error("KQ >> Admob:rad:ShowCall");
    // Copied, not moved, because the fallback below still needs the callback.
    NotifyReward = callback;
    if (IsRewardedAdAvailable()) {
        Log::Error("KQ >> Admob: Rewarded Ad WillDisplay.");
        OppenApp_Not_Shown = true;
        First().Show(rewardedAd);
        return;
    }
    Log::Error("KQ >> Admob: Rewarded Ad No Inventory.");
    EnableNoAdLoaded();
    LoadAdmobRewardedVideo();
    if (Is(&Remote::RewardedAdmobMissMax) && !isFallback) ShowMaxRewarded(std::move(callback), true);
}

// Uses the second network's interstitial as a rewarded ad by setting interReward alongside the
// callback. A miss only requests a load: there is no notice and no fallback, and the callback is
// dropped.
void Ads_Manager::ShowInterstitial(RewardUserDelegate callback) {
    if (!Online()) return;
    Log::Error("Rewarded Inters AppLovin Show Call");
    if (Second().IsReady(maxInterstitial)) {
        Log::Error("Rewarded Inters AppLovin Will Display");
        NotifyReward = std::move(callback);
        interReward = true;
        Second().Show(maxInterstitial);
        return;
    }
    Log::Error("Rewarded Inters AppLovin Not Loaded");
    LoadMaxInterstitial();
}

}  // namespace kestrun::game
