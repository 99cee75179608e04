/*
 * Builds HUD widgets on a fresh canvas for each test and checks where they land on screens of
 * several shapes, which touches reach them and which colours they draw. Tests set the screen size,
 * build or place widgets, then read their bounds in screen pixels or ask the interface whether
 * they can be tapped. Sizes in the style are reference pixels for a screen 1080 high, so
 * expectations on other heights are scaled. The last test draws a whole screen and samples the
 * picture.
 */
#include <cmath>
#include <cstdlib>

#include "content/hud/style/widgets.h"
#include "engine/input/controls.h"
#include "engine/input/input_feed.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/text_marks.h"
#include "support/interface_test.h"
#include "support/test_window.h"

namespace kestrun::content::hud {
namespace {

constexpr float tiny = 40;  // reference pixels: smaller than any button may be, as a careless screen might ask

class StyleWidgetsTest : public EngineTest {
protected:
    StyleWidgetsTest() : canvas(NewObject("Canvas")) { canvas.Add<ui::Canvas>(); }

    Object& canvas;
};

TEST_F(StyleWidgetsTest, NoButtonIsSmallerThanAThumbOnAnyScreen) {
    struct Builder {
        const char* name;
        std::function<ui::Button&(Object&)> build;
    };
    // The first two ask for 40 and must be given more; the icon button takes no size, so its own
    // default is on trial.
    const Builder builders[] = {
        {"words",
         [](Object& parent) -> ui::Button& {
             return AddButton(parent, "Next", "Next", ButtonLook::Primary, {tiny, tiny});
         }},
        {"round",
         [](Object& parent) -> ui::Button& { return AddActionButton(parent, "Jump", Icon::Jump, "Space", tiny); }},
        {"icon", [](Object& parent) -> ui::Button& { return AddIconButton(parent, "Pause", Icon::Pause, "Esc"); }},
    };
    for (const Vec2& screen : {Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}, Vec2{1280, 720}}) {
        Screen::SetSize(screen);
        // Reference sizes scale with the screen's height: on 1280 x 720 the least size is 2/3 as
        // many screen pixels.
        const float thumb = style::thumb * screen.y / 1080;  // screen pixels
        for (const Builder& builder : builders) {
            ui::Button& button = builder.build(canvas);
            const Vec2 size = button.Self().Get<ui::RectTransform>()->ScreenBounds().size;
            EXPECT_GE(std::min(size.x, size.y), thumb - 0.01f)
                << builder.name << " on " << screen.x << " x " << screen.y;
            button.Self().Destroy();
        }
        Frames(1);
    }
}

TEST_F(StyleWidgetsTest, AKeysNameSitsClearOfItsButtonsIconOnEveryScreen) {
    InputFeed::KeyDown("M");
    for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
        Screen::SetSize(screen);
        const ui::Button* buttons[] = {
            &AddIconButton(canvas, "Close", Icon::Close, "Escape"),
            &AddActionButton(canvas, "Sprint", Icon::Sprint, "Shift"),
            &AddActionButton(canvas, "Power", Icon::Power1, "Escape", style::smallActionButton),
        };
        // Apart, as a key shows only on a button that nothing covers.
        for (int i = 0; i < 3; ++i) buttons[i]->Self().Get<ui::RectTransform>()->position = {300.f * (i - 1), 0};
        Frames(1);
        for (const ui::Button* button : buttons) {
            const Ref<Object> key = button->Self().Find("Key");
            // Stops here if the name is absent or hidden, as the overlap below follows the
            // reference.
            ASSERT_TRUE(key && key->IsActiveInScene()) << button->Self().Name();
            // Boxes are compared, not drawn pixels: no shared area at all is allowed.
            EXPECT_EQ(Overlap(key->Get<ui::RectTransform>()->ScreenBounds(),
                              button->Self().Find("Icon")->Get<ui::RectTransform>()->ScreenBounds()),
                      0)
                << button->Self().Name() << " on " << screen.x << " x " << screen.y;
            button->Self().Destroy();
        }
        Frames(1);
    }
}

TEST_F(StyleWidgetsTest, AColourNamedInATextReadsOnAPanel) {
    // Contrast as the web's guidance for text reckons it, on the panel's own shade; 4.5 reads at any size.
    const auto luminance = [](Color color) {
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const float ground = luminance(style::panel);
    for (const char* name : {"green", "orange", "yellow", "lime"}) {
        const float seen = luminance(*ui::ColorNamed(name));
        // The panel's shade is the divisor, so the words must be the lighter of the two; equal
        // shades give 1, and white on black gives 1.05 / 0.05 = 21.
        EXPECT_GE((seen + 0.05f) / (ground + 0.05f), 4.5f) << name;
    }
}

TEST_F(StyleWidgetsTest, ATouchAnywhereOnAnActionButtonHoldsItsControl) {
    Screen::SetSize({1920, 1080});
    ui::Button& fire = AddActionButton(canvas, "Fire", Icon::Fire, "Ctrl");
    // The anchor {1, 0} is the bottom right corner, so a negative x and a positive y both lead
    // inward.
    Place(fire.Self(), {1, 0}, {-style::margin, style::margin});
    Frames(1);
    EXPECT_EQ(ui::Interface::Get().WhyNotTappable(fire.Self()), "");
    // At a height of 1080 a reference pixel is a screen pixel, so the style's size needs no
    // scaling; 0.4 of the button's size from its middle is 80% of the way to the edge.
    const Vec2 middle = fire.Self().Get<ui::RectTransform>()->ScreenCenter();
    // On the icon, and near the ring.
    for (const Vec2& at : {middle, middle + Vec2{style::actionButton * 0.4f, 0}}) {
        InputFeed::FingerDown(1, at);
        // A finger's press and its lift each get a frame to reach the control.
        Frames(1);
        EXPECT_TRUE(Controls::ButtonHeld("Fire"));
        InputFeed::FingerUp(1, at);
        Frames(1);
        EXPECT_FALSE(Controls::ButtonHeld("Fire"));
    }
}

TEST_F(StyleWidgetsTest, PlaceKeepsAWidgetInsideItsCornerOnEveryScreen) {
    ui::Button& pause = AddIconButton(canvas, "Pause", Icon::Pause, "Esc");
    // Placed once, before the sizes change, so the widget has to follow its corner by the anchor
    // alone.
    Place(pause.Self(), {1, 1}, {-style::margin, -style::margin});
    for (const Vec2& screen : {Vec2{1440, 1080}, Vec2{2520, 1080}}) {
        Screen::SetSize(screen);
        const ScreenRect box = pause.Self().Get<ui::RectTransform>()->ScreenBounds();
        // Both screens are 1080 high, so the margin applies unscaled.
        EXPECT_NEAR(box.min.x + box.size.x, screen.x - style::margin, 0.5f);
        EXPECT_NEAR(box.min.y + box.size.y, screen.y - style::margin, 0.5f);
    }
}

TEST_F(StyleWidgetsTest, AButtonsIconSitsOnItsFaceBesideItsWords) {
    for (const Vec2& screen : {Vec2{1280, 720}, Vec2{2520, 1080}}) {
        Screen::SetSize(screen);
        ui::Button& button =
            AddButton(canvas, "Laser", "Laser beam", Icon::Laser, palette::heroGold, ButtonLook::Secondary, {376, 104});
        const ScreenRect box = button.Self().Get<ui::RectTransform>()->ScreenBounds();
        const ScreenRect icon = button.Self().Find("Icon")->Get<ui::RectTransform>()->ScreenBounds();
        const ScreenRect words = button.Self().Find("Label")->Get<ui::RectTransform>()->ScreenBounds();
        // The face runs from the ledge up to the box's top, so its middle lies at half of height
        // plus ledge; with the ledge left out, the expected middle would sit half a ledge too low.
        const float scale = screen.y / 1080;
        // Centred on the face, which stands a ledge above the button's foot.
        const float faceMiddle = box.min.y + (box.size.y + style::lip * scale) / 2;
        EXPECT_NEAR(icon.min.y + icon.size.y / 2, faceMiddle, 0.5f) << screen.x;
        EXPECT_NEAR(words.min.y + words.size.y / 2, faceMiddle, 0.5f) << screen.x;
        EXPECT_GT(icon.min.x, box.min.x) << screen.x;
        EXPECT_LE(icon.min.x + icon.size.x, words.min.x + 0.5f) << screen.x;
        EXPECT_LE(words.min.x + words.size.x, box.min.x + box.size.x) << screen.x;
        button.Self().Destroy();
        Frames(1);
    }
}

TEST_F(StyleWidgetsTest, APopupCoversTheGameAndItsOwnButtonsTakeTouches) {
    Screen::SetSize({2520, 1080});
    // The game's button is made before the popup, so the popup's cover lies over it.
    ui::Button& jump = AddActionButton(canvas, "Jump", Icon::Jump);
    Place(jump.Self(), {1, 0}, {-style::margin, style::margin});
    Object& panel = AddPopup(canvas, "Paused", {800, 500}, "Paused");
    ui::Button& resume = AddButton(panel, "Resume", "Resume");
    Frames(1);
    EXPECT_EQ(ui::Interface::Get().WhyNotTappable(resume.Self()), "");
    EXPECT_NE(ui::Interface::Get().WhyNotTappable(jump.Self()), "") << "the game's buttons lie under the cover";
    // Hiding the popup has to take its cover along, or the button below would stay blocked.
    canvas.Find("Paused")->Hide();
    Frames(1);
    EXPECT_EQ(ui::Interface::Get().WhyNotTappable(jump.Self()), "");
}

/// The colour drawn in a widget, at a fraction of its box.
Color SeenAt(const Image& picture, const Object& widget, Vec2 at = {0.5f, 0.5f}) {
    const ScreenRect box = widget.Get<ui::RectTransform>()->ScreenBounds();
    const Vec2 point = box.min + box.size * at;
    // Screen heights count up from the bottom and picture rows down from the top: in a picture 720
    // high, a point at height 0 is in row 719.
    return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
}

/// A screen of every kind of widget, kept where KESTRUN_PICTURES says for looking at.
TEST_F(StyleWidgetsTest, AScreenOfEveryWidgetShowsEachInItsColour) {
    Renderer& renderer = engine->Install<Renderer>(TestWindow({1280, 720}));
    AddGauge(canvas, "Health", Icon::Health, palette::health).fillAmount = 0.7f;
    Place(*canvas.Find("Health"), {0, 1}, {style::margin, -style::margin});
    AddGauge(canvas, "Stamina", Icon::Stamina, palette::stamina).fillAmount = 0.4f;
    Place(*canvas.Find("Stamina"), {0, 1}, {style::margin, -style::margin - 84});
    AddCounter(canvas, "Coins", Icon::Coin, palette::coin, "1250");
    // Two icon buttons stand between the counter and the corner, each taking a thumb, a lip and a
    // spacing.
    Place(*canvas.Find("Coins"), {1, 1},
          {-style::margin - 2 * (style::thumb + style::lip + style::spacing), -style::margin});
    Place(AddIconButton(canvas, "Map", Icon::Map, "M").Self(), {1, 1},
          {-style::margin - style::thumb - style::lip - style::spacing, -style::margin});
    Place(AddIconButton(canvas, "Pause", Icon::Pause, "Esc").Self(), {1, 1}, {-style::margin, -style::margin});
    const std::pair<Icon, Vec2> actions[] = {
        {Icon::Jump, {-40, 40}},     {Icon::Fire, {-220, 40}}, {Icon::Sprint, {-40, 220}}, {Icon::Fly, {-220, 220}},
        {Icon::Grenade, {-400, 40}}, {Icon::Aim, {-400, 220}}, {Icon::Roll, {-40, 400}},   {Icon::Laser, {-220, 400}}};
    // Each button bears its icon's name, which is how the fire button is found again below.
    for (const auto& [icon, at] : actions) Place(AddActionButton(canvas, IconName(icon), icon).Self(), {1, 0}, at);
    // The numbered power icons must follow one another in the enum; the buttons stack 132 apart,
    // at heights 40, 172 and 304.
    for (int i = 0; i < 3; ++i) {
        Place(AddActionButton(canvas, fmt::format("Power{}", i + 1),
                              static_cast<Icon>(static_cast<int>(Icon::Power1) + i), {}, style::smallActionButton)
                  .Self(),
              {1, 0}, {-580, 40 + 132.f * static_cast<float>(i)});
    }
    Object& panel = AddPanel(canvas, "Popup", {760, 460});
    Place(panel, {0.5f, 0.5f}, {-300, 0});
    Place(AddLabel(panel, "Title", "Mission passed", style::headingText).Self(), {0.5f, 1}, {0, -style::padding});
    Place(AddLabel(panel, "Reward", "<color=#f6c445>+500</color> coins", style::bodyText, style::textDim).Self(),
          {0.5f, 0.72f});
    Place(AddButton(panel, "Next", "Next").Self(), {0.5f, 0}, {0, style::padding + 130});
    Place(AddButton(panel, "Back", "Back", ButtonLook::Secondary, {300, 100}).Self(), {0, 0},
          {style::padding, style::padding});
    Place(AddButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward, {300, 100}).Self(), {1, 0},
          {-style::padding, style::padding});
    Frames(2);
    const Image picture = renderer.ReadFrame();
    // Saved ahead of the checks, so that the picture is there to look at when one fails.
    if (const char* folder = std::getenv("KESTRUN_PICTURES"))
        SavePng(picture, std::filesystem::path(folder) / "widgets.png");
    // A widget laid over a button would make it untappable, so this also holds the placements
    // above apart.
    for (const Ref<ui::Button>& button : canvas.GetAllInChildren<ui::Button>()) {
        EXPECT_EQ(ui::Interface::Get().WhyNotTappable(button->Self()), "") << button->Self().Name();
    }
    const Color next = SeenAt(picture, *canvas.Find("Next")), reward = SeenAt(picture, *canvas.Find("WatchAd"));
    // Channels are compared with a gap, so a shade may change as long as it stays clearly gold or
    // green.
    EXPECT_GT(next.r, next.b + 0.3f) << "the main way on is gold";
    EXPECT_GT(reward.g, reward.r + 0.2f) << "a reward is green";
    // A tenth in from the left and halfway up, this point has to stay clear of the panel's words
    // and buttons.
    EXPECT_LT(SeenAt(picture, panel, {0.1f, 0.5f}).r, 0.25f) << "panels are dark";
    EXPECT_GT(SeenAt(picture, *canvas.Find("Fire")).r, 0.8f) << "the icon shows on its button";
}

}  // namespace
}  // namespace kestrun::content::hud
