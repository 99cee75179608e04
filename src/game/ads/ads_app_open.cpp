// App-open ads: the second network's one unit and the first network's three slots, the first-load rule, the focus
// rule and the rules after another full-screen ad closes.
#include <array>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/ads/ads_internal.h"

namespace kestrun::game {

using Remote = RemoteConfigurationSetting;

namespace {

/// What one of the first network's app-open slots writes to the log. A message follows the lines that end in
/// "error: ".
struct AppOpenLines {
    const char* loadCalled = nullptr;  ///< only slot 3 notes that its load was asked for,
    const char* unitLoad = nullptr;    ///< and that it loads its unit
    // The two members above default to null and are tested before use; the rest are printed
    // untested, so each slot must set them.
    const char* loadRequest;
    const char* loadError;
    const char* noAd;
    const char* loaded;
    const char* firstOpen;
    const char* opened;
    const char* closed;
    const char* impression;
    const char* click;
    const char* showFailed;
    const char* showCall;
    const char* willDisplay;
    const char* noAdLoaded;
    const char* paid;
};

/// One of the first network's three app-open slots: the same steps over its own state, switches and lines.
struct AppOpenSlot {
    services::AdHandle Ads_Manager::*ad;
    CalendarTime Ads_Manager::*expireTime;
    std::chrono::seconds Ads_Manager::*timeout;
    // Static in the manager, hence a plain pointer; it is cleared when the slot's first ad has
    // loaded.
    Static<bool>* firstOpen;
    std::string AdmobId::*id;
    bool Remote::*loadSwitch;
    // Decides only whether the first ad shows as soon as it has loaded; `loadSwitch` is asked for
    // every load and show.
    bool Remote::*firstSwitch;
    AppOpenLines lines;
};

// The order gives the numbers 1 to 3. Handlers keep references to the entries and their lines, so
// the array must outlive the ads.
const std::array<AppOpenSlot, 3> appOpenSlots{{
    {.ad = &Ads_Manager::appOpenAd,
     .expireTime = &Ads_Manager::appOpenExpireTime,
     .timeout = &Ads_Manager::APPOPEN_TIMEOUT,
     .firstOpen = &Ads_Manager::firstOpen,
     .id = &AdmobId::ADMOB_AppOpen_AD_ID,
     .loadSwitch = &Remote::AdAppopen,
     .firstSwitch = &Remote::FirstAppOpen,
     .lines = {.loadRequest = "KQ >> Admob: AppOpen Ad : LoadRequest",
               .loadError = "KQ >> Admob: AppOpen Ad : failed to load with error: ",
               .noAd = "KQ >> Admob: AppOpen Ad : failed to load : ",
               .loaded = "KQ >> Admob: AppOpen Ad : loaded. Please background the app and return.",
               .firstOpen = "FirstOpen AppOpen Ad",
               .opened = "KQ >> Admob: AppOpen Ad : opened : ",
               .closed = "KQ >> Admob: AppOpen Ad : closed : ",
               .impression = "KQ >> Admob: App open ad recorded an impression : ",
               .click = "KQ >> Admob: App open ad recorded a click : ",
               .showFailed = "KQ >> Admob: App open ad failed to show with error: ",
               .showCall = "KQ >> Admob: AppOpen Ad:ShowCall",
               .willDisplay = "KQ >> Admob: AppOpen Ad:WillDisplay",
               .noAdLoaded = "KQ >> Admob: AppOpen Ad: No Ad Loaded",
               .paid = "App open ad received a paid event."}},
    {.ad = &Ads_Manager::appOpenAd2,
     .expireTime = &Ads_Manager::appOpenExpireTime2,
     .timeout = &Ads_Manager::APPOPEN_TIMEOUT2,
     .firstOpen = &Ads_Manager::firstOpen2,
     .id = &AdmobId::ADMOB_AppOpen_AD_ID_2,
     .loadSwitch = &Remote::AdAppopen2,
     .firstSwitch = &Remote::FirstAppOpen2,
     .lines = {.loadRequest = "KQ >> Admob: AppOpen Ad2 : LoadRequest",
               .loadError = "KQ >> Admob: AppOpen Ad2 : failed to load with error: ",
               .noAd = "KQ >> Admob: AppOpen Ad2 : failed to load : ",
               .loaded = "KQ >> Admob: AppOpen Ad2 : loaded. Please background the app and return.",
               .firstOpen = "FirstOpen AppOpen Ad2",
               .opened = "KQ >> Admob: AppOpen Ad2 : opened : ",
               .closed = "KQ >> Admob: AppOpen Ad2 : closed : ",
               .impression = "KQ >> Admob: App open ad2 recorded an impression : ",
               .click = "KQ >> Admob: App open ad2 recorded a click : ",
               .showFailed = "KQ >> Admob: App open ad2 failed to show with error: ",
               .showCall = "KQ >> Admob: AppOpen Ad2:ShowCall",
               .willDisplay = "KQ >> Admob: AppOpen Ad2:WillDisplay",
               .noAdLoaded = "KQ >> Admob: AppOpen Ad2: No Ad Loaded",
               .paid = "App open ad2 received a paid event."}},
    {.ad = &Ads_Manager::appOpenAd3,
     .expireTime = &Ads_Manager::appOpenExpireTime3,
     .timeout = &Ads_Manager::APPOPEN_TIMEOUT3,
     .firstOpen = &Ads_Manager::firstOpen3,
     .id = &AdmobId::ADMOB_AppOpen_AD_ID_3,
     .loadSwitch = &Remote::AdAppopen3,
     .firstSwitch = &Remote::FirstAppOpen3,
     .lines = {.loadCalled = " LoadAdmobAppOpenAd3 called  ",
               .unitLoad = " KQ >> LoadAdmobOpenAd3 ",
               .loadRequest = "KQ >> Admob: AppOpen Ad3 : LoadRequest",
               .loadError = "KQ >> Admob: AppOpen Ad3 : failed to load with error: ",
               .noAd = "KQ >> Admob: AppOpen Ad3 : failed to load : ",
               .loaded = "KQ >> Admob: AppOpen Ad3 : loaded. Please background the app and return.",
               .firstOpen = "FirstOpen AppOpen Ad3",
               .opened = "KQ >> Admob: AppOpen Ad3 : opened : ",
               .closed = "KQ >> Admob: AppOpen Ad3 : closed : ",
               .impression = "KQ >> Admob: App open ad3 recorded an impression : ",
               .click = "KQ >> Admob: App open ad3 recorded a click : ",
               .showFailed = "KQ >> Admob: App open ad3 failed to show with error: ",
               .showCall = "KQ >> Admob: AppOpen Ad3:ShowCall",
               .willDisplay = "KQ >> Admob: AppOpen Ad3:WillDisplay",
               .noAdLoaded = "KQ >> Admob: AppOpen Ad3: No Ad Loaded",
               .paid = "App open ad3 received a paid event."}},
}};

// Numbers start at 1; `at` throws std::out_of_range for anything outside 1 to 3.
const AppOpenSlot& SlotOf(int number) { return appOpenSlots.at(number - 1); }

}  // namespace

// The second network.

void Ads_Manager::InitializeMaxAppOpen() {
    Log::Error("Initial AppOpen AppLovin");
    LoadAppOpen();
}

void Ads_Manager::LoadAppOpen() {
    if (!isMaxSetUp || !Is(&Remote::AdAppopen) || !Online()) return;
    Log::Error("Load AppOpen AppLovin");
    // Destroyed before its handle is replaced below; whatever ad was there is given up, ready or
    // not.
    Second().Destroy(maxAppOpen);
    services::AdEvents events;
    // Handlers that touch the manager are wrapped in WhileAlive and get it as `self`; those that
    // just log are not.
    events.loaded = WhileAlive(*this, [](Ads_Manager& self) {
        // This flag is shared with slot 1 of the first network, so whichever loads first uses it
        // up. It is cleared before the switch is asked: with the switch off the first ad stays
        // unshown, and later ones do not show on loading either.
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
    // Not ready means a fresh load and no ad from this call; the new one shows by itself only if
    // `firstOpen` is still set.
    if (!Second().IsReady(maxAppOpen)) {
        LoadAppOpen();
        return;
    }
    Log::Error("Ready To Show AppOpen AppLovin");
    Second().Show(maxAppOpen);
}

// The first network.

bool Ads_Manager::IsSlotAvailable(int number) const {
    const AppOpenSlot& slot = SlotOf(number);
    const services::AdHandle ad = this->*slot.ad;
    // The handle is tested before it is passed on. An ad stops counting at the very moment of its
    // expiry time, not after it.
    return ad && First().IsReady(ad) && Time::Calendar() < this->*slot.expireTime;
}

bool Ads_Manager::IsAppOpenAdAvailable() const { return IsSlotAvailable(1); }
bool Ads_Manager::IsAppOpenAdAvailable2() const { return IsSlotAvailable(2); }
bool Ads_Manager::IsAppOpenAdAvailable3() const { return IsSlotAvailable(3); }

void Ads_Manager::LoadAdmobAppOpen(int number) {
    const AppOpenSlot& slot = SlotOf(number);
    if (slot.lines.loadCalled) Log::Error("{}", slot.lines.loadCalled);
    // An ad that is ready and unexpired is kept. Of the ad statuses only NoAds stops a load here,
    // whereas the banners ask for exactly Ads.
    if (!isAdmobInitialized || IsSlotAvailable(number) || adsStatus == AdType::NoAds) return;
    if (!Online() || !Is(slot.loadSwitch)) return;
    Log::Error("{}", slot.lines.loadRequest);
    LoadAdmobAppOpenAd(number, ADMOB_ID.*slot.id);
}

void Ads_Manager::LoadAdmobAppOpenAd(int number, const std::string& id) {
    const AppOpenSlot& slot = SlotOf(number);
    const AppOpenLines& lines = slot.lines;
    if (lines.unitLoad) Log::Error("{}", lines.unitLoad);
    First().Destroy(this->*slot.ad);
    services::AdEvents events;
    events.failedToLoad = [&lines](const std::string& error) {
        if (error.empty()) {
            Log::Error("{}", lines.noAd);
        } else {
            Log::Error("{}{}", lines.loadError, error);
        }
    };
    events.loaded = WhileAlive(*this, [number, &slot](Ads_Manager& self) {
        Log::Error("{}", slot.lines.loaded);
        // The time runs from the arrival of the ad, not from the request. It must be set before
        // the show below, which asks IsSlotAvailable and would otherwise compare with an old
        // expiry. With a timeout of one hour, say, an ad that arrives at 10:00 counts until just
        // before 11:00.
        self.*slot.expireTime = Time::Calendar() + self.*slot.timeout;
        // Once per slot: the flag goes down whether or not the switch lets the ad show, so later
        // loads just wait for a show call.
        if (!*slot.firstOpen) return;
        *slot.firstOpen = false;
        Log::Error("{}", slot.lines.firstOpen);
        if (self.Is(slot.firstSwitch)) self.ShowAdmobAppOpen(number);
    });
    events.opened = [&lines] { Log::Error("{}", lines.opened); };
    events.closed = WhileAlive(*this, [number, &lines](Ads_Manager& self) {
        Log::Error("{}", lines.closed);
        // Goes through LoadAdmobAppOpen, so the connection and the switch are checked again before
        // the next request.
        self.LoadAdmobAppOpen(number);
    });
    events.impression = [&lines] { Log::Error("{}", lines.impression); };
    events.clicked = [&lines] { Log::Error("{}", lines.click); };
    events.failedToShow = [&lines](const std::string& error) { Log::Error("{}{}", lines.showFailed, error); };
    events.paid = [&lines](const services::AdRevenue& paid) { LogAdmobPaid(lines.paid, paid); };
    this->*slot.ad = First().Load({.format = services::AdFormat::AppOpen, .unitId = id}, events);
}

void Ads_Manager::ShowAdmobAppOpen(int number) {
    if (!isAdmobInitialized || adsStatus == AdType::NoAds) return;
    const AppOpenSlot& slot = SlotOf(number);
    if (!Online() || !Is(slot.loadSwitch)) return;
    Log::Error("{}", slot.lines.showCall);
    // An expired ad counts as none: a new load is asked for, and this call shows nothing.
    if (!IsSlotAvailable(number)) {
        Log::Error("{}", slot.lines.noAdLoaded);
        LoadAdmobAppOpen(number);
        return;
    }
    Log::Error("{}", slot.lines.willDisplay);
    First().Show(this->*slot.ad);
}

// When they show.

void Ads_Manager::ShowInGameAppOpen() {
    // One network answers per call. With the first, slot 1 has no further switch here, and the
    // slots are asked in turn without waiting for one another; each makes its own checks.
    if (!isAdmobAppOpen) return ShowAppOpen();
    ShowAdmobAppOpen(1);
    if (Is(&Remote::InGameAppOpen2)) ShowAdmobAppOpen(2);
    if (Is(&Remote::InGameAppOpen3)) ShowAdmobAppOpen(3);
}

bool Ads_Manager::isDealayCompleteForAppOpenAds() {
    const CalendarTime now = Time::Calendar();
    // The wait must be longer than the spacing; equal is refused. A refusal leaves the stored time
    // alone, so it does not prolong the wait: with a spacing of 30 s and a pass at 0 s, a call at
    // 20 s is refused and one at 31 s passes.
    if (now - static_cast<CalendarTime&>(TimeForAppOpenAds) <= appOpenSpacing) return false;
    TimeForAppOpenAds = now;
    return true;
}

void Ads_Manager::FocusChanged(bool focused) {
    if (!focused || instance.Get() != this) return;
    // Comes before the ad rules, so the sound returns even when no ad is due.
    AudioListener::SetPaused(false);
    // Until the first ad of the second network or of slot 1 has loaded, coming back to the game
    // shows nothing.
    if (firstOpen) return;
    // Skips a single return of the focus and resets itself. It comes before the spacing check, so
    // the skipped return does not restart the wait.
    if (OppenApp_Not_Shown) {
        OppenApp_Not_Shown = false;
        return;
    }
    // The spacing check comes first and stores the time, so the wait restarts even when the switch
    // then holds the ad back.
    if (isDealayCompleteForAppOpenAds() && Is(&Remote::InGameAppOpen)) ShowInGameAppOpen();
}

void Ads_Manager::ShowAoopenInterClose() {
    // Both switches must be on. The spacing is neither asked nor restarted, so this ad can follow
    // soon after another one.
    if (Is(&Remote::InGameAppOpen) && Is(&Remote::InterMaxCloseAppOpen)) ShowInGameAppOpen();
}

void Ads_Manager::ShowAppOpenInterAdmobClose() {
    // The same rule with a second switch of its own, also outside the spacing.
    if (Is(&Remote::InGameAppOpen) && Is(&Remote::InterAdmobCloseAppOpen)) ShowInGameAppOpen();
}

}  // namespace kestrun::game
