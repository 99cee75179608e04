/// The game's remote configuration, fetched once a run: which network serves each ad format, which formats and
/// app-open moments are on, the menu interstitial slots, the fallbacks between networks, two links and the in-game
/// ad interval. When the values are in, it hands the network choice to the ad manager and starts both networks.
#pragma once

#include <string>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "services/remote_config.h"

namespace kestrun::game {

class Ads_Manager;

class RemoteConfigurationSetting : public Component {
public:
    static constexpr float constructedInterval = 60;  // s between in-game ad offers until the fetch says

    static inline Static<Ref<RemoteConfigurationSetting>> instance;

    Ref<Ads_Manager> adsManager;

    // One switch for each remote key of the same name; every fetch overwrites them all.
    bool AdmobBanner = false, AdmobMediumBanner = false, AdmobIntertital = false, AdmobRewarded = false;
    bool AdmobAppOpen = false;
    bool AdBanner = false, AdBannerAdaptive = false, AdBanner2 = false, AdMrec = false, AdInter = false;
    bool AdAppopen = false, FirstAppOpen = false, InGameAppOpen = false;
    bool AdAppopen2 = false, FirstAppOpen2 = false, InGameAppOpen2 = false;
    bool InGameAppOpen3 = false, FirstAppOpen3 = false, AdAppopen3 = false;
    bool InterMaxCloseAppOpen = false, InterAdmobCloseAppOpen = false;
    bool IsShowFirstIntertital = false, AdmobIntertitalFirst = false;
    bool IsShowSecondIntertital = false, AdmobIntertitalSecond = false;
    bool IsShowThirdIntertital = false, AdmobIntertitalThird = false;
    bool IsShowFourthIntertital = false, AdmobIntertitalFourth = false;
    bool IsShowFifthIntertital = false, AdmobIntertitalFifth = false;
    bool IsShowSixthIntertital = false, AdmobIntertitalSixth = false;
    bool AdmobTimerInterstitial = false, Force_update = false, ShowPrice = false;
    bool InterMaxMissAdmob = false, InterAdmobMissMax = false;
    bool RewardedMaxMissAdmob = false, RewardedAdmobMissMax = false;
    bool FirstMaxAdBeforeGP = false;

    std::string moreGames, privacyPolicy;  ///< links; the content sets the maker's store page until the fetch
    float InGameRewardInterval = constructedInterval;  ///< s

    // Authored switches that no fetch touches.
    bool IsShowFirstSplashIntertital = false, AdmobIntertitalFirstSplash = false;
    bool IsShowSecSplashIntertital = false, AdmobIntertitalSecSplash = false;
    bool AdmobGenericIntertital = false;
    bool IsShowTimerIntertital = false, AdmobTimerIntertital = false;

    /// The fetch-completed handler.
    void OnRemoteConfigFetched(services::ConfigOrigin origin);

protected:
    void Started() override;
};

}  // namespace kestrun::game
