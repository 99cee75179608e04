/// The outside services that the game talks to, one of each for a running engine, all on their local providers:
/// the two ad networks, consent, remote configuration, analytics, attribution and the watchdog.
#pragma once

#include "engine/core/system.h"
#include "services/analytics.h"
#include "services/house_ad_network.h"
#include "services/local_consent.h"
#include "services/local_remote_config.h"
#include "services/watchdog.h"

namespace kestrun::services {

class Services final : public System {
public:
    /// The running engine's services, made on first use.
    static Services& Get();

    HouseAdNetwork firstNetwork{"AdMob", "GoogleMobileAds"};
    HouseAdNetwork secondNetwork{"AppLovin", "AppLovinSdk"};
    LocalConsent consent;
    LocalRemoteConfig remoteConfig;
    LoggedAnalytics analytics;
    LoggedAttribution attribution;
    ThreadWatchdog watchdog;

    /// Whether everything asked of the services so far has been answered. A shown form waits for the player.
    bool IsSettled() const;

    void Run(Phase phase) override;
};

}  // namespace kestrun::services
