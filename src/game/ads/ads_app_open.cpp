// App-open ads: the second network's one unit and the first network's three slots, the first-load rule, the focus
// rule and the rules after another full-screen ad closes.
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/ads/ads_internal.h"

namespace kestrun::game {

using Remote = RemoteConfigurationSetting;

/// One of the first network's three app-open slots.
struct Ads_Manager::AppOpenSlot {
    services::AdHandle& ad;
    CalendarTime& expireTime;
    Static<bool>& firstOpen;
    const std::string& id;
    bool loadSwitch;
    bool firstSwitch;
    const char* label;  ///< as the slot's log lines name it
    const char* lowerLabel;
};

Ads_Manager::AppOpenSlot Ads_Manager::Slot(int number) {
    switch (number) {
        case 1:
            return {appOpenAd,
                    appOpenExpireTime,
                    firstOpen,
                    ADMOB_ID.ADMOB_AppOpen_AD_ID,
                    Is(&Remote::AdAppopen),
                    Is(&Remote::FirstAppOpen),
                    "AppOpen Ad",
                    "App open ad"};
        case 2:
            return {appOpenAd2,
                    appOpenExpireTime2,
                    firstOpen2,
                    ADMOB_ID.ADMOB_AppOpen_AD_ID_2,
                    Is(&Remote::AdAppopen2),
                    Is(&Remote::FirstAppOpen2),
                    "AppOpen Ad2",
                    "App open ad2"};
        default:
            return {appOpenAd3,
                    appOpenExpireTime3,
                    firstOpen3,
                    ADMOB_ID.ADMOB_AppOpen_AD_ID_3,
                    Is(&Remote::AdAppopen3),
                    Is(&Remote::FirstAppOpen3),
                    "AppOpen Ad3",
                    "App open ad3"};
    }
}

// The second network.

void Ads_Manager::InitializeMaxAppOpen() {
    Log::Error("Initial AppOpen AppLovin");
    LoadAppOpen();
}

void Ads_Manager::LoadAppOpen() {
    if (!isMaxSetUp || !Is(&Remote::AdAppopen) || !Online()) return;
    Log::Error("Load AppOpen AppLovin");
    Second().Destroy(maxAppOpen);
    services::AdEvents events;
    events.loaded = WhileAlive(*this, [](Ads_Manager& self) {
        if (!firstOpen) return;
        firstOpen = false;
        Log::Error("FirstOpen AppOpen Ad");
        if (self.Is(&Remote::FirstAppOpen)) self.ShowAppOpen();
    });
    events.closed = WhileAlive(*this, [](Ads_Manager& self) { self.LoadAppOpen(); });
    events.clicked = [] { Log::Error("AppOpen AD is Clicked"); };
    events.paid = WhileAlive(*this, [](Ads_Manager& self, const services::AdRevenue& paid) {
        self.OnAdRevenuePaidEvent(self.MAX_ID.LovinAppOpen, paid);
    });
    maxAppOpen = Second().Load({.format = services::AdFormat::AppOpen, .unitId = MAX_ID.LovinAppOpen}, events);
}

void Ads_Manager::ShowAppOpen() {
    if (!Online() || !Is(&Remote::AdAppopen)) return;
    Log::Error("AppOpen AppLovin Show Call");
    if (!Second().IsReady(maxAppOpen)) {
        LoadAppOpen();
        return;
    }
    Log::Error("Ready To Show AppOpen AppLovin");
    Second().Show(maxAppOpen);
}

// The first network.

bool Ads_Manager::IsSlotAvailable(int number) const {
    const auto& [ad, expireTime] = number == 1   ? std::pair(appOpenAd, appOpenExpireTime)
                                   : number == 2 ? std::pair(appOpenAd2, appOpenExpireTime2)
                                                 : std::pair(appOpenAd3, appOpenExpireTime3);
    return ad && First().IsReady(ad) && Time::Calendar() < expireTime;
}

bool Ads_Manager::IsAppOpenAdAvailable() const { return IsSlotAvailable(1); }
bool Ads_Manager::IsAppOpenAdAvailable2() const { return IsSlotAvailable(2); }
bool Ads_Manager::IsAppOpenAdAvailable3() const { return IsSlotAvailable(3); }

void Ads_Manager::LoadAdmobAppOpen(int number) {
    if (number == 3) Log::Error(" LoadAdmobAppOpenAd3 called  ");
    if (!isAdmobInitialized || IsSlotAvailable(number) || adsStatus == AdType::NoAds) return;
    const AppOpenSlot slot = Slot(number);
    if (!Online() || !slot.loadSwitch) return;
    Log::Error("KQ >> Admob: {} : LoadRequest", slot.label);
    LoadAdmobAppOpenAd(number, slot.id);
}

void Ads_Manager::LoadAdmobAppOpenAd(int number, const std::string& id) {
    if (number == 3) Log::Error(" KQ >> LoadAdmobOpenAd3 ");
    const AppOpenSlot slot = Slot(number);
    First().Destroy(slot.ad);
    const std::string label = slot.label, lower = slot.lowerLabel;
    services::AdEvents events;
    events.failedToLoad = [label](const std::string& error) {
        if (error.empty()) {
            Log::Error("KQ >> Admob: {} : failed to load : ", label);
        } else {
            Log::Error("KQ >> Admob: {} : failed to load with error: {}", label, error);
        }
    };
    events.loaded = WhileAlive(*this, [number, label](Ads_Manager& self) {
        Log::Error("KQ >> Admob: {} : loaded. Please background the app and return.", label);
        const AppOpenSlot loaded = self.Slot(number);
        loaded.expireTime = Time::Calendar() + appOpenLife;
        if (!loaded.firstOpen) return;
        loaded.firstOpen = false;
        Log::Error("FirstOpen {}", label);
        if (loaded.firstSwitch) self.ShowAdmobAppOpen(number);
    });
    events.opened = [label] { Log::Error("KQ >> Admob: {} : opened : ", label); };
    events.closed = WhileAlive(*this, [number, label](Ads_Manager& self) {
        Log::Error("KQ >> Admob: {} : closed : ", label);
        self.LoadAdmobAppOpen(number);
    });
    events.impression = [lower] { Log::Error("KQ >> Admob: {} recorded an impression : ", lower); };
    events.clicked = [lower] { Log::Error("KQ >> Admob: {} recorded a click : ", lower); };
    events.failedToShow = [lower](const std::string& error) {
        Log::Error("KQ >> Admob: {} failed to show with error: {}", lower, error);
    };
    events.paid = WhileAlive(*this, [lower](Ads_Manager& self, const services::AdRevenue& paid) {
        self.LogAdmobPaid(lower + " received a paid event.", paid);
    });
    slot.ad = First().Load({.format = services::AdFormat::AppOpen, .unitId = id}, events);
}

void Ads_Manager::ShowAdmobAppOpen(int number) {
    if (!isAdmobInitialized || adsStatus == AdType::NoAds) return;
    const AppOpenSlot slot = Slot(number);
    if (!Online() || !slot.loadSwitch) return;
    Log::Error("KQ >> Admob: {}:ShowCall", slot.label);
    if (!IsSlotAvailable(number)) {
        Log::Error("KQ >> Admob: {}: No Ad Loaded", slot.label);
        LoadAdmobAppOpen(number);
        return;
    }
    Log::Error("KQ >> Admob: {}:WillDisplay", slot.label);
    First().Show(slot.ad);
}

// When they show.

void Ads_Manager::ShowInGameAppOpen() {
    if (!isAdmobAppOpen) return ShowAppOpen();
    ShowAdmobAppOpen(1);
    if (Is(&Remote::InGameAppOpen2)) ShowAdmobAppOpen(2);
    if (Is(&Remote::InGameAppOpen3)) ShowAdmobAppOpen(3);
}

bool Ads_Manager::isDealayCompleteForAppOpenAds() {
    const CalendarTime now = Time::Calendar();
    if (now - static_cast<CalendarTime&>(TimeForAppOpenAds) <= appOpenSpacing) return false;
    TimeForAppOpenAds = now;
    return true;
}

void Ads_Manager::FocusChanged(bool focused) {
    if (!focused || instance.Get() != this) return;
    AudioListener::SetPaused(false);
    if (firstOpen) return;
    if (OppenApp_Not_Shown) {
        OppenApp_Not_Shown = false;
        return;
    }
    if (isDealayCompleteForAppOpenAds() && Is(&Remote::InGameAppOpen)) ShowInGameAppOpen();
}

void Ads_Manager::ShowAoopenInterClose() {
    if (Is(&Remote::InGameAppOpen) && Is(&Remote::InterMaxCloseAppOpen)) ShowInGameAppOpen();
}

void Ads_Manager::ShowAppOpenInterAdmobClose() {
    if (Is(&Remote::InGameAppOpen) && Is(&Remote::InterAdmobCloseAppOpen)) ShowInGameAppOpen();
}

}  // namespace kestrun::game
