// Interstitials of both networks, the menu and splash slots, and the spacing test.
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/ads/ads_internal.h"

namespace kestrun::game {

using Remote = RemoteConfigurationSetting;

void Ads_Manager::InitializeInterstitialAds() {
    Log::Error("Initial Inters AppLovin");
    LoadMaxInterstitial();
}

void Ads_Manager::LoadMaxInterstitial() {
    // isMaxSetUp comes up in OnMaxInitialized, so a call before that does nothing. A retry that
    // falls due offline also ends here and sets no further timer; the next online ShowMax that
    // finds no ad ready starts loading again.
    if (!isMaxSetUp || !Is(&Remote::AdInter) || !Online()) return;
    Log::Error("Load Inters AppLovin");
    Second().Destroy(maxInterstitial);
    services::AdEvents events;
    events.loaded = WhileAlive(*this, [](Ads_Manager& self) {
        self.interstitialRetryAttempt = 0;
        Log::Error("Interstitial loaded");
    });
    events.failedToLoad = WhileAlive(*this, [](Ads_Manager& self, const std::string& code) {
        ++self.interstitialRetryAttempt;
        Log::Error("Interstitial failed to load with error code: {}", code);
        // The count is raised first, so the first failure waits 2 s, the third 8 s, and the sixth
        // and later ones 64 s. A load that succeeds sets it back to 0.
        self.CallAfter(RetryDelay(self.interstitialRetryAttempt), &Ads_Manager::LoadMaxInterstitial);
    });
    events.failedToShow = WhileAlive(*this, [](Ads_Manager& self, const std::string& code) {
        Log::Error("Interstitial failed to display with error code: {}", code);
        self.LoadMaxInterstitial();
    });
    events.clicked = WhileAlive(*this, [](Ads_Manager&) {
        Log::Error("Interstitial Ad is Clicked");
        OppenApp_Not_Shown = true;
    });
    events.closed = WhileAlive(*this, [](Ads_Manager& self) {
        // The flag marks an interstitial whose dismissal owes a grant. It is cleared before the
        // grant runs, so that a grant which sets it again for another ad does not have it wiped
        // afterwards.
        if (interReward) {
            Log::Error("Give Reward On Inter Dismissed");
            interReward = false;
            NotifyReward();
        }
        Log::Error("Interstitial dismissed");
        Time::SetScale(1);
        self.LoadMaxInterstitial();
        OppenApp_Not_Shown = true;
        self.ShowAoopenInterClose();
    });
    events.paid = WhileAlive(*this, [](Ads_Manager& self, const services::AdRevenue& paid) {
        self.OnAdRevenuePaidEvent(self.MAX_ID.LovinInterstitial, paid);
    });
    maxInterstitial =
        Second().Load({.format = services::AdFormat::Interstitial, .unitId = MAX_ID.LovinInterstitial}, events);
}

void Ads_Manager::ShowMax(bool isFallback) {
    if (!Online() || !Is(&Remote::AdInter)) return;
    Log::Error("Inters AppLovin Show Call");
    if (Second().IsReady(maxInterstitial)) {
        OppenApp_Not_Shown = true;
        Log::Error("Inters AppLovin Will Display");
        Second().Show(maxInterstitial);
        return;
    }
    Log::Error("Inters AppLovin Not Loaded");
    // This load serves a later call; nothing shows the ad when it arrives.
    LoadMaxInterstitial();
    // isFallback keeps the networks from passing a miss back and forth: ShowMax(false) misses,
    // ShowAdmob(true) misses too, and the chain ends there.
    if (Is(&Remote::InterMaxMissAdmob) && !isFallback) ShowAdmob(true);
}

void Ads_Manager::LoadAdmobInterstitial() {
    // The Loading status keeps a second request from starting while one is under way. NoInventory
    // does not block, so a failed load is tried again at the next call; there is no timed retry as
    // on the second network.
    if (!isAdmobInitialized || IsInterstitialAdAvailable() || iAdStatus == AdLoadingStatus::Loading ||
        adsStatus == AdType::NoAds || !Online()) {
        return;
    }
    Log::Error("KQ >> Admob: inter ad :LoadRequest");
    // Set before the request goes out, so that it cannot overwrite a status written by one of the
    // load's handlers.
    iAdStatus = AdLoadingStatus::Loading;
    LoadInterAd(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
}

void Ads_Manager::LoadInterAd(const std::string& id) {
    if (interstitialAd) {
        First().Destroy(interstitialAd);
        Log::Error("KQ >> Admob:Interstitial Ad Destroyed.");
    }
    services::AdEvents events;
    // Handlers that touch only static state need no WhileAlive; the closed handler calls the
    // manager and has one.
    events.failedToLoad = [](const std::string& error) {
        iAdStatus = AdLoadingStatus::NoInventory;
        if (error.empty()) {
            Log::Error("KQ >> Admob:Interstitial Ad failed to load.");
        } else {
            Log::Error("KQ >> Admob:Interstitial Ad failed to load with error: {}", error);
        }
    };
    events.loaded = [] {
        iAdStatus = AdLoadingStatus::Loaded;
        Log::Error("KQ >> Admob:Interstitial Ad loaded.");
    };
    events.opened = [] {
        iAdStatus = AdLoadingStatus::NotLoaded;
        Log::Error("KQ >> Admob:Interstitial Ad open.");
    };
    events.closed = WhileAlive(*this, [](Ads_Manager& self) {
        // The reset has to come before the load: LoadAdmobInterstitial sets Loading, and a reset
        // after it would erase that mark and let a second request through.
        iAdStatus = AdLoadingStatus::NotLoaded;
        self.LoadAdmobInterstitial();
        Log::Error("KQ >> Admob: Interstitial Ad closed.");
        OppenApp_Not_Shown = true;
        self.ShowAppOpenInterAdmobClose();
    });
    events.impression = [] { Log::Error("KQ >> Admob:Interstitial Ad recorded an impression."); };
    events.clicked = [] {
        Log::Error("KQ >> Admob:Interstitial Ad recorded a click.");
        OppenApp_Not_Shown = true;
    };
    events.failedToShow = [](const std::string& error) {
        Log::Error("KQ >> Admob:Interstitial Ad failed to show with error: {}", error);
    };
    events.paid = [](const services::AdRevenue& paid) { LogAdmobPaid("Interstitial ad received a paid event.", paid); };
    interstitialAd = First().Load({.format = services::AdFormat::Interstitial, .unitId = id}, events);
}

bool Ads_Manager::IsInterstitialAdAvailable() const { return interstitialAd && First().IsReady(interstitialAd); }

void Ads_Manager::ShowAdmob(bool isFallback) {
    // These early returns, like the offline one below, skip the fallback: only an ad that is
    // allowed but not ready is handed to the second network.
    if (!isAdmobInitialized || adsStatus == AdType::NoAds || !Is(&Remote::AdmobIntertital)) return;
    if (!Online()) {
        Log::Error("KQ >> Admob:iad:ShowCall:Offline");
        return;
    }
    Log::Error("KQ >> Admob:iad:ShowCall");
    if (IsInterstitialAdAvailable()) {
        OppenApp_Not_Shown = true;
        Log::Error("KQ >> Admob:iad:WillDisplay");
        First().Show(interstitialAd);
        return;
    }
    Log::Error("KQ >> Admob:Interstitial Ad No Inventory.");
    LoadAdmobInterstitial();
    if (Is(&Remote::InterAdmobMissMax) && !isFallback) ShowMax(true);
}

// Each slot brings two switches, one for whether it shows and one for which network. With
// IsShowSecondIntertital on and AdmobIntertitalSecond off, SecondMenuAd goes to
// ShowMaxInterstitial, which may still fall back to the first network on a miss.
void Ads_Manager::ShowSlot(bool on, bool firstNetwork) {
    if (!Online() || !on) return;
    if (firstNetwork) {
        ShowAdmobInterstitial();
    } else {
        ShowMaxInterstitial();
    }
}

void Ads_Manager::FirstMenuAd() { ShowSlot(Is(&Remote::IsShowFirstIntertital), Is(&Remote::AdmobIntertitalFirst)); }
void Ads_Manager::SecondMenuAd() { ShowSlot(Is(&Remote::IsShowSecondIntertital), Is(&Remote::AdmobIntertitalSecond)); }
void Ads_Manager::ThirdMenuAd() { ShowSlot(Is(&Remote::IsShowThirdIntertital), Is(&Remote::AdmobIntertitalThird)); }
void Ads_Manager::FourthMenuAd() { ShowSlot(Is(&Remote::IsShowFourthIntertital), Is(&Remote::AdmobIntertitalFourth)); }
void Ads_Manager::FifthMenuAd() { ShowSlot(Is(&Remote::IsShowFifthIntertital), Is(&Remote::AdmobIntertitalFifth)); }
void Ads_Manager::SixthMenuAd() { ShowSlot(Is(&Remote::IsShowSixthIntertital), Is(&Remote::AdmobIntertitalSixth)); }
void Ads_Manager::FirstSplashAd() {
    ShowSlot(Is(&Remote::IsShowFirstSplashIntertital), Is(&Remote::AdmobIntertitalFirstSplash));
}
void Ads_Manager::SecondSplashAd() {
    ShowSlot(Is(&Remote::IsShowSecSplashIntertital), Is(&Remote::AdmobIntertitalSecSplash));
}
void Ads_Manager::ShowTimerInterstitial() {
    ShowSlot(Is(&Remote::IsShowTimerIntertital), Is(&Remote::AdmobTimerIntertital));
}
// Has no switch of its own for showing. Without the remote configuration it picks the second
// network, where ShowMax stops because AdInter reads false.
void Ads_Manager::ShowGenericInterstitial() { ShowSlot(true, Is(&Remote::AdmobGenericIntertital)); }

bool Ads_Manager::isDealayCompleteForInterAds() {
    // A stored 1 skips both the spacing test and the time stamp.
    if (Prefs::Int("InterInterval") == 1) return true;
    Log::Error("In Interval");
    const CalendarTime now = Time::Calendar();
    // Exactly 15 s is still refused. The stamp moves only when the test passes, so refused calls
    // do not lengthen the wait: after a pass at 0 s, a call at 10 s fails and one at 16 s passes.
    // A passing call uses up the interval, so ask once per intended ad.
    if (now - static_cast<CalendarTime&>(TimeForInterAds) <= interstitialSpacing) return false;
    TimeForInterAds = now;
    return true;
}

}  // namespace kestrun::game
