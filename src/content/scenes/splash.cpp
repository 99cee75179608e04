#include "content/scenes/splash.h"

#include "content/hud/ad_panels.h"
#include "content/scenes/ad_settings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/consent_splash.h"
#include "game/ads/remote_configuration.h"
#include "game/ads/watchdog_start.h"
#include "services/house_widgets.h"

namespace kestrun::content::scenes {
namespace {

namespace widgets = services::widgets;

constexpr Color skyTop = Color::Hex(0x16324F);

/// Lasts for the whole run: the second copy that a later splash makes destroys itself.
void AddAdManager(Object& root) {
    Object& holder = root.AddChild("AdsManager");
    game::Ads_Manager& manager = holder.Add<game::Ads_Manager>();
    manager.MAX_ID = ads::SecondNetworkUnits();
    manager.ADMOB_ID = ads::FirstNetworkUnits();
    manager.isShowBanner = true;
    manager.isDoubleBannerBanner = true;
    manager._BannerPosition = services::AdPosition::TopCenter;
    manager._BannerPosition2 = services::AdPosition::BottomCenter;
    manager._MRecPosition = services::AdPosition::Centered;
    manager._AdmobBannerPos = game::BannerPos::Top;
    manager._AdmobBanner2Pos = game::BannerPos::Bottom;
    manager._AdmobMediumBannerPos = services::AdPosition::Centered;
    manager.NoAdLoaded = hud::AddNoAdNotice(holder);

    game::RemoteConfigurationSetting& remote = holder.Add<game::RemoteConfigurationSetting>();
    remote.adsManager = manager;
    remote.moreGames = remote.privacyPolicy = ads::storePage;
    manager.remoteSetting = remote;

    holder.Add<game::PreemptANRs>();
    holder.Add<game::PlayerPrefManager>();
    hud::PlaceAdPanelsInCity(holder);
}

void AddTitle(Object& root) {
    Object& screen = root.AddChild("SplashScreen");
    screen.Add<ui::Canvas>();
    Object& back = widgets::Cover(screen, "Sky", skyTop);
    Object& title = widgets::Box(back, "Title", {0.5f, 0.5f}, {0, 160}, {1400, 260}, {0, 0, 0, 0});
    widgets::Label(title, "Text", "KESTRUN", 200).style.bold = true;
    Object& line = widgets::Box(back, "Subtitle", {0.5f, 0.5f}, {0, -10}, {1400, 80}, {0, 0, 0, 0});
    widgets::Label(line, "Text", "The city is yours to guard", 48).color = widgets::accentColor;

    game::AdsConsentFirstController& splash = screen.Add<game::AdsConsentFirstController>();
    splash.PrivacyLink = ads::privacyPage;
    splash.moreGamesLink = ads::storePage;
    widgets::Button(back, "Next", "Play", {0.5f, 0}, {0, 260}, 420)
        .onClick.Add(splash, &game::AdsConsentFirstController::Okbutton);
    widgets::Button(back, "Privacy", "Privacy", {0, 0}, {220, 100}, 320, widgets::quietColor)
        .onClick.Add(splash, &game::AdsConsentFirstController::PrivacyOpen);
    widgets::Button(back, "MoreGames", "More games", {1, 0}, {-220, 100}, 320, widgets::quietColor)
        .onClick.Add(splash, &game::AdsConsentFirstController::MoreGamesOpen);

    screen.Add<game::GDPRS>().testDeviceHashedId = ads::testDeviceHashedId;
}

void BuildSplash(Object& root) {
    AddAdManager(root);
    AddTitle(root);
}

}  // namespace

void RegisterSplash() {
    Scenes::Add(splashScene, BuildSplash);
    hud::RegisterAdPanels();
}

}  // namespace kestrun::content::scenes
