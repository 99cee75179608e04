// Banners and medium rectangles: which network shows them, and the second network's own.
#include "engine/core/log.h"
#include "game/ads/ads_internal.h"

namespace kestrun::game {

namespace {

using Remote = RemoteConfigurationSetting;

constexpr float fixedBannerWidth = 300;                     // dp, the second network's banners that are not adaptive
constexpr Color adaptiveBackground = Color::Hex(0x000000);  ///< behind the second network's adaptive banner

}  // namespace

// The network is picked from the remote switch at each call. Both banners are asked for without
// testing for a second one: on the second network each show function returns by itself while its
// banner is switched off or not loaded.
void Ads_Manager::ShowSmallBanner() {
    if (!Online()) return;
    if (Is(&Remote::AdmobBanner)) {
        ShowAdmobBanner(1);
        ShowAdmobBanner(2);
    } else {
        ShowMaxSmallBanner();
        ShowMaxSmallBanner2();
    }
}

// Takes down banner 2 alone and leaves banner 1 up. Both networks are told, whatever AdmobBanner
// reads, so the banner goes whichever of them put it up.
void Ads_Manager::HideSmallBannerGameplay() {
    HideAdmobSmallBanner(2);
    HideMaxSmallBanner2();
}

void Ads_Manager::ShowMediumBanner() {
    if (!Online()) return;
    if (Is(&Remote::AdmobMediumBanner)) {
        ShowAdmobMediumBanner();
    } else {
        ShowMaxMediumBanner();
    }
}

bool Ads_Manager::MediumBannersOn() const { return Online() && Is(&Remote::AdMrec); }

// Online or not: a rectangle left up when the connection dropped would stand over the middle of the screen, and over
// the buttons of every popup there, for the rest of the run.
void Ads_Manager::HideMediumBanner() {
    if (Is(&Remote::AdmobMediumBanner)) {
        HideAdmobMediumBanner();
    } else {
        HideMaxMediumBanner();
    }
}

// Takes a BannerPos number: 3 stores BottomCenter, while -1 or 6 finds nothing and keeps the
// position stored before. It only stores; a banner already on the screen is not moved here.
void Ads_Manager::SetBannerPos(int position) {
    if (auto found = AdmobPosition(position)) AdmobBannerPos = *found;
}

void Ads_Manager::SetBanner2Pos(int position) {
    if (auto found = AdmobPosition(position)) AdmobBanner2Pos = *found;
}

void Ads_Manager::ShowAdmobSmallBanner(int position) {
    SetBannerPos(position);
    ShowAdmobBanner(1);
}

void Ads_Manager::ShowAdmobSmallBanner2(int position) {
    SetBanner2Pos(position);
    ShowAdmobBanner(2);
}

// The second network.

void Ads_Manager::InitializeMaxBanners() {
    LoadMaxSmallBanner();
    // The authored flag alone does not bring banner 2: LoadMaxSmallBanner2 also wants AdBanner2 on
    // and AdBannerAdaptive off.
    if (isDoubleBannerBanner) LoadMaxSmallBanner2();
}

void Ads_Manager::MaxBannerEvent(const std::function<void(int bannerNumber)>& run) {
    // Both sets of handlers hear the network's banner events, whichever banner they are about.
    run(1);
    if (isDoubleBannerBanner) run(2);
}

// The flags set by these handlers say that a banner may be shown, not that it is on the screen:
// the show functions test them, and hiding does not clear them. With isDoubleBannerBanner set, one
// loaded event raises both flags and one failure clears both.
services::AdEvents Ads_Manager::MaxBannerEvents() {
    services::AdEvents events;
    events.loaded = WhileAlive(*this, [](Ads_Manager& self) {
        self.MaxBannerEvent([&self](int number) {
            Log::Error("Banner ad loaded");
            (number == 1 ? self.isBannerShowing : self.isBanner2Showing) = true;
            // The flag must already be up here, because ShowMaxSmallBanner and ShowMaxSmallBanner2
            // return while theirs is false. With isShowBanner off, the loaded banner waits for a
            // call to ShowSmallBanner.
            if (!self.isShowBanner) return;
            if (number == 1) {
                self.ShowMaxSmallBanner();
            } else {
                self.ShowMaxSmallBanner2();
            }
        });
    });
    events.failedToLoad = WhileAlive(*this, [](Ads_Manager& self, const std::string& code) {
        self.MaxBannerEvent([&self, &code](int number) {
            Log::Error("Banner ad failed to load with error code: {}", code);
            (number == 1 ? self.isBannerShowing : self.isBanner2Showing) = false;
        });
    });
    events.clicked = WhileAlive(*this, [](Ads_Manager& self) {
        self.MaxBannerEvent([](int) {
            Log::Error("Banner ad clicked");
            OppenApp_Not_Shown = true;
        });
    });
    // Banner 1's one revenue handler, which hears banner 2's paid impressions as well.
    events.paid = WhileAlive(*this, [](Ads_Manager& self, const services::AdRevenue& paid) {
        self.OnAdRevenuePaidEvent(self.MAX_ID.LovinBanner, paid);
    });
    return events;
}

void Ads_Manager::LoadMaxSmallBanner() {
    if (!Is(&Remote::AdBanner)) return;
    Log::Error("Initialized Banner");
    services::AdRequest request{
        .format = services::AdFormat::Banner, .unitId = MAX_ID.LovinBanner, .position = _BannerPosition};
    // The adaptive switch reaches beyond this request: it also keeps banner 2 from loading and
    // makes ResetMaxBannerPos leave the banner where it is.
    if (Is(&Remote::AdBannerAdaptive)) {
        request.extraParameters = {{"adaptive_banner", "true"}};
        request.background = adaptiveBackground;
    } else {
        request.extraParameters = {{"adaptive_banner", "false"}};
        request.width = fixedBannerWidth;
    }
    maxBanner = Second().Load(request, MaxBannerEvents());
}

void Ads_Manager::LoadMaxSmallBanner2() {
    if (!Is(&Remote::AdBanner2) || Is(&Remote::AdBannerAdaptive)) return;
    Log::Error("Initialized Banner2");
    maxBanner2 = Second().Load({.format = services::AdFormat::Banner,
                                .unitId = MAX_ID.LovinBanner2,
                                .position = _BannerPosition2,
                                .extraParameters = {{"adaptive_banner", "false"}},
                                .width = fixedBannerWidth},
                               MaxBannerEvents());
}

void Ads_Manager::ShowMaxSmallBanner() {
    // A call that comes before the loaded event is dropped, not kept for later.
    if (!Online() || !Is(&Remote::AdBanner) || !isBannerShowing) return;
    Second().Show(maxBanner);
    Log::Error("Show Banner");
}

void Ads_Manager::HideMaxSmallBanner() {
    Second().Hide(maxBanner);
    Log::Error("Hide Banner");
}

void Ads_Manager::ResetMaxBannerPos(services::AdPosition position) {
    if (Is(&Remote::AdBannerAdaptive)) return;
    Log::Error("Show Banner on New Position");
    Second().Hide(maxBanner);
    Second().Move(maxBanner, position);
    Second().Show(maxBanner);
}

void Ads_Manager::ShowMaxSmallBanner2() {
    if (!Online() || !isBanner2Showing || !Is(&Remote::AdBanner2) || Is(&Remote::AdBannerAdaptive)) return;
    Second().Show(maxBanner2);
    Log::Error("Show Banner2");
}

// There is no test of connection or switches, so the banner can be taken down offline.
// isBanner2Showing stays as it was, which lets ShowMaxSmallBanner2 bring the banner back without
// another load.
void Ads_Manager::HideMaxSmallBanner2() {
    Second().Hide(maxBanner2);
    Log::Error("Hide Banner2");
}

void Ads_Manager::ResetMaxBanner2Pos(services::AdPosition position) {
    if (!Online() || !isBanner2Showing || !Is(&Remote::AdBanner2) || Is(&Remote::AdBannerAdaptive)) return;
    // Moved while hidden and then shown, so the call also puts up a banner 2 that was hidden
    // before.
    Second().Hide(maxBanner2);
    Second().Move(maxBanner2, position);
    Second().Show(maxBanner2);
    Log::Error("Show Banner2 on New Position");
}

void Ads_Manager::InitializeMaxMRec() {
    // With AdMrec off at this point nothing is loaded and isMRecShowing stays false, so
    // ShowMaxMediumBanner returns early even if the switch reads true later.
    if (!Is(&Remote::AdMrec)) return;
    services::AdEvents events;
    events.loaded = WhileAlive(*this, [](Ads_Manager& self) {
        Log::Error("MRec ad loaded");
        // Loading only raises the flag: unlike the banners, the rectangle is not shown on load and
        // waits for ShowMediumBanner.
        self.isMRecShowing = true;
    });
    events.failedToLoad = WhileAlive(*this, [](Ads_Manager& self, const std::string& code) {
        Log::Error("MRec ad failed to load with error code: {}", code);
        self.isMRecShowing = false;
    });
    events.clicked = [] {
        Log::Error("MRec ad clicked");
        OppenApp_Not_Shown = true;
    };
    events.paid = WhileAlive(*this, [](Ads_Manager& self, const services::AdRevenue& paid) {
        self.OnAdRevenuePaidEvent(self.MAX_ID.LovinMRec, paid);
    });
    Log::Error("Initial MRec AppLovin");
    maxMRec = Second().Load(
        {.format = services::AdFormat::MediumRectangle, .unitId = MAX_ID.LovinMRec, .position = _MRecPosition}, events);
}

void Ads_Manager::ShowMaxMediumBanner() {
    if (!Online() || !Is(&Remote::AdMrec) || !isMRecShowing) return;
    Log::Error("Show MRec AppLovin");
    // _MRecPosition is read again at each show, so a value changed since the load takes effect
    // here.
    Second().Hide(maxMRec);
    Second().Move(maxMRec, _MRecPosition);
    Second().Show(maxMRec);
    Log::Error("Show MRec on New Position");
}

void Ads_Manager::HideMaxMediumBanner() {
    Log::Error("Hide MRec AppLovin");
    Second().Hide(maxMRec);
}

}  // namespace kestrun::game
