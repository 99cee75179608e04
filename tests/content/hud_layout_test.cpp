/*
 * Loads the hub's interface without the city and measures where its widgets land on a range of
 * screen sizes. A typical test puts the hub into a mode such as flying or driving, sets the
 * screen's size, runs a frame so that the layout follows, and then compares rectangles. The
 * fixture finds widgets by name and gathers the shown ones, and a shared check looks for clipping,
 * small buttons, clashing keys and overlaps. Lengths in reference pixels are scaled by the
 * screen's height over 1080. Other tests look at the order of painting, popups, the large map,
 * touch and the walking camera.
 */
#include <fmt/format.h>

#include "content/hud/ad_panels.h"
#include "content/missions/stunts.h"
#include "engine/input/input_feed.h"
#include "engine/input/touch_stick.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_batch.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/indicator.h"
#include "game/missions/stunts.h"
#include "hub_alone.h"
#include "kits/minimap/minimap_item.h"
#include "kits/minimap/minimap_renderer.h"
#include "kits/walker/camera_controller.h"
#include "support/interface_test.h"

namespace kestrun::content::hud {
namespace {

using game::GameplayController;

// On a screen 720 high this comes to 96 x 720 / 1080 = 64 real pixels.
constexpr float thumb = 96;  // reference pixels: the least a button may be across, at 1080 high

/// Every shape of screen from 4:3 to 21:9, at the sizes that the pictures are checked at and a few more.
constexpr Vec2 screens[] = {{1024, 768}, {1440, 1080}, {1280, 720}, {1920, 1080}, {2560, 1080}, {2520, 1080}};

/// The hub's city interface without the city: the HUD, the flight buttons and the ad panels.
class HudLayout : public InterfaceTest {
protected:
    HudLayout() {
        LoadHubAlone("Interface");
        Frames(1);
        hub = GameplayController::Instance;
        hub->canvasGroup->Show();
        // The ad panels are a copy of their own outside the hub's canvas, which is why lookups by
        // name have to try both places.
        adPanels = Instantiate(Templates::Find(inGameAdPanels));
        Frames(1);
    }

    /// Where the object's graphic comes in the order of painting, the first painted first; past the end if unpainted.
    static std::ptrdiff_t PaintedAt(const Object& object) {
        // The list is kept in a local so that the iterator found and the start it is measured from
        // belong to the same vector. A lower place means painted earlier, and so lying underneath.
        const std::vector<ui::Graphic*> painted = ui::Interface::Get().Graphics();
        return std::ranges::find_if(painted, [&](const ui::Graphic* each) { return &each->Self() == &object; }) -
               painted.begin();
    }

    /// Shown or hidden.
    Object& Widget(std::string_view name) const {
        // The hub's canvas is searched first, so it wins if both hold the name. The name must
        // exist in one of the two, because the second result is dereferenced as it is.
        const Ref<Object> found = hub->canvasGroup->Find(name);
        return found ? *found : *adPanels->Find(name);
    }

    ScreenRect Bounds(std::string_view name) const { return Widget(name).Get<ui::RectTransform>()->ScreenBounds(); }

    /// The shown buttons, the stick and the status of the HUD and the ad panels, by name.
    std::vector<Ref<Object>> ShownWidgets() const {
        // Hidden widgets are left out, so the result depends on the mode and has to be gathered
        // again after a change. "Health" counts only where it carries text, which leaves out any
        // other object of that name.
        return Scenes::FindAll([](const Object& each) {
            return each.IsActiveInScene() && each.Get<ui::RectTransform>() &&
                   (each.Get<ui::Button>() || each.Get<TouchStick>() || each.Name() == "HealthBar" ||
                    each.Name() == "StaminaBar" || each.Name() == "Coins" || each.Name() == "Ammunition" ||
                    each.Name() == "StaminaPanel" || each.Name() == "PreAdPanel" || each.Name() == "Minimap" ||
                    each.Name() == "WantedStars" || each.Name() == "BustedBar" || each.Name() == "Radio" ||
                    (each.Name() == "Health" && each.Get<ui::Text>()));
        });
    }

    /// Seated, as a car's drive source leaves the controls.
    void SitInACar() {
        // No car is spawned; only the controls are switched. Nothing here ends a flight, so a test
        // that is flying has to land first.
        for (const Ref<Object>& walking : {hub->playerController, hub->flyBtn}) walking->SetActive(false);
        hub->carController->SetActive(true);
        hub->radio->SetActive(true);
    }

    Ref<GameplayController> hub;
    Ref<Object> adPanels;
};

/// Checks the widgets shown now on the screen of that size, in the named mode.
void ExpectTidy(const std::vector<Ref<Object>>& widgets, Vec2 screen, const std::string& mode, bool popup = false) {
    // The middle is the central third each way: at 1920 x 1080 it starts at 640, 360 and measures
    // 640 x 360.
    const ScreenRect whole{{0, 0}, screen}, middle{screen / 3.f, screen / 3.f};
    const float least = thumb * screen.y / 1080;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Object& widget = *widgets[i];
        const std::string where = fmt::format("{} {}x{} {}", widget.Name(), screen.x, screen.y, mode);
        const ScreenRect box = widget.Get<ui::RectTransform>()->ScreenBounds();
        // The area shared with the screen equals the widget's own area only if no part of the
        // widget lies outside.
        EXPECT_FLOAT_EQ(Overlap(box, whole), box.size.x * box.size.y) << where << " is clipped";
        if (widget.Get<ui::Button>()) {
            EXPECT_GE(std::min(box.size.x, box.size.y), least - 0.01f) << where << " is under a thumb";
            // The answer is a reason in words and is empty when the button can be tapped, so a
            // failure prints what is in the way.
            EXPECT_EQ(ui::Interface::Get().WhyNotTappable(widget), "") << where;
        }
        // A popup is allowed to stand in the middle, so only the standing HUD is held to keeping
        // it free.
        if (!popup) {
            EXPECT_EQ(Overlap(box, middle), 0) << where << " is in the middle";
        }
        // Starting after i compares each pair once and no widget with itself.
        for (size_t j = i + 1; j < widgets.size(); ++j) {
            // One key presses every shown button that answers to it.
            const Ref<ui::Button> mine = widget.Get<ui::Button>(), theirs = widgets[j]->Get<ui::Button>();
            // An empty key means that the button has none, so two buttons without keys do not
            // clash.
            if (mine && theirs && !mine->key.empty()) {
                EXPECT_NE(mine->key, theirs->key) << where << " shares its key with " << widgets[j]->Name();
            }
            // A widget inside another overlaps it by design. The skip comes after the comparison
            // of keys, so nested buttons still have to answer to different ones.
            if (widgets[j]->IsWithin(widget) || widget.IsWithin(*widgets[j])) continue;
            // Less than one square pixel is let through, so that edges which merely touch do not
            // fail by rounding.
            EXPECT_LT(Overlap(box, widgets[j]->Get<ui::RectTransform>()->ScreenBounds()), 1)
                << where << " overlaps " << widgets[j]->Name();
        }
    }
}

/// The names of the keys, shown once a key has been pressed, stay on the screen clear of its edge, even on the
/// buttons along it: at least half the style's margin in.
void ExpectKeysOnScreen(Vec2 screen) {
    // On a screen 1080 high the inner rectangle starts at 20, 20 and is 40 smaller each way; at
    // 720 the inset is 13.3 pixels.
    const float in = 20 * screen.y / 1080;
    const ScreenRect whole{Vec2{in}, screen - 2 * in};
    const std::vector<Ref<Object>> keys =
        Scenes::FindAll([](const Object& each) { return each.Name() == "Key" && each.IsActiveInScene(); });
    // Without this the loop would pass with no names of keys shown at all.
    EXPECT_FALSE(keys.empty());
    for (const Ref<Object>& key : keys) {
        const ScreenRect box = key->Get<ui::RectTransform>()->ScreenBounds();
        EXPECT_FLOAT_EQ(Overlap(box, whole), box.size.x * box.size.y)
            << key->Parent()->Name() << "'s key is at the edge on " << screen.x << "x" << screen.y;
    }
}

TEST_F(HudLayout, NothingOverlapsOrIsClippedOnFootFlyingOrWithTheCoinOfferAndTheMiddleStaysFree) {
    // A key that does nothing on foot, so that the buttons name theirs.
    InputFeed::KeyDown("X");
    Frames(1);
    InputFeed::KeyUp("X");
    // The cards that come and go, all at once, and the way into a vehicle that stops beside the hero.
    hub->EnableActionButton(true);
    Widget("Ammunition").Show();  // as a gun in hand shows it
    Widget("StaminaPanel").Show();
    Widget("PreAdPanel").Show();
    Widget("BustedBar").Show();
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        Frames(1);
        // Each round has to begin on foot again, so this also shows that the landing and the
        // closed offer of the round before took effect.
        ASSERT_TRUE(Widget("Jump").IsActiveInScene());
        ExpectTidy(ShownWidgets(), screen, "on foot");
        ExpectKeysOnScreen(screen);

        // The same call takes off and lands, so the calls must stay in pairs or the next screen
        // would start in the wrong mode.
        hub->FlyingHeroMethod();
        hub->EnableOtherFlyButtons(true);  // as a held flight sprint does
        Frames(1);
        EXPECT_FALSE(Widget("Sprint").IsActiveInScene());
        EXPECT_FALSE(Widget("Jump").IsActiveInScene());
        ASSERT_TRUE(Widget("RollUp").IsActiveInScene());
        ExpectTidy(ShownWidgets(), screen, "flying");
        hub->FlyingHeroMethod();
        // Landing is finished only after this delay; the extra 0.1 s carries the test safely past
        // it.
        Advance(GameplayController::flyPlayerOffDelay + 0.1f);

        Tap(Widget("GetCoins"));
        ASSERT_TRUE(Widget("CoinOffer").IsActiveInScene());
        std::vector<Ref<Object>> offer;
        // Only the offer's own widgets are checked, because those it covers would count as
        // overlapping and not tappable.
        for (const Ref<Object>& widget : ShownWidgets()) {
            if (widget->IsWithin(Widget("CoinOffer"))) offer.push_back(widget);
        }
        ExpectTidy(offer, screen, "coin offer", true);
        // Here a reason is wanted: an empty answer would mean that Jump could still be tapped
        // through the offer.
        EXPECT_NE(ui::Interface::Get().WhyNotTappable(Widget("Jump")), "") << "the offer covers the game";
        Tap(*Widget("CoinOffer").Find("Close"));
        EXPECT_FALSE(Widget("CoinOffer").IsActiveInScene());
    }
}

TEST_F(HudLayout, AMissionsStatementAndANoticeStandClearOfTheWalkingHudOnEveryScreen) {
    hub->dialogPanel->Show();
    Widget("StaminaLowMsg").Show();
    for (const char* name : {"MissionStatement", "StaminaLowMsg"}) {
        // An empty bar shows its card with its notice.
        Widget("StaminaPanel").SetActive(name == std::string_view("StaminaLowMsg"));
        for (const Vec2& screen : screens) {
            Screen::SetSize(screen);
            Frames(1);
            const std::string where = fmt::format("{} on {}x{}", name, screen.x, screen.y);
            const ScreenRect box = Bounds(name);
            const ScreenRect whole{{0, 0}, screen};
            EXPECT_FLOAT_EQ(Overlap(box, whole), box.size.x * box.size.y) << where;
            for (const Ref<Object>& widget : ShownWidgets()) {
                // The statement's panel may hold widgets of its own, and these are meant to lie
                // with it.
                if (widget->IsWithin(*hub->dialogPanel)) continue;
                EXPECT_LT(Overlap(box, widget->Get<ui::RectTransform>()->ScreenBounds()), 1)
                    << where << " overlaps " << widget->Name();
            }
        }
    }
}

TEST_F(HudLayout, TheHintToTakeAGunStandsClearOfTheButtonsBesideTheWeaponsButton) {
    Object& hint = Widget("StoreHint");
    hint.Show();
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        Frames(1);
        const ScreenRect box = Bounds("StoreHint");
        for (const Ref<Object>& widget : ShownWidgets()) {
            // A widget that contains the hint cannot stand clear of it, so it is passed over.
            if (hint.IsWithin(*widget)) continue;
            EXPECT_LT(Overlap(box, widget->Get<ui::RectTransform>()->ScreenBounds()), 1)
                << "the hint covers " << widget->Name() << " on " << screen.x << "x" << screen.y;
        }
    }
}

TEST_F(HudLayout, TheHealthNumberStandsAPanelsPaddingClearOfItsBar) {
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        Frames(1);
        const ScreenRect bar = Bounds("HealthBar"),
                         number = Widget("Status").Find("Health")->Get<ui::RectTransform>()->ScreenBounds();
        // The gap runs from the bar's right edge to the number's left edge and has to be 32
        // reference pixels: 21.3 on a screen 720 high.
        EXPECT_GE(number.min.x - (bar.min.x + bar.size.x), 32 * screen.y / 1080 - 0.01f) << screen.x << "x" << screen.y;
    }
}

TEST_F(HudLayout, AnAdsOfferTakesThePlaceOfThePopupItStandsOverUntilItIsClosed) {
    // One size is enough, since this test asks what is shown and not where it lies.
    Screen::SetSize({1280, 720});
    for (const Ref<Object>& popup : {hub->deadDialog, hub->outOfTimeDialog, hub->missionCompleteDialog}) {
        SCOPED_TRACE(popup->Name());
        popup->Show();
        Frames(1);
        const Ref<Object> panel = popup->Find("Panel");
        Tap(*panel->Find("WatchAd"));
        // The offer is reached from its Close button, two levels up, and found before the taps
        // below so that both it and the panel can be watched as they change places.
        const Ref<Object> offer = popup->Find("Close")->Parent()->Parent();
        ASSERT_TRUE(offer->IsActiveInScene());
        EXPECT_FALSE(panel->IsActiveInScene()) << "its title would show through the offer's";
        Tap(*offer->Find("Close"));
        EXPECT_FALSE(offer->IsActiveInScene());
        EXPECT_TRUE(panel->IsActiveInScene());
        popup->Hide();
    }
}

TEST_F(HudLayout, TheAdOfferStandsBetweenABannerAtTheTopAndOneAtTheFootOnEveryScreen) {
    constexpr float banner = 150;  // reference pixels: a standard banner's height
    Object& offer = Widget("AdOffer");
    offer.Show();
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        Frames(1);
        // At 720 high the band is 100 pixels, so the parts have to fit between 100 and 620 from
        // the top or the foot alike.
        const float band = banner * screen.y / 1080;
        const ScreenRect room{{0, band}, {screen.x, screen.y - 2 * band}};
        for (const char* part : {"Panel", "BigBanner", "Next", "Close"}) {
            const ScreenRect box = offer.Find(part)->Get<ui::RectTransform>()->ScreenBounds();
            EXPECT_FLOAT_EQ(Overlap(box, room), box.size.x * box.size.y)
                << part << " on " << screen.x << "x" << screen.y;
        }
        // The rectangle itself is shown in the middle of the screen, so its spot is there too.
        const ScreenRect spot = offer.Find("BigBanner")->Get<ui::RectTransform>()->ScreenBounds();
        EXPECT_NEAR(spot.min.y + spot.size.y / 2, screen.y / 2, 0.5f);
    }
}

TEST_F(HudLayout, TheOffersOfPowerGrenadesAndRoundsHoldTheirWordsClearOfTheirButtons) {
    for (const char* name : {"PowerRefill", "GrenadeOffer", "AmmoStore"}) {
        Object& popup = Widget(name);
        popup.Show();
        Object& panel = *popup.Find("Panel");
        panel.Find("Words")->Get<ui::Text>()->text = "Words as long as the longest line.";
        for (const Vec2& screen : screens) {
            Screen::SetSize(screen);
            Frames(1);
            std::vector<Ref<Object>> parts{panel.Find("Words")};
            for (Object* child : panel.Children()) {
                // Only buttons directly on the panel are taken, and Home is left out. With the
                // words there must be at least three parts, so a panel that lost its buttons fails
                // instead of passing with nothing to compare.
                if (child->Get<ui::Button>() && child->Name() != "Home") parts.emplace_back(*child);
            }
            ASSERT_GE(parts.size(), 3u);
            ExpectTidy(parts, screen, name, true);
        }
        // Each popup is hidden before the next is shown, so that it cannot cover the next one's
        // buttons and make them untappable.
        popup.Hide();
    }
}

TEST_F(HudLayout, InACarWithTheRadioAndTheBustedBarNothingOverlaps) {
    SitInACar();
    hub->bustedObj->SetActive(true);
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        Frames(1);
        ASSERT_TRUE(Widget("Brake").IsActiveInScene());
        ExpectTidy(ShownWidgets(), screen, "in a car");
    }
}

TEST_F(HudLayout, TheStuntCountsSlideInClearOfTheCarsRadioAndButtons) {
    SitInACar();
    missions::AddStunts(hub->Self().AddChild("Checkpoints"), *hub->canvasGroup);
    Object& popup = Widget("StuntPopup");
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        popup.Show();
        // Showing the popup starts its slide, so each screen shows it anew and waits until the
        // second count has had its delay and its slide, with 0.1 s to spare.
        Advance(game::StuntPopup::secondDelay + game::StuntPopup::slideTime + 0.1f);
        std::vector<Ref<Object>> widgets = ShownWidgets();
        // The counts are not among the names that ShownWidgets gathers, so they are added by hand
        // to be compared with the rest.
        widgets.insert(widgets.end(), {popup.Find("Collected"), popup.Find("NotCollected")});
        ExpectTidy(widgets, screen, "stunt counts", true);
        popup.Hide();
    }
}

TEST_F(HudLayout, AnIndicatorAtTheBorderStandsClearOfWhatTheHudShowsOnFootFlyingAndInACar) {
    Object& target = hub->Self().Root().AddChild("Target");
    hub->InitScreenIndicator(target);
    // The newest indicator is the last in the holder, so this must follow the call that adds it.
    auto& indicator = *hub->indicatorHolder.back()->Get<game::IndicatorBase>();
    const Object& view = indicator.cam->Self();
    // What a mark may not cover: the widgets checked for overlaps, and every pinned picture and line of words.
    const auto shown = [&] {
        std::vector<Ref<Object>> found = ShownWidgets();
        for (const Ref<Object>& each : Scenes::FindAll([&](const Object& each) {
                 const Ref<ui::RectTransform> rect = each.Get<ui::RectTransform>();
                 const Ref<ui::Graphic> graphic = each.Get<ui::Graphic>();
                 // Equal anchors mean a graphic pinned to one spot. One stretched over its parent,
                 // such as a veil across the screen, would meet the mark everywhere and is left
                 // out, as are clear graphics and the indicator's own.
                 return each.IsActiveInScene() && each.IsWithin(*hub->canvasGroup) &&
                        !each.IsWithin(indicator.Self()) && rect && rect->anchorMin == rect->anchorMax && graphic &&
                        graphic->IsRunning() && !graphic->IsClear();
             })) {
            found.push_back(each);
        }
        return found;
    };
    // The modes build on each other and must run in this order: the car's entry begins with the
    // call that ends the flight the second mode started.
    struct Mode {
        const char* name;
        std::function<void()> enter;
    } modes[] = {{"on foot", [] {}},
                 {"flying", [&] { hub->FlyingHeroMethod(); }},
                 {"in a car", [&] {
                      hub->FlyingHeroMethod();
                      Advance(GameplayController::flyPlayerOffDelay + 0.1f);
                      SitInACar();
                  }}};
    for (const Mode& mode : modes) {
        mode.enter();
        for (const Vec2& screen : screens) {
            Screen::SetSize(screen);
            Frames(1);
            // The widgets are gathered once for each mode and screen and compared with the mark
            // for 24 yaws times 7 pitches, 168 directions in all.
            const std::vector<Ref<Object>> widgets = shown();
            // All round the view, above, level and below, and along its top and bottom edges, where a target in
            // view holds its mark at the border.
            for (int yaw = 0; yaw < 360; yaw += 15) {
                for (const float pitch : {-60.f, -30.f, -29.5f, 0.f, 29.5f, 30.f, 60.f}) {
                    // The offset is turned by the view's own rotation, so yaw and pitch count from
                    // where the camera looks, and the target stays 30 m away in each direction.
                    target.SetPosition(view.Position() +
                                       view.Rotation() * Euler(pitch, float(yaw), 0) * Vec3{0, 0, 30});
                    Frames(2);
                    const ScreenRect mark = indicator.indicator->ScreenBounds();
                    const Vec3 projected = indicator.cam->WorldToScreen(target.Position());
                    const Vec2 middle = mark.min + mark.size / 2.f;
                    // A mark whose middle is within a pixel of its target's place stands on the
                    // target and may cross the HUD. One that is on screen but held away from its
                    // target is still checked.
                    if (indicator._isElementOnScreen && Distance(middle, Vec2{projected.x, projected.y}) < 1) continue;
                    for (const Ref<Object>& widget : widgets) {
                        EXPECT_LT(Overlap(mark, widget->Get<ui::RectTransform>()->ScreenBounds()), 1)
                            << "toward " << yaw << ", " << pitch << " it covers " << widget->Name() << " on "
                            << screen.x << "x" << screen.y << " " << mode.name;
                    }
                }
            }
        }
    }
}

TEST_F(HudLayout, AMarkStandingOnItsTargetLiesUnderTheHudsButtons) {
    Object& target = hub->Self().Root().AddChild("Target");
    // Two indicators are made for one target, and the loop below checks the pin of each.
    hub->InitScreenIndicator(target);
    hub->InitScreenIndicator(target);
    Frames(1);
    for (const Ref<Object>& mark : hub->indicatorHolder) {
        const Object& pin = *mark->Find("Pin");
        for (const char* button : {"Jump", "Sprint", "Fire", "Fly", "Power1", "Weapons"}) {
            EXPECT_LT(PaintedAt(pin), PaintedAt(Widget(button))) << button;
        }
    }
}

TEST_F(HudLayout, TheUnderwaterTintLiesUnderTheHudsGaugesAndButtons) {
    Widget("UnderwaterView").Show();
    Frames(1);
    const std::ptrdiff_t veil = PaintedAt(Widget("UnderwaterView"));
    // An unpainted object gets the number of graphics as its place, so a smaller place proves that
    // the tint is really there to be compared.
    ASSERT_LT(veil, std::ssize(ui::Interface::Get().Graphics())) << "it is painted";
    for (const char* widget : {"Jump", "Fire", "Fly", "Weapons", "Pause", "Map", "GetCoins"}) {
        EXPECT_LT(veil, PaintedAt(Widget(widget))) << widget << " would fade into the blue";
    }
}

TEST_F(HudLayout, TheLargeMapsLegendSquareAndCloseButtonStandApartOnEveryScreen) {
    Tap(Widget("Map"));
    ASSERT_TRUE(Widget("LargeMapView").IsActiveInScene());
    // Not the minimap's view of the same name.
    Object& view = Widget("LargeMapView");
    // A tapped icon's name shows under the square, and a mission's offer under the legend, clear of the square's
    // icons: the others stay there to tap instead.
    view.Find("IconDescription")->Show();
    Object& offer = *view.Find("MissionDescription");
    offer.Show();
    // The order matters: the first three are read again by index below as the legend, the square
    // and the close button.
    const std::vector<Ref<Object>> parts{view.Find("Legend"), view.Find("MapView"), Widget("CloseMap"),
                                         view.Find("IconDescription"), offer};
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        Frames(1);
        ExpectTidy(parts, screen, "large map", true);
        // The offer's words and button are compared with each other here, since the list above
        // holds only the offer as a whole.
        ExpectTidy({offer.Find("Words"), offer.Find("WatchToStart")}, screen, "mission offer", true);
        // Even room either side of the square, however wide the screen.
        const ScreenRect legend = parts[0]->Get<ui::RectTransform>()->ScreenBounds(),
                         square = parts[1]->Get<ui::RectTransform>()->ScreenBounds(),
                         close = parts[2]->Get<ui::RectTransform>()->ScreenBounds();
        // The gap from the legend to the square has to match the gap from the square to the close
        // button to within a pixel.
        EXPECT_NEAR(square.min.x - (legend.min.x + legend.size.x), close.min.x - (square.min.x + square.size.x), 1)
            << screen.x << "x" << screen.y;
    }
}

TEST_F(HudLayout, TheLargeMapDrawsTheHerosArrowLargeInTheFrameItComesOn) {
    // Opened at once, before the arrow comes on.
    Tap(Widget("Map"));
    const Ref<minimap::MinimapItem> arrow = hub->MininMapPlayerIcon->Get<minimap::MinimapItem>();
    // The test means something only if the map is open before the arrow comes on, so the arrow
    // must still be off here.
    ASSERT_FALSE(arrow->Self().IsActive());
    const minimap::MinimapRenderer& map = *Widget("LargeMapView").Find("MapView")->Get<minimap::MinimapRenderer>();
    ASSERT_TRUE(AdvanceUntil([&] { return arrow->Self().IsActive(); }, 2));
    // No frame is run between the arrow coming on and this lookup, so an icon made a frame late
    // would be missed and fail.
    const Ref<Object> drawn = map.IconOf(*arrow);
    ASSERT_TRUE(drawn) << "drawn in the frame it comes on";
    EXPECT_EQ(drawn->Get<ui::RectTransform>()->size, arrow->largeMapSize);
}

TEST_F(HudLayout, TheFlightSprintTakesJumpsPlaceAndHoldingTheRunStartsItsEffects) {
    Screen::SetSize({1920, 1080});
    Frames(1);
    // Jump is measured before the take-off, because it is hidden in flight. The flight sprint must
    // then match its corner and size exactly.
    const ScreenRect jump = Bounds("Jump");
    hub->FlyingHeroMethod();
    Frames(1);
    const ScreenRect boost = Bounds("FlySprint");
    EXPECT_EQ(boost.min, jump.min);
    EXPECT_EQ(boost.size, jump.size);
    hub->FlyingHeroMethod();
    Advance(GameplayController::flyPlayerOffDelay + 0.1f);

    // The middle is read only after the landing has finished, when the run button is back. Holding
    // a finger there has to start the sprint within a frame, and lifting it has to end it as
    // quickly.
    const Vec2 middle = Widget("Sprint").Get<ui::RectTransform>()->ScreenCenter();
    InputFeed::FingerDown(1, middle);
    Frames(1);
    EXPECT_TRUE(hub->isSprinting);
    InputFeed::FingerUp(1, middle);
    Frames(1);
    EXPECT_FALSE(hub->isSprinting);
}

TEST_F(HudLayout, TheWalkingViewComesBackWhereItStartedAfterTheLaserAndARunOverWater) {
    walker::CameraController& view = *hub->cameraController;
    // The offset is copied, not referred to, since the view's own value changes under the calls
    // below.
    const Vec3 start = view.anchorOffset;
    hub->StartLaserBeamPower(true);
    Advance(1);
    EXPECT_NE(view.anchorOffset, start);
    hub->StartLaserBeamPower(false);
    // The power is over only once the blend back has been held for its time, so both checks wait a
    // little longer than that.
    Advance(GameplayController::laserBlendHold + 0.1f);
    EXPECT_FALSE(hub->isBeamPowerActive);
    EXPECT_EQ(view.anchorOffset, start);
    hub->SprintOnWaterCamera(true);
    // No frame runs between turning the water view on and off, so the offset has to be back
    // exactly as soon as the second call returns.
    hub->SprintOnWaterCamera(false);
    EXPECT_EQ(view.anchorOffset, start);
}

TEST_F(HudLayout, TheHubPlacesTheGamesOwnEffects) {
    for (const Template* effect : {&hub->redRocketHitPrefab, &hub->redRocketMuzzlePrefab}) {
        // An unset template stops the test here, before it could be instantiated.
        ASSERT_TRUE(*effect);
        EXPECT_FALSE(Instantiate(*effect).GetAllInChildren<ParticleSystem>().empty());
    }
    // The jet is an object that the hub already holds and not a template, so it is searched
    // directly.
    EXPECT_FALSE(hub->hydrantWaterStream->GetAllInChildren<ParticleSystem>().empty()) << "the burst hydrant's jet";
}

}  // namespace
}  // namespace kestrun::content::hud
