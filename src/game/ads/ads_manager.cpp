/*
 * Brings up the single ad manager and both networks, and holds helpers the format sources share.
 * Created settles which instance stays, turns ads on or off by system memory, and converts the
 * authored banner sizes and positions. InitializeMaxlovin then passes on the consent answer and
 * starts both networks, and each reports back through its own callback. OnMaxInitialized loads the
 * second network's formats, while InitializeAdmob waits for a ready main adapter before loading
 * the first's. The isAdmob format flags are read in those callbacks, so they must be set before
 * the networks start.
 */
#include "game/ads/ads_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "game/ads/ads_internal.h"
#include "game/ads/remote_configuration.h"
#include "services/services.h"

namespace kestrun::game {
namespace {

services::BannerShape ShapeOf(BannerSize size) {
    switch (size) {
        case BannerSize::Small: return services::BannerShape::Standard;
        case BannerSize::Smart: return services::BannerShape::Smart;
        case BannerSize::LeaderBoard: return services::BannerShape::Leaderboard;
        case BannerSize::Adaptive: return services::BannerShape::FullWidth;
    }
    return services::BannerShape::Standard;
}

}  // namespace

std::optional<services::AdPosition> AdmobPosition(int p) {
    using services::AdPosition;
    // The order must follow the BannerPos values, which are used as indexes: BannerPos::Bottom is
    // 3 and lands on BottomCenter.
    constexpr std::array positions{AdPosition::TopCenter,    AdPosition::TopLeft,    AdPosition::TopRight,
                                   AdPosition::BottomCenter, AdPosition::BottomLeft, AdPosition::BottomRight};
    if (p < 0 || p >= int(positions.size())) return std::nullopt;
    return positions[p];
}

void Ads_Manager::Created() {
    Device::SetScreenSleep(false);
    // The first manager is kept across scene loads, so one created after it is a copy and destroys
    // its own object. The rest of the method still runs on the copy, which is why the static
    // adsStatus is written only when isCopy is false.
    const bool isCopy = instance && instance.Get() != this;
    if (isCopy) {
        Self().Destroy();
    } else {
        instance = *this;
        Scenes::KeepAcrossLoads(Self().Root());
        // Carries later consent answers to the second network; InitializeMaxlovin passes on the
        // one known at start.
        services::Services::Get().consent.onAnswered.Add(*this, &Ads_Manager::TellSecondNetworkConsent);
    }
    // The limit itself does not pass: 1024 gives NoAds, 1025 gives Ads.
    if (Device::MemoryMegabytes() > memoryGateMegabytes) {
        Log::Error("KQ >> System Memory is greater than 1024, Showing Ads");
        if (!isCopy) adsStatus = AdType::Ads;
    } else {
        Log::Error("KQ >> System Memory is less than or equal to 1024, Not Showing Ads");
        if (!isCopy) adsStatus = AdType::NoAds;
    }
    bannerSize = ShapeOf(_AdmobBannerSize);
    banner2Size = ShapeOf(_AdmobBanner2Size);
    if (auto position = AdmobPosition(int(_AdmobBannerPos))) AdmobBannerPos = *position;
    if (auto position = AdmobPosition(int(_AdmobBanner2Pos))) AdmobBanner2Pos = *position;
}

void Ads_Manager::Started() {
    // A copy must not reset the static flags, which belong to the surviving manager.
    if (instance.Get() != this) return;
    OppenApp_Not_Shown = false;
    interReward = false;
}

void Ads_Manager::Disabled() {
    if (instance.Get() != this) return;
    DestroyAdmobBanners();
}

bool Ads_Manager::Online() const { return Device::IsOnline(); }

bool Ads_Manager::Is(bool RemoteConfigurationSetting::*remoteSwitch) const {
    return remoteSetting && (*remoteSetting).*remoteSwitch;
}

services::AdNetwork& Ads_Manager::First() const { return services::Services::Get().firstNetwork; }
services::AdNetwork& Ads_Manager::Second() const { return services::Services::Get().secondNetwork; }

float Ads_Manager::RetryDelay(int attempts) { return std::pow(2.f, float(std::min(longestRetryPower, attempts))); }

void Ads_Manager::InitializeMaxlovin() {
    // Consent goes first, so the second network has the answer before it initializes.
    TellSecondNetworkConsent(services::Services::Get().consent.AdsConsentGiven());
    Log::Error("Initial Max AppLovin");
    Second().Initialize(MAX_ID.SdkKey, WhileAlive(*this, [](Ads_Manager& self, auto&&) { self.OnMaxInitialized(); }));
    First().Initialize(ADMOB_ID.ADMOB_APP_ID, WhileAlive(*this, [](Ads_Manager& self, const auto& adapters) {
                           self.InitializeAdmob(adapters);
                       }));
}

void Ads_Manager::TellSecondNetworkConsent(bool given) { Second().SetConsent(given); }

void Ads_Manager::OnMaxInitialized() {
    Log::Error("InitSuccess");
    if (!Online()) return;
    // Must be set before the loads below, since LoadMaxInterstitial returns while it is false. If
    // the device is offline at this callback it stays false and no format is loaded.
    isMaxSetUp = true;
    if (!isAdmobBanner) InitializeMaxBanners();
    if (!isAdmobAppOpen) InitializeMaxAppOpen();
    if (!isAdmobMedium) InitializeMaxMRec();
    // Loaded whatever isAdmobInter says, because the second network also serves menu slots and
    // stands in when the first has no ad ready.
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void Ads_Manager::InitializeAdmob(const std::vector<services::AdapterStatus>& adapters) {
    Log::Error("KQ >> Admob:Initialized");
    for (const services::AdapterStatus& adapter : adapters) {
        if (!adapter.ready) {
            Log::Error("KQ >> Adapter: {} not ready.Name={}", adapter.description, adapter.name);
            continue;
        }
        Log::Error("KQ >> Adapter: {} is initialized.", adapter.name);
        MediationAdapterConsent(adapter);
    }
}

void Ads_Manager::MediationAdapterConsent(const services::AdapterStatus& adapter) {
    // Only the main adapter, found by part of its name, opens the first network. Until it is
    // reported ready, isAdmobInitialized stays false and ShowAdmob returns at once.
    if (adapter.name.find(First().MainAdapterName()) == std::string::npos) return;
    Log::Error("KQ >> Admob consent is send");
    isAdmobInitialized = isAdmobBannerInitialized = isAdmobBanner2Initialized = true;
    Log::Error("......Load calls");
    if (isAdmobBanner) {
        LoadAdmobSmallBanner(1);
        if (isDoubleBannerBanner) LoadAdmobSmallBanner(2);
    }
    if (isAdmobAppOpen) {
        LoadAdmobAppOpen(1);
        if (Is(&RemoteConfigurationSetting::AdAppopen2)) LoadAdmobAppOpen(2);
    }
    if (isAdmobMedium) LoadAdmobMediumBanner();
    if (isAdmobInter) LoadAdmobInterstitial();
    if (isAdmobRewarded) LoadAdmobRewardedVideo();
}

void Ads_Manager::EnableNoAdLoaded() {
    if (!NoAdLoaded) return;
    // Hiding first cancels the pending hide, so a repeated notice gets its full time: shown at 0 s
    // and again at 0.6 s, it goes at 1.6 s, not at 1 s.
    if (NoAdLoaded->IsActive()) DisanleNoAd();
    NoAdLoaded->Show();
    CallAfter(noticeSeconds, &Ads_Manager::DisanleNoAd);
}

void Ads_Manager::DisanleNoAd() {
    if (NoAdLoaded) NoAdLoaded->Hide();
    CancelCalls(&Ads_Manager::DisanleNoAd);
}

void LogAdmobPaid(std::string_view label, const services::AdRevenue& paid) {
    Log::Error("{} (currency: {}, value: {}", label, paid.currency, paid.micros);
}

}  // namespace kestrun::game
