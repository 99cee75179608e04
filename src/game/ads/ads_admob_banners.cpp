// The first network's two banners and its medium rectangle.
#include <array>

#include "engine/core/log.h"
#include "game/ads/ads_internal.h"

namespace kestrun::game {
namespace {

using Remote = RemoteConfigurationSetting;

/// What a banner view or the medium rectangle writes as the network tells it things. The network's message follows
/// `noInventory`.
struct ViewLines {
    // The handlers made by ViewEvents keep a reference to these lines, so an object of this type
    // must outlive the view.
    const char* loaded;
    const char* noInventory;
    const char* displayed;
    const char* impression;
    const char* click;
    const char* opening;
    const char* closed;
    const char* paid;
};

/// One of the two banners: the same steps over its own state, switches and lines.
struct BannerSlot {
    // Pointers to members, applied to the manager at hand with `this->*`, let the same functions
    // serve both banners.
    services::AdHandle Ads_Manager::*view;
    services::BannerShape Ads_Manager::*shape;
    services::AdPosition Ads_Manager::*position;
    std::string AdmobId::*id;
    // The load state is static in the manager, hence plain pointers here.
    Static<AdLoadingStatus>* status;
    Static<bool>* loaded;
    bool Ads_Manager::*showGate;  ///< its own initialised flag
    bool Remote::*formatSwitch;
    bool offWhenAdaptive;  ///< an adaptive first banner leaves no room for it
    ViewLines viewLines;
    const char* loadRequest;
    const char* noRequest;
    const char* destroyed;
    const char* showCall;
    const char* noAdLoaded;
    const char* hidePrevious;
    const char* willDisplay;
    const char* hide;
};

// The order is the numbering: BannerOf(1) is the first entry. The array must live as long as the
// views do, because their handlers refer to its `viewLines`.
const std::array<BannerSlot, 2> banners{{
    {.view = &Ads_Manager::banner,
     .shape = &Ads_Manager::bannerSize,
     .position = &Ads_Manager::AdmobBannerPos,
     .id = &AdmobId::ADMOB_BANNER_AD_ID,
     .status = &Ads_Manager::smallBannerStatus,
     .loaded = &Ads_Manager::isSmallBannerLoaded,
     .showGate = &Ads_Manager::isAdmobBannerInitialized,
     .formatSwitch = &Remote::AdBanner,
     .offWhenAdaptive = false,
     .viewLines = {.loaded = "KQ >> Admob:smallBanner:Loaded.",
                   .noInventory = "KQ >> Admob:smallBanner:NoInventory :: ",
                   .displayed = "KQ >> Admob:smallBanner:Displayed",
                   .impression = "KQ >> Admob:smallBanner:Displayed recorded an impression",
                   .click = "KQ >> Admob:smallBanner : Click.",
                   .opening = "KQ >> Admob:smallBanner : Opening.",
                   .closed = "KQ >> Admob:smallBanner : Closed.",
                   .paid = "Banner ad received a paid event."},
     .loadRequest = "KQ >> Admob:smallBanner:LoadRequest",
     .noRequest = "KQ >> Admob:smallBanner: No Request Generated",
     .destroyed = "KQ >> Admob:smallBanner : Destroyed",
     .showCall = "KQ >> Admob:smallBanner:ShowCall",
     .noAdLoaded = "KQ >> Admob:smallBanner: No Ad Loaded",
     .hidePrevious = "KQ >> Admob:smallBanner:Hide Previous",
     .willDisplay = "KQ >> Admob:smallBanner:WillDisplay",
     .hide = "KQ >> Admob:smallBanner:Hide"},
    {.view = &Ads_Manager::banner2,
     .shape = &Ads_Manager::banner2Size,
     .position = &Ads_Manager::AdmobBanner2Pos,
     .id = &AdmobId::ADMOB_BANNER_AD_ID_2,
     .status = &Ads_Manager::smallBanner2Status,
     .loaded = &Ads_Manager::isSmallBanner2Loaded,
     .showGate = &Ads_Manager::isAdmobBanner2Initialized,
     .formatSwitch = &Remote::AdBanner2,
     .offWhenAdaptive = true,
     .viewLines = {.loaded = "KQ >> Admob:smallBanner2:Loaded.",
                   .noInventory = "KQ >> Admob:smallBanner2:NoInventory :: ",
                   .displayed = "KQ >> Admob:smallBanner2:Displayed",
                   .impression = "KQ >> Admob:smallBanner2:Displayed recorded an impression",
                   .click = "KQ >> Admob:smallBanner2 : Click.",
                   .opening = "KQ >> Admob:smallBanner2 : Opening.",
                   .closed = "KQ >> Admob:smallBanner2 : Closed.",
                   .paid = "Banner2 ad received a paid event."},
     .loadRequest = "KQ >> Admob:smallBanner2:LoadRequest",
     .noRequest = "KQ >> Admob:smallBanner2: No Request Generated",
     .destroyed = "KQ >> Admob:smallBanner2 : Destroyed",
     .showCall = "KQ >> Admob:smallBanner2:ShowCall",
     .noAdLoaded = "KQ >> Admob:smallBanner2: No Ad Loaded",
     .hidePrevious = "KQ >> Admob:smallBanner2:Hide Previous",
     .willDisplay = "KQ >> Admob:smallBanner2:WillDisplay",
     .hide = "KQ >> Admob:smallBanner2:Hide"},
}};

// Handlers refer to this object as they do to the array above, so it needs the same lifetime.
constexpr ViewLines mediumBannerLines{.loaded = "KQ >> Admob:mediumBanner:Loaded.",
                                      .noInventory = "KQ >> Admob:mediumBanner:NoInventory :: ",
                                      .displayed = "KQ >> Admob:mediumBanner:Displayed",
                                      .impression = "KQ >> Admob:mediumBanner:Displayed recorded an impression",
                                      .click = "KQ >> Admob:mediumBanner : Click.",
                                      .opening = "KQ >> Admob:mediumBanner : Opening.",
                                      .closed = "KQ >> Admob:mediumBanner : Closed.",
                                      .paid = "mediumBanner received a paid event."};

// Numbers start at 1. `at` throws std::out_of_range for anything other than 1 or 2; 0 turns into a
// huge index and is refused as well.
const BannerSlot& BannerOf(int number) { return banners.at(number - 1); }

/// The handlers of a banner view or the medium rectangle, which keep its load state.
services::AdEvents ViewEvents(const ViewLines& lines, Static<AdLoadingStatus>& status, Static<bool>& loaded) {
    // Every capture below is a reference to the object behind a parameter, namely static state or
    // lines at namespace scope, so the handlers need no manager and may run after this function
    // has returned.
    services::AdEvents events;
    events.loaded = [&lines, &status, &loaded] {
        Log::Error("{}", lines.loaded);
        status = AdLoadingStatus::Loaded;
        // This flag is what keeps the load methods from asking again; the status counts there only
        // while it is Loading.
        loaded = true;
    };
    events.failedToLoad = [&lines, &status, &loaded](const std::string& error) {
        Log::Error("{}{}", lines.noInventory, error);
        // Leaving Loading lets a later call ask again; nothing retries by itself here.
        status = AdLoadingStatus::NoInventory;
        loaded = false;
    };
    events.impression = [&lines] {
        Log::Error("{}", lines.displayed);
        Log::Error("{}", lines.impression);
    };
    events.clicked = [&lines] { Log::Error("{}", lines.click); };
    events.opened = [&lines] { Log::Error("{}", lines.opening); };
    events.closed = [&lines] { Log::Error("{}", lines.closed); };
    events.paid = [&lines](const services::AdRevenue& paid) { LogAdmobPaid(lines.paid, paid); };
    return events;
}

}  // namespace

bool Ads_Manager::IsAdmobBannerOn(int number) const {
    const BannerSlot& slot = BannerOf(number);
    // With the adaptive switch on, banner 1 still follows its own switch, while banner 2 is off
    // whatever its switch says.
    return Is(slot.formatSwitch) && !(slot.offWhenAdaptive && Is(&Remote::AdBannerAdaptive));
}

void Ads_Manager::LoadAdmobSmallBanner(int number) {
    const BannerSlot& slot = BannerOf(number);
    // A request under way or already answered with an ad is not repeated. These refusals are
    // logged; the ones below are silent and leave the status as it was, so a later call can still
    // load.
    if (!isAdmobInitialized || *slot.loaded || *slot.status == AdLoadingStatus::Loading || adsStatus != AdType::Ads) {
        Log::Error("{}", slot.noRequest);
        return;
    }
    if (!Online() || !IsAdmobBannerOn(number)) return;
    Log::Error("{}", slot.loadRequest);
    *slot.status = AdLoadingStatus::Loading;
    // The status is already Loading at this point, so what a handler reports is written after it
    // and not overwritten.
    LoadAdmobBannerAd(number, ADMOB_ID.*slot.id);
}

void Ads_Manager::LoadAdmobBannerAd(int number, const std::string& id) {
    const BannerSlot& slot = BannerOf(number);
    Log::Error("{}", slot.destroyed);
    // The old view goes first, since its handle is about to be overwritten and the manager could
    // no longer destroy it afterwards.
    First().Destroy(this->*slot.view);
    // Position, shape and `showOnLoad` are taken from the manager now; ShowAdmobBanner later
    // renews the position but not the shape.
    this->*slot.view = First().Load({.format = services::AdFormat::Banner,
                                     .unitId = id,
                                     .position = this->*slot.position,
                                     .shape = this->*slot.shape,
                                     .showOnLoad = isShowBanner},
                                    ViewEvents(slot.viewLines, *slot.status, *slot.loaded));
}

void Ads_Manager::ShowAdmobBanner(int number) {
    const BannerSlot& slot = BannerOf(number);
    // The slot's own initialised flag is needed for showing; LoadAdmobSmallBanner does not ask for
    // it.
    if (!(this->*slot.showGate) || !isAdmobInitialized || adsStatus != AdType::Ads || !Online() ||
        !IsAdmobBannerOn(number)) {
        return;
    }
    Log::Error("{}", slot.showCall);
    const services::AdHandle view = this->*slot.view;
    // The test is on the handle, not on the loaded flag: a view whose ad is still on its way goes
    // on to Show. Without a view this call starts a load at most, and `showOnLoad` decides whether
    // the banner then appears.
    if (!view) {
        Log::Error("{}", slot.noAdLoaded);
        LoadAdmobSmallBanner(number);
        return;
    }
    Log::Error("{}", slot.hidePrevious);
    First().Hide(view);
    Log::Error("{}", slot.willDisplay);
    First().Show(view);
    // Applies the current position, which may have changed since the view was loaded.
    First().Move(view, this->*slot.position);
}

void Ads_Manager::HideAdmobSmallBanner(int number) {
    const BannerSlot& slot = BannerOf(number);
    if (!(this->*slot.view)) return;
    Log::Error("{}", slot.hide);
    First().Hide(this->*slot.view);
}

void Ads_Manager::DestroyAdmobBanners() {
    for (const BannerSlot& slot : banners) {
        First().Destroy(this->*slot.view);
        // A zero handle makes the next show ask for a load, and the two resets below are what let
        // that load through: with the loaded flag still true it would be refused.
        this->*slot.view = 0;
        Log::Error("{}", slot.destroyed);
        *slot.status = AdLoadingStatus::NotLoaded;
        *slot.loaded = false;
    }
}

void Ads_Manager::LoadAdmobMediumBanner() {
    // Much the same conditions as for a small banner, but every refusal is silent.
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
    // No shape or `showOnLoad` is given, so both keep their defaults.
    mediumbanner =
        First().Load({.format = services::AdFormat::MediumRectangle, .unitId = id, .position = _AdmobMediumBannerPos},
                     ViewEvents(mediumBannerLines, mediumBannerStatus, isMediumBannerLoaded));
}

void Ads_Manager::ShowAdmobMediumBanner() {
    // There is no flag of its own: the rectangle waits for the first banner's initialised flag.
    if (!isAdmobBannerInitialized || !isAdmobInitialized || adsStatus != AdType::Ads) return;
    // A std::exception thrown by the calls below ends as a log line, so it does not reach the code
    // that asked for the rectangle.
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
    // Hiding changes neither the handle nor the load state, so ShowAdmobMediumBanner can bring the
    // same ad back.
    if (!mediumbanner) return;
    Log::Error("KQ >> Admob:mediumbanner:Hide");
    First().Hide(mediumbanner);
}

}  // namespace kestrun::game
