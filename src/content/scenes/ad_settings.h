/// The settings of the ad layer: unit ids, the SDK key, the store links and the consent test device. The house
/// networks accept any id; these name each unit for the log.
#pragma once

#include "game/ads/ads_manager.h"

namespace kestrun::content::ads {

inline constexpr const char* storePage = "https://play.google.com/store/apps/dev?id=kestrun";
inline constexpr const char* privacyPage = "https://kestrun.example/privacy";
inline constexpr const char* testDeviceHashedId = "C5E82D06F3B9471ACE58D2B6074F1E3C";

inline game::AdmobId FirstNetworkUnits() {
    return {.ADMOB_APP_ID = "kestrun-first-app",
            .ADMOB_BANNER_AD_ID = "kestrun-first-banner",
            .ADMOB_BANNER_AD_ID_2 = "kestrun-first-banner-2",
            .ADMOB_MEDIUM_BANNER_AD_ID = "kestrun-first-rectangle",
            .ADMOB_INTERTITIAL_AD_ID = "kestrun-first-interstitial",
            .ADMOB_REWARDED_AD_ID = "kestrun-first-rewarded",
            .ADMOB_AppOpen_AD_ID = "kestrun-first-app-open",
            .ADMOB_AppOpen_AD_ID_2 = "kestrun-first-app-open-2",
            .ADMOB_AppOpen_AD_ID_3 = "kestrun-first-app-open-3"};
}

inline game::MaxId SecondNetworkUnits() {
    return {.SdkKey = "kestrun-second-sdk-key",
            .LovinBanner = "kestrun-second-banner",
            .LovinBanner2 = "kestrun-second-banner-2",
            .LovinMRec = "kestrun-second-rectangle",
            .LovinInterstitial = "kestrun-second-interstitial",
            .LovinRewarded = "kestrun-second-rewarded",
            .LovinAppOpen = "kestrun-second-app-open"};
}

}  // namespace kestrun::content::ads
