/*
 * Builds the opening screen, and beside it the ad manager that outlives it. The manager's object
 * is set up first; then a canvas takes the backdrop, the name, the loading bar and three buttons,
 * whose clicks all go to one consent controller on the canvas. The bar takes its length of time
 * from that controller but only shows time passing: its end triggers nothing here. Registering the
 * scene also registers the ad panels and dresses the house screens.
 */
#include "content/scenes/splash.h"

#include "content/hud/ad_panels.h"
#include "content/hud/house_look.h"
#include "content/hud/style/widgets.h"
#include "content/scenes/ad_settings.h"
#include "content/scenes/splash_backdrop.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween_preset.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_manager.h"
#include "game/ads/consent_splash.h"
#include "game/ads/remote_configuration.h"
#include "game/ads/watchdog_start.h"

namespace kestrun::content::scenes {
namespace {

using namespace hud;

// Reference pixels, from the middle of the screen unless said.
constexpr float titleSize = 200;
constexpr float titleAt = 230;
// Puts the shadow at 222, 8 below the title's 230.
constexpr Vec2 shadowOffset{0, -8};
constexpr float taglineAt = 80;
constexpr float taglineSize = 48;
constexpr float taglineWidth = 1400;
// Between the two lines of text: 100 below the title's position and 50 above the tagline's.
constexpr float ruleAt = 130;
constexpr Vec2 ruleSize{520, 6};
constexpr Vec2 playSize{460, 124};
constexpr float playAt = -90;
constexpr Vec2 cornerButtonSize{290, 104};
constexpr Vec2 loadingSize{540, 124};
// Narrower than its panel by 80, which leaves 40 free at either end.
constexpr Vec2 loadingBarSize{460, 14};

/// Lasts for the whole run: the second copy that a later splash makes destroys itself.
void AddAdManager(Object& root) {
    Object& holder = root.AddChild("AdsManager");
    game::Ads_Manager& manager = holder.Add<game::Ads_Manager>();
    manager.MAX_ID = ads::SecondNetworkUnits();
    manager.ADMOB_ID = ads::FirstNetworkUnits();
    manager.isShowBanner = true;
    manager.isDoubleBannerBanner = true;
    // Each network has position fields of its own, partly of other types, and both sets are given
    // the same layout: first banner at the top, second at the bottom, the remaining one centred.
    // Change them in pairs, or the layout will differ between the networks.
    manager._BannerPosition = services::AdPosition::TopCenter;
    manager._BannerPosition2 = services::AdPosition::BottomCenter;
    manager._MRecPosition = services::AdPosition::Centered;
    manager._AdmobBannerPos = game::BannerPos::Top;
    manager._AdmobBanner2Pos = game::BannerPos::Bottom;
    manager._AdmobMediumBannerPos = services::AdPosition::Centered;
    // Built under the manager's own object, so the notice lasts as long as the manager that refers
    // to it.
    manager.NoAdLoaded = hud::AddNoAdNotice(holder);

    game::RemoteConfigurationSetting& remote = holder.Add<game::RemoteConfigurationSetting>();
    remote.adsManager = manager;
    remote.moreGames = remote.privacyPolicy = ads::storePage;
    // The manager and the remote settings refer to each other, so this link waits until both
    // exist.
    manager.remoteSetting = remote;

    holder.Add<game::PreemptANRs>();
    holder.Add<game::PlayerPrefManager>();
    hud::PlaceAdPanelsInCity(holder);
}

/// The game's name in gold over a dark shadow, a rule, and the tagline.
void AddName(Object& parent) {
    // Made before the title so that the gold is drawn over it; in the other order the shadow would
    // cover the letters.
    ui::Text& shadow = AddLabel(parent, "TitleShadow", "KESTRUN", titleSize, palette::soot.WithAlpha(0.55f));
    shadow.style.bold = true;
    Place(shadow.Self(), {0.5f, 0.5f}, Vec2{0, titleAt} + shadowOffset);
    ui::Text& title = AddLabel(parent, "Title", "KESTRUN", titleSize, palette::heroGold);
    title.style.bold = true;
    Place(title.Self(), {0.5f, 0.5f}, {0, titleAt});
    Object& rule = parent.AddChild("Rule");
    rule.Add<ui::RectTransform>().size = ruleSize;
    rule.Add<ui::Image>().color = palette::cream.WithAlpha(0.7f);
    Place(rule, {0.5f, 0.5f}, {0, ruleAt});
    ui::Text& tagline = AddLabel(parent, "Subtitle", "The city is yours to guard", taglineSize, palette::cream);
    tagline.Rect().size.x = taglineWidth;
    Place(tagline.Self(), {0.5f, 0.5f}, {0, taglineAt});
}

/// A rounded bar; touches pass through it.
ui::Image& AddLoadingBar(Object& parent, std::string_view name, Vec2 size, Color color) {
    Object& bar = parent.AddChild(name);
    bar.Add<ui::RectTransform>().size = size;
    ui::Image& image = bar.Add<ui::Image>();
    image.texture = BarTexture(size);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

/// A bar that fills while the services start, until the next scene loads.
void AddLoading(Object& parent) {
    Object& loading = AddPanel(parent, "Loading", loadingSize);
    // The bars let touches through by themselves, but the panel behind them would still catch them
    // without this.
    loading.Get<ui::Image>()->raycastTarget = false;
    Place(loading, {0.5f, 0}, {0, style::margin});
    ui::Image& track = AddLoadingBar(loading, "Progress", loadingBarSize, palette::white.WithAlpha(0.16f));
    Place(track.Self(), {0.5f, 0}, {0, style::padding});
    ui::Image& fill = AddLoadingBar(track.Self(), "Fill", loadingBarSize, palette::heroGold);
    fill.fill = ui::Image::Fill::Horizontal;
    fill.fillAmount = 0;
    // The tween's functions outlive this method, so they hold a Ref. Capturing `fill` by value
    // would ask for a copy of the image itself, not a handle to the one on screen.
    const Ref<ui::Image> filling = fill;
    // Driven by the clock and eased at both ends: after a quarter of `splashSeconds` the bar is
    // about 15% full, at half time 50%, and at three quarters about 85%.
    fill.Self().Add<TweenPreset>(
        tween::Value(
            fill.Self(), [filling] { return filling->fillAmount; }, [filling](float f) { filling->fillAmount = f; }, 1,
            game::AdsConsentFirstController::splashSeconds)
            .With(Ease::InOutSine),
        TweenPreset::Start::WhenEnabled);
    Place(AddLabel(loading, "Status", "Starting up", style::smallText, palette::cream).Self(), {0.5f, 1},
          {0, -style::padding / 2});
}

void AddTitle(Object& root) {
    Object& screen = root.AddChild("SplashScreen");
    screen.Add<ui::Canvas>();
    Object& back = AddBackdrop(screen);
    AddName(back);
    AddLoading(back);

    // Added before the buttons, since each of them binds its click to this controller.
    game::AdsConsentFirstController& splash = screen.Add<game::AdsConsentFirstController>();
    splash.PrivacyLink = ads::privacyPage;
    splash.moreGamesLink = ads::storePage;
    ui::Button& play = AddButton(back, "Next", "Play", ButtonLook::Primary, playSize);
    Place(play.Self(), {0.5f, 0.5f}, {0, playAt});
    play.onClick.Add(splash, &game::AdsConsentFirstController::Okbutton);
    ui::Button& privacy = AddButton(back, "Privacy", "Privacy", ButtonLook::Secondary, cornerButtonSize);
    Place(privacy.Self(), {0, 0}, Vec2{style::margin});
    privacy.onClick.Add(splash, &game::AdsConsentFirstController::PrivacyOpen);
    ui::Button& more = AddButton(back, "MoreGames", "More games", ButtonLook::Secondary, cornerButtonSize);
    // Offsets run right and up from the anchor, so the right-hand corner needs a negative x to
    // bring the button inwards.
    Place(more.Self(), {1, 0}, {-style::margin, style::margin});
    more.onClick.Add(splash, &game::AdsConsentFirstController::MoreGamesOpen);

    screen.Add<game::GDPRS>().testDeviceHashedId = ads::testDeviceHashedId;
}

void BuildSplash(Object& root) {
    AddAdManager(root);
    AddTitle(root);
}

}  // namespace

// Only hands over the builder; the objects are made when the scene is loaded.
void RegisterSplash() {
    Scenes::Add(splashScene, BuildSplash);
    hud::RegisterAdPanels();
    hud::DressHouseScreens();
}

}  // namespace kestrun::content::scenes
