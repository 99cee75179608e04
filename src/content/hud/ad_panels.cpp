#include "content/hud/ad_panels.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/ads/ad_components.h"
#include "game/ads/ad_scheduling.h"
#include "game/ads/remote_configuration.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/coins_manager.h"
#include "game/core/gameplay_controller.h"
#include "services/house_widgets.h"

namespace kestrun::content::hud {
namespace {

namespace widgets = services::widgets;

constexpr const char* cityScene = "ZGameplay";
constexpr int noticeLayer = 1050;  ///< canvas order: above full-screen ads, below the consent form
constexpr int panelsLayer = 50;    ///< canvas order: above the game's own interface

Object& Hidden(Object& object) {
    object.Hide();
    return object;
}

/// On the left: the balance and a button that earns coins for a watched ad.
void AddCoinOffer(Object& root) {
    game::Coins_Manager& coins = root.Add<game::Coins_Manager>();
    coins.isGameplay = bool(game::GameplayController::Instance);
    root.Add<game::GameplayRewardedHandler>().coinsManager = coins;
    Object& offer = widgets::Box(root, "CoinOffer", {0, 0.5f}, {250, 0}, {440, 330}, widgets::panelColor);
    Object& balance = widgets::Box(offer, "Balance", {0.5f, 1}, {0, -60}, {400, 90}, {0, 0, 0, 0});
    coins.coin = widgets::Label(balance, "Coins", "");
    Object& pitch = widgets::Box(offer, "Pitch", {0.5f, 0.5f}, {0, 10}, {420, 70}, {0, 0, 0, 0});
    widgets::Label(pitch, "Text", "Watch an ad: +500 coins", 32);
    widgets::Button(offer, "WatchAd", "Watch ad", {0.5f, 0}, {0, 80}, 400)
        .onClick.Add(coins, &game::Coins_Manager::watchad);
}

/// In the middle: a big banner spot, an offer to watch an ad, and a close button after a countdown.
void AddAdOffer(Object& root, bool offersOn) {
    Object& panel = Hidden(widgets::Box(root, "AdOffer", {0.5f, 0.5f}, {}, {880, 760}, widgets::panelColor));
    game::InterstitialAdsScheduler& scheduler = root.Add<game::InterstitialAdsScheduler>();
    scheduler.adOfferPanel = panel;
    scheduler.SetEnabled(offersOn);
    Object& title = widgets::Box(panel, "Title", {0.5f, 1}, {0, -45}, {800, 70}, {0, 0, 0, 0});
    widgets::Label(title, "Text", "A short break? Watch an ad.", 40);
    Object& spot = Hidden(widgets::Box(panel, "BigBanner", {0.5f, 0.5f}, {}, {620, 510}, widgets::quietColor));
    spot.Add<game::ShowMediumRectangle>();
    game::TazelBigBanner& big = panel.Add<game::TazelBigBanner>();
    big.bigBannerObj = spot;
    Object& counter = widgets::Box(panel, "Countdown", {1, 0}, {-130, 65}, {110, 110}, widgets::quietColor);
    big.countText = widgets::Label(counter, "Text", "5");
    ui::Button& close = widgets::Button(panel, "Close", "Close", {1, 0}, {-130, 65}, 220, widgets::quietColor);
    big.closeButton = Hidden(close.Self());
    close.onClick.Add(scheduler, &game::InterstitialAdsScheduler::OnClick_CloseRewardedPanel);
    close.onClick.Add(panel, [&panel] { panel.Hide(); });
    widgets::Button(panel, "Next", "Watch", {0.5f, 0}, {0, 65}, 360)
        .onClick.Add(scheduler, &game::InterstitialAdsScheduler::OnClick_ShowAd);
}

/// Bottom middle: says that an ad is coming, and plays it when tapped.
void AddPreAdPanel(Object& root, bool offersOn) {
    Object& holder = root.AddChild("PreAd");
    game::ShowInterAs& preAd = holder.Add<game::ShowInterAs>();
    preAd.SetEnabled(offersOn);
    Object& panel = Hidden(widgets::Box(root, "PreAdPanel", {0.5f, 0}, {0, 240}, {900, 300}, widgets::panelColor));
    preAd.adpanel = panel;
    Object& text = widgets::Box(panel, "Pitch", {0.5f, 1}, {0, -70}, {860, 100}, {0, 0, 0, 0});
    widgets::Label(text, "Text", "An ad comes next", 40);
    widgets::Button(panel, "Next", "Play ad", {0.5f, 0}, {0, 80}, 400).onClick.Add(preAd, &game::ShowInterAs::Showads);
}

void BuildAdPanels(Object& root) {
    root.Add<ui::Canvas>().order = panelsLayer;
    root.Add<game::BannerAdz>();
    const Ref<game::RemoteConfigurationSetting>& remote = game::RemoteConfigurationSetting::instance;
    const bool offersOn = remote && remote->AdInter;
    AddCoinOffer(root);
    AddAdOffer(root, offersOn);
    AddPreAdPanel(root, offersOn);
}

}  // namespace

Object& AddNoAdNotice(Object& parent) {
    Object& layer = parent.AddChild("AdNotices");
    layer.Add<ui::Canvas>().order = noticeLayer;
    Object& notice =
        Hidden(widgets::Box(layer, "NoAdLoaded", {0.5f, 0.5f}, {0, -300}, {900, 130}, widgets::panelColor));
    widgets::Label(notice, "Text", "No ad is ready right now. Try again soon.");
    return notice;
}

void RegisterAdPanels() { Templates::Add(inGameAdPanels, BuildAdPanels); }

void PlaceAdPanelsInCity(Object& owner) {
    Scenes::OnLoaded().Add(owner, [](std::string_view scene) {
        if (scene == cityScene) Instantiate(Templates::Find(inGameAdPanels));
    });
}

}  // namespace kestrun::content::hud
