/*
 * Turns the fetched remote values into the fields that the ad code reads. Started publishes the
 * instance, initialises the services, subscribes and starts the fetch; the completion handler then
 * walks a table of key and member-pointer pairs, reads the links and the interval, and finally
 * sets up the ad manager. Until that handler runs, the fields hold their constructed or authored
 * values. A new switch needs a field in the header and a row in the table, with the array size
 * raised to match.
 */
#include "game/ads/remote_configuration.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "game/ads/ads_manager.h"
#include "services/services.h"

namespace kestrun::game {
namespace {

using Switch = bool RemoteConfigurationSetting::*;
using Self = RemoteConfigurationSetting;

/// In the order the fetch reads them.
constexpr std::array<std::pair<const char*, Switch>, 41> switches{{
    {"AdmobBanner", &Self::AdmobBanner},
    {"AdmobMediumBanner", &Self::AdmobMediumBanner},
    {"AdmobIntertital", &Self::AdmobIntertital},
    {"AdmobRewarded", &Self::AdmobRewarded},
    {"AdmobAppOpen", &Self::AdmobAppOpen},
    {"AdBanner", &Self::AdBanner},
    {"AdBannerAdaptive", &Self::AdBannerAdaptive},
    {"AdBanner2", &Self::AdBanner2},
    {"AdMrec", &Self::AdMrec},
    {"AdInter", &Self::AdInter},
    {"AdAppopen", &Self::AdAppopen},
    {"FirstAppOpen", &Self::FirstAppOpen},
    {"InGameAppOpen", &Self::InGameAppOpen},
    {"AdAppopen2", &Self::AdAppopen2},
    {"FirstAppOpen2", &Self::FirstAppOpen2},
    {"InGameAppOpen2", &Self::InGameAppOpen2},
    {"InGameAppOpen3", &Self::InGameAppOpen3},
    {"FirstAppOpen3", &Self::FirstAppOpen3},
    {"AdAppopen3", &Self::AdAppopen3},
    {"InterMaxCloseAppOpen", &Self::InterMaxCloseAppOpen},
    {"InterAdmobCloseAppOpen", &Self::InterAdmobCloseAppOpen},
    {"IsShowFirstIntertital", &Self::IsShowFirstIntertital},
    {"AdmobIntertitalFirst", &Self::AdmobIntertitalFirst},
    {"IsShowSecondIntertital", &Self::IsShowSecondIntertital},
    {"AdmobIntertitalSecond", &Self::AdmobIntertitalSecond},
    {"IsShowThirdIntertital", &Self::IsShowThirdIntertital},
    {"AdmobIntertitalThird", &Self::AdmobIntertitalThird},
    {"IsShowFourthIntertital", &Self::IsShowFourthIntertital},
    {"AdmobIntertitalFourth", &Self::AdmobIntertitalFourth},
    {"IsShowFifthIntertital", &Self::IsShowFifthIntertital},
    {"AdmobIntertitalFifth", &Self::AdmobIntertitalFifth},
    {"IsShowSixthIntertital", &Self::IsShowSixthIntertital},
    {"AdmobIntertitalSixth", &Self::AdmobIntertitalSixth},
    {"AdmobTimerInterstitial", &Self::AdmobTimerInterstitial},
    {"Force_update", &Self::Force_update},
    {"ShowPrice", &Self::ShowPrice},
    {"InterMaxMissAdmob", &Self::InterMaxMissAdmob},
    {"InterAdmobMissMax", &Self::InterAdmobMissMax},
    {"RewardedMaxMissAdmob", &Self::RewardedMaxMissAdmob},
    {"RewardedAdmobMissMax", &Self::RewardedAdmobMissMax},
    {"FirstMaxAdBeforeGP", &Self::FirstMaxAdBeforeGP},
}};

}  // namespace

void RemoteConfigurationSetting::Started() {
    instance = *this;
    services::RemoteConfigService& remote = services::Services::Get().remoteConfig;
    const Ref<RemoteConfigurationSetting> self = *this;
    // An initialisation error is logged and the fetch goes ahead all the same. The answer can
    // arrive after the component is gone, so the captured Ref is tested before use.
    remote.InitializeServices([self, &remote](std::optional<std::string> error) {
        if (error) {
            Log::Error("Services initialisation failed: {}", *error);
        } else {
            Log::Error("Services initialised");
        }
        if (!self) return;
        // Subscribed before Fetch, so a completion that comes at once still finds its handler.
        remote.onFetchCompleted.Add(*self, &RemoteConfigurationSetting::OnRemoteConfigFetched);
        remote.Fetch();
    });
}

void RemoteConfigurationSetting::OnRemoteConfigFetched(services::ConfigOrigin origin) {
    // The origin only picks the log line: remote, cached and default results are applied the same
    // way below.
    switch (origin) {
        case services::ConfigOrigin::Remote: Log::Error("Using remote configuration values."); break;
        case services::ConfigOrigin::Cache: Log::Error("Using cached configuration values."); break;
        case services::ConfigOrigin::Defaults: Log::Error("Using default configuration values."); break;
    }
    const services::RemoteConfigService& remote = services::Services::Get().remoteConfig;
    // A key without a value yields false and overwrites the field: with no AdMrec value, a field
    // that was true becomes false. A table row left empty would hold null pointers here, so the
    // array size must equal the number of rows.
    for (const auto& [key, field] : switches) this->*field = remote.GetBool(key, false);
    moreGames = remote.GetString("moreGames", "");
    privacyPolicy = remote.GetString("privacyPolicy", "");
    // With no value for this key the interval becomes 0, not the constructed 60.
    InGameRewardInterval = remote.GetFloat("InGameRewardInterval", 0);

    if (adsManager) {
        adsManager->isAdmobBanner = AdmobBanner;
        adsManager->isAdmobMedium = AdmobMediumBanner;
        adsManager->isAdmobInter = AdmobIntertital;
        adsManager->isAdmobRewarded = AdmobRewarded;
        adsManager->isAdmobAppOpen = AdmobAppOpen;
        // Comes last, so that the network start-up sees the five choices just copied.
        adsManager->InitializeMaxlovin();
    }
    Log::Error("Fetched value for 'someKey': {}", remote.GetString("someKey", "defaultValue"));
}

}  // namespace kestrun::game
