// Banners and medium rectangles of both networks.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/ads/ads_internal.h"

namespace kestrun::game {

using Remote = RemoteConfigurationSetting;

/// One of the first network's two banners: the same steps over its own state and words.
struct Ads_Manager::AdmobBannerSlot {
    services::AdHandle& view;
    services::BannerShape shape;
    services::AdPosition position;
    const std::string& id;
    Static<AdLoadingStatus>& status;
    Static<bool>& loaded;
    bool showGate;  ///< its own initialised flag
    bool formatOn;
    const char* word;
    const char* paidLabel;
};

Ads_Manager::AdmobBannerSlot Ads_Manager::BannerSlot(int number) {
    if (number == 1) {
        return {banner,
                bannerSize,
                AdmobBannerPos,
                ADMOB_ID.ADMOB_BANNER_AD_ID,
                smallBannerStatus,
                isSmallBannerLoaded,
                isAdmobBannerInitialized,
                Is(&Remote::AdBanner),
                "smallBanner",
                "Banner ad received a paid event."};
    }
    return {banner2,
            banner2Size,
            AdmobBanner2Pos,
            ADMOB_ID.ADMOB_BANNER_AD_ID_2,
            smallBanner2Status,
            isSmallBanner2Loaded,
            isAdmobBanner2Initialized,
            Is(&Remote::AdBanner2) && !Is(&Remote::AdBannerAdaptive),
            "smallBanner2",
            "Banner2 ad received a paid event."};
}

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

void Ads_Manager::HideMediumBanner() {
    if (!Online()) return;
    if (Is(&Remote::AdmobMediumBanner)) {
        HideAdmobMediumBanner();
    } else {
        HideMaxMediumBanner();
    }
}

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
    if (isDoubleBannerBanner) LoadMaxSmallBanner2();
}

void Ads_Manager::MaxBannerEvent(const std::function<void(int bannerNumber)>& run) {
    // Both sets of handlers hear the network's banner events, whichever banner they are about.
    run(1);
    if (isDoubleBannerBanner) run(2);
}

services::AdEvents Ads_Manager::MaxBannerEvents(bool withRevenue) {
    services::AdEvents events;
    events.loaded = WhileAlive(*this, [](Ads_Manager& self) {
        self.MaxBannerEvent([&self](int number) {
            Log::Error("Banner ad loaded");
            (number == 1 ? self.isBannerShowing : self.isBanner2Showing) = true;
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
    if (withRevenue) {
        events.paid = WhileAlive(*this, [](Ads_Manager& self, const services::AdRevenue& paid) {
            self.OnAdRevenuePaidEvent(self.MAX_ID.LovinBanner, paid);
        });
    }
    return events;
}

void Ads_Manager::LoadMaxSmallBanner() {
    if (!Is(&Remote::AdBanner)) return;
    Log::Error("Initialized Banner");
    const bool adaptive = Is(&Remote::AdBannerAdaptive);
    maxBanner = Second().Load({.format = services::AdFormat::Banner,
                               .unitId = MAX_ID.LovinBanner,
                               .position = _BannerPosition,
                               .shape = adaptive ? services::BannerShape::FullWidth : services::BannerShape::Standard},
                              MaxBannerEvents(true));
}

void Ads_Manager::LoadMaxSmallBanner2() {
    if (!Is(&Remote::AdBanner2) || Is(&Remote::AdBannerAdaptive)) return;
    Log::Error("Initialized Banner2");
    maxBanner2 = Second().Load(
        {.format = services::AdFormat::Banner, .unitId = MAX_ID.LovinBanner2, .position = _BannerPosition2},
        MaxBannerEvents(false));
}

void Ads_Manager::ShowMaxSmallBanner() {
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

void Ads_Manager::HideMaxSmallBanner2() {
    Second().Hide(maxBanner2);
    Log::Error("Hide Banner2");
}

void Ads_Manager::ResetMaxBanner2Pos(services::AdPosition position) {
    if (!Online() || !isBanner2Showing || !Is(&Remote::AdBanner2) || Is(&Remote::AdBannerAdaptive)) return;
    Second().Hide(maxBanner2);
    Second().Move(maxBanner2, position);
    Second().Show(maxBanner2);
    Log::Error("Show Banner2 on New Position");
}

void Ads_Manager::InitializeMaxMRec() {
    if (!Is(&Remote::AdMrec)) return;
    services::AdEvents events;
    events.loaded = WhileAlive(*this, [](Ads_Manager& self) {
        Log::Error("MRec ad loaded");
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
    Second().Hide(maxMRec);
    Second().Move(maxMRec, _MRecPosition);
    Second().Show(maxMRec);
    Log::Error("Show MRec on New Position");
}

void Ads_Manager::HideMaxMediumBanner() {
    Log::Error("Hide MRec AppLovin");
    Second().Hide(maxMRec);
}

// The first network.

void Ads_Manager::LoadAdmobSmallBanner(int number) {
    const AdmobBannerSlot slot = BannerSlot(number);
    if (!isAdmobInitialized || slot.loaded || slot.status == AdLoadingStatus::Loading || adsStatus != AdType::Ads) {
        Log::Error("KQ >> Admob:{}: No Request Generated", slot.word);
        return;
    }
    if (!Online() || !slot.formatOn) return;
    Log::Error("KQ >> Admob:{}:LoadRequest", slot.word);
    slot.status = AdLoadingStatus::Loading;
    LoadAdmobBannerAd(number, slot.id);
}

void Ads_Manager::LoadAdmobBannerAd(int number, const std::string& id) {
    const AdmobBannerSlot slot = BannerSlot(number);
    Log::Error("KQ >> Admob:{} : Destroyed", slot.word);
    First().Destroy(slot.view);
    const std::string word = slot.word;
    services::AdEvents events;
    events.loaded = [word, &status = slot.status, &loaded = slot.loaded] {
        Log::Error("KQ >> Admob:{}:Loaded.", word);
        status = AdLoadingStatus::Loaded;
        loaded = true;
    };
    events.failedToLoad = [word, &status = slot.status, &loaded = slot.loaded](const std::string& error) {
        Log::Error("KQ >> Admob:{}:NoInventory :: {}", word, error);
        status = AdLoadingStatus::NoInventory;
        loaded = false;
    };
    events.impression = [word] {
        Log::Error("KQ >> Admob:{}:Displayed", word);
        Log::Error("KQ >> Admob:{}:Displayed recorded an impression", word);
    };
    events.clicked = [word] { Log::Error("KQ >> Admob:{} : Click.", word); };
    events.opened = [word] { Log::Error("KQ >> Admob:{} : Opening.", word); };
    events.closed = [word] { Log::Error("KQ >> Admob:{} : Closed.", word); };
    events.paid = WhileAlive(*this, [label = slot.paidLabel](Ads_Manager& self, const services::AdRevenue& paid) {
        self.LogAdmobPaid(label, paid);
    });
    slot.view = First().Load({.format = services::AdFormat::Banner,
                              .unitId = id,
                              .position = slot.position,
                              .shape = slot.shape,
                              .showOnLoad = isShowBanner},
                             events);
}

void Ads_Manager::ShowAdmobBanner(int number) {
    const AdmobBannerSlot slot = BannerSlot(number);
    if (!slot.showGate || !isAdmobInitialized || adsStatus != AdType::Ads || !Online() || !slot.formatOn) return;
    Log::Error("KQ >> Admob:{}:ShowCall", slot.word);
    if (!slot.view) {
        Log::Error("KQ >> Admob:{}: No Ad Loaded", slot.word);
        LoadAdmobSmallBanner(number);
        return;
    }
    Log::Error("KQ >> Admob:{}:Hide Previous", slot.word);
    First().Hide(slot.view);
    Log::Error("KQ >> Admob:{}:WillDisplay", slot.word);
    First().Show(slot.view);
    First().Move(slot.view, slot.position);
}

void Ads_Manager::HideAdmobSmallBanner(int number) {
    const AdmobBannerSlot slot = BannerSlot(number);
    if (!slot.view) return;
    Log::Error("KQ >> Admob:{}:Hide", slot.word);
    First().Hide(slot.view);
}

void Ads_Manager::DestroyAdmobBanners() {
    for (int number : {1, 2}) {
        const AdmobBannerSlot slot = BannerSlot(number);
        First().Destroy(slot.view);
        slot.view = 0;
        Log::Error("KQ >> Admob:{} : Destroyed", slot.word);
        slot.status = AdLoadingStatus::NotLoaded;
        slot.loaded = false;
    }
}

void Ads_Manager::LoadAdmobMediumBanner() {
    if (!isAdmobInitialized || isMediumBannerLoaded || mediumBannerStatus == AdLoadingStatus::Loading ||
        adsStatus != AdType::Ads || !Online() || !Is(&Remote::AdMrec)) {
        return;
    }
    Log::Error("KQ >> Admob:mediumBanner:LoadRequest");
    mediumBannerStatus = AdLoadingStatus::Loading;
    LoadMediumBannerAd(ADMOB_ID.ADMOB_MEDIUM_BANNER_AD_ID);
}

void Ads_Manager::LoadMediumBannerAd(const std::string& id) {
    First().Destroy(mediumbanner);
    Log::Error("KQ >> Admob: Medium Banner Ad Destroyed.");
    services::AdEvents events;
    events.loaded = [] {
        Log::Error("KQ >> Admob:mediumBanner:Loaded.");
        mediumBannerStatus = AdLoadingStatus::Loaded;
        isMediumBannerLoaded = true;
    };
    events.failedToLoad = [](const std::string& error) {
        Log::Error("KQ >> Admob:mediumBanner:NoInventory :: {}", error);
        mediumBannerStatus = AdLoadingStatus::NoInventory;
        isMediumBannerLoaded = false;
    };
    events.impression = [] {
        Log::Error("KQ >> Admob:mediumBanner:Displayed");
        Log::Error("KQ >> Admob:mediumBanner:Displayed recorded an impression");
    };
    events.clicked = [] { Log::Error("KQ >> Admob:mediumBanner : Click."); };
    events.opened = [] { Log::Error("KQ >> Admob:mediumBanner : Opening."); };
    events.closed = [] { Log::Error("KQ >> Admob:mediumBanner : Closed."); };
    events.paid = WhileAlive(*this, [](Ads_Manager& self, const services::AdRevenue& paid) {
        self.LogAdmobPaid("mediumBanner received a paid event.", paid);
    });
    mediumbanner = First().Load(
        {.format = services::AdFormat::MediumRectangle, .unitId = id, .position = _AdmobMediumBannerPos}, events);
}

void Ads_Manager::ShowAdmobMediumBanner() {
    if (!isAdmobBannerInitialized || !isAdmobInitialized || adsStatus != AdType::Ads) return;
    try {
        if (!Online() || !Is(&Remote::AdMrec)) return;
        Log::Error("KQ >> Admob:MediumBanner:ShowCall");
        if (!mediumbanner) {
            Log::Error("KQ >> Admob: MediumBanner: No Ad Loaded");
            LoadAdmobMediumBanner();
            return;
        }
        Log::Error("KQ >> Admob:MediumBanner:WillDisplay");
        First().Show(mediumbanner);
        First().Move(mediumbanner, _AdmobMediumBannerPos);
    } catch (const std::exception& error) {
        Log::Error("Medium Banner Error: {}", error.what());
    }
}

void Ads_Manager::HideAdmobMediumBanner() {
    if (!mediumbanner) return;
    Log::Error("KQ >> Admob:mediumbanner:Hide");
    First().Hide(mediumbanner);
}

}  // namespace kestrun::game
