#include "content/hud/ad_panels.h"

#include <fmt/format.h>

#include "content/hud/hud_layout.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/ads/ad_components.h"
#include "game/ads/ad_scheduling.h"
#include "game/ads/remote_configuration.h"
#include "game/core/coins_manager.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::content::hud {
namespace {

constexpr const char* cityScene = "ZGameplay";
constexpr int noticeLayer = 1050;  ///< canvas order: above full-screen ads, below the consent form
constexpr int panelsLayer = 50;    ///< canvas order: above the game's own interface
// Sizes in reference pixels.
constexpr Vec2 coinOfferSize{720, 540};
constexpr float offerCoin = 96;
constexpr Vec2 bigBannerSize{620, 520};  // a little over the medium rectangle that shows in the middle of the screen
constexpr Vec2 offerButtonSize{380, 112};
// The ad offer stands between a banner at the top and one at the foot: its title over the rectangle, and its buttons
// at either side of it, level with its foot.
constexpr Vec2 adOfferButtonSize{300, offerButtonSize.y};
constexpr float adOfferTitleBand = style::padding + style::headingText * 1.4f + style::spacing / 2;
constexpr Vec2 adOfferSize{bigBannerSize.x + 2 * (style::spacing + adOfferButtonSize.x + style::padding),
                           adOfferTitleBand + bigBannerSize.y + style::padding};
/// How far the offer's middle stands over the rectangle's, which is the screen's.
constexpr float adOfferLift = (adOfferTitleBand - style::padding) / 2;

Object& Hidden(Object& object) {
    object.Hide();
    return object;
}

/// A line of words across the panel, inside its padding.
ui::Text& AddLine(Object& panel, std::string_view name, std::string_view text, float size, Color color = style::text) {
    ui::Text& line = AddLabel(panel, name, text, size, color);
    line.Rect().size.x = panel.Get<ui::RectTransform>()->size.x - 2 * style::padding;
    return line;
}

/// Over the game, until the player closes it: the balance and a button that earns coins for a watched ad. The
/// hub's coin reward screen, which the "+" by the coins shows.
void AddCoinOffer(Object& root) {
    const Ref<game::GameplayController>& hub = game::GameplayController::Instance;
    game::Coins_Manager& coins = root.Add<game::Coins_Manager>();
    coins.isGameplay = bool(hub);
    Object& panel = AddPopup(root, "CoinOffer", coinOfferSize, "Free coins");
    Object& offer = Hidden(*panel.Parent());
    if (hub) hub->CoinsRewardScreen = offer;
    // From the bottom up: the button, the pitch, the balance and a big coin.
    ui::Button& watch = AddButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward, offerButtonSize);
    Place(watch.Self(), {0.5f, 0}, {0, style::padding});
    watch.onClick.Add(coins, &game::Coins_Manager::watchad);
    const std::string pitch = fmt::format("Watch an ad: <color=#f6c445>+{}</color> coins", coins.rewardedCoins);
    ui::Text& words = AddLine(panel, "Pitch", pitch, style::bodyText, style::textDim);
    const float pitchAt = style::padding + offerButtonSize.y + style::spacing;
    Place(words.Self(), {0.5f, 0}, {0, pitchAt});
    ui::Text& balance = AddLine(panel, "Coins", "", style::headingText);
    balance.style.bold = true;
    const float balanceAt = pitchAt + words.Rect().size.y;
    Place(balance.Self(), {0.5f, 0}, {0, balanceAt});
    coins.coin = balance;
    Place(AddIcon(panel, "Coin", Icon::Coin, offerCoin, palette::coin).Self(), {0.5f, 0},
          {0, balanceAt + balance.Rect().size.y + style::spacing / 2});
    ui::Button& close = AddIconButton(panel, "Close", Icon::Close, "Escape");
    Place(close.Self(), {1, 1}, Vec2{-style::padding / 2, -style::padding / 2});
    close.onClick.Add(coins, [&coins] { coins.EnableDisableCoinsRewardScreen(false); });
}

/// Over the game in the middle: a big banner spot, an offer to watch an ad, and a close button after a countdown.
void AddAdOffer(Object& root, bool offersOn) {
    Object& panel = AddPopup(root, "AdOffer", adOfferSize, "A short break? Watch an ad.");
    Object& offer = Hidden(*panel.Parent());
    Place(panel, {0.5f, 0.5f}, {0, adOfferLift});
    game::InterstitialAdsScheduler& scheduler = root.Add<game::InterstitialAdsScheduler>();
    scheduler.adOfferPanel = offer;
    scheduler.SetEnabled(offersOn);
    Object& spot = Hidden(AddPanel(panel, "BigBanner", bigBannerSize));
    Place(spot, {0.5f, 0.5f}, {0, -adOfferLift});
    spot.Add<game::ShowMediumRectangle>();
    game::TazelBigBanner& big = panel.Add<game::TazelBigBanner>();
    big.bigBannerObj = spot;
    // The close button comes in the countdown's place once it has run out.
    const Vec2 leftButton{style::padding, style::padding};
    ui::Text& count = AddLabel(panel, "Countdown", fmt::format("{}", big.count), style::headingText, style::textDim);
    count.Rect().size = adOfferButtonSize;
    Place(count.Self(), {0, 0}, leftButton);
    big.countText = count;
    ui::Button& close = AddButton(panel, "Close", "Close", ButtonLook::Secondary, adOfferButtonSize);
    Place(close.Self(), {0, 0}, leftButton);
    big.closeButton = Hidden(close.Self());
    close.onClick.Add(scheduler, &game::InterstitialAdsScheduler::OnClick_CloseRewardedPanel);
    close.onClick.Add(offer, [&offer] { offer.Hide(); });
    ui::Button& watch = AddButton(panel, "Next", "Watch", ButtonLook::Primary, adOfferButtonSize);
    Place(watch.Self(), {1, 0}, {-style::padding, style::padding});
    watch.onClick.Add(scheduler, &game::InterstitialAdsScheduler::OnClick_ShowAd);
}

/// A card over the stick: says that an ad is coming, and plays it when tapped.
void AddPreAdPanel(Object& root, bool offersOn) {
    Object& holder = root.AddChild("PreAd");
    game::ShowInterAs& preAd = holder.Add<game::ShowInterAs>();
    preAd.SetEnabled(offersOn);
    Object& panel = Hidden(AddPanel(root, "PreAdPanel", layout::cardSize));
    Place(panel, layout::bottomLeft, layout::preAdCardCorner);
    preAd.adpanel = panel;
    Place(AddLine(panel, "Pitch", "An ad comes next", style::bodyText).Self(), {0.5f, 1}, {0, -layout::cardInset});
    ui::Button& play = AddButton(panel, "Next", "Play ad", ButtonLook::Primary, layout::cardButton);
    Place(play.Self(), {0.5f, 0}, {0, layout::cardInset});
    play.onClick.Add(preAd, &game::ShowInterAs::Showads);
}

void BuildAdPanels(Object& root) {
    root.Add<ui::Canvas>().order = panelsLayer;
    root.Add<game::BannerAdz>();
    const Ref<game::RemoteConfigurationSetting>& remote = game::RemoteConfigurationSetting::instance;
    const bool offersOn = remote && remote->AdInter;
    // Later ones lie over earlier ones: the popups over the pre-ad panel, and the ad offer over all. It comes by
    // itself, maybe while the coin offer is open, and its rectangle stands above every panel of ours: under the
    // offer, the coin offer's buttons would lie beneath the rectangle, out of reach, and the offer's own beneath
    // the coin offer.
    AddPreAdPanel(root, offersOn);
    AddCoinOffer(root);
    AddAdOffer(root, offersOn);
}

}  // namespace

Object& AddNoAdNotice(Object& parent) {
    Object& layer = parent.AddChild("AdNotices");
    ui::Canvas& canvas = layer.Add<ui::Canvas>();
    canvas.order = noticeLayer;
    canvas.keepsClearOfEdges = true;
    Object& notice = Hidden(AddPanel(layer, "NoAdLoaded", layout::noticeSize));
    layout::PlaceAt(notice, layout::notice);
    AddLabel(notice, "Text", "No ad is ready right now. Try again soon.", style::smallText)
        .Rect()
        .Stretch(style::padding / 2);
    return notice;
}

void RegisterAdPanels() { Templates::Add(inGameAdPanels, BuildAdPanels); }

void PlaceAdPanelsInCity(Object& owner) {
    Scenes::OnLoaded().Add(owner, [](std::string_view scene) {
        if (scene == cityScene) Instantiate(Templates::Find(inGameAdPanels));
    });
}

}  // namespace kestrun::content::hud
