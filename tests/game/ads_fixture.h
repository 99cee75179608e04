/// An engine with the ad manager and the remote configuration on one object, on an online phone.
#pragma once

#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/ads/remote_configuration.h"
#include "services/services.h"
#include "support/engine_test.h"

namespace kestrun::game {

class AdsTest : public EngineTest {
protected:
    class Phone final : public DeviceServices {
    public:
        bool online = true;
        int memory = 3072;  ///< MB
        bool IsOnline() const override { return online; }
        int MemoryMegabytes() const override { return memory; }
        int ProcessorCount() const override { return 1; }
        void SetScreenSleep(bool) override {}
        void OpenAcceptedLink(const std::string&) override {}
    };

    /// Counts the grants that reach it.
    class Granter : public Component {
    public:
        int grants = 0;
        void Grant() { ++grants; }
    };

    AdsTest() { Device::Use(phone); }
    // The engine goes before the phone it uses.
    ~AdsTest() override { engine.reset(); }

    /// The manager and its remote configuration, with these remote values; started and fetched.
    Ads_Manager& StartAds(const std::vector<std::pair<std::string, std::string>>& remote = {}) {
        for (const auto& [key, value] : remote) services::Services::Get().remoteConfig.Preset(key, value);
        Object& holder = NewObject("AdsManager");
        Object& notice = holder.AddChild("NoAdLoaded");
        notice.Hide();
        Ads_Manager& manager = holder.Add<Ads_Manager>();
        manager.NoAdLoaded = notice;
        manager.MAX_ID.LovinRewarded = "rewarded";
        RemoteConfigurationSetting& settings = holder.Add<RemoteConfigurationSetting>();
        settings.adsManager = manager;
        manager.remoteSetting = settings;
        AdvanceUntil([] { return services::Services::Get().IsSettled(); }, 5);
        Advance(1);  // the first loads
        return manager;
    }

    /// Watches the ad that is up for that long, then closes it.
    void WatchAndClose(float seconds) {
        Advance(seconds);
        const Ref<Object> close = Scenes::Find("CloseAd");
        ASSERT_TRUE(close) << "no full-screen ad is up";
        close->Get<ui::Button>()->Click();
        Frames(3);
    }

    Phone phone;
};

}  // namespace kestrun::game
