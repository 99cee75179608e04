#include "content/menus/wheel.h"

#include <fmt/format.h>

#include "content/hud/style/raster.h"
#include "content/hud/style/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/static.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flat_shape.h"
#include "game/core/enable_events.h"
#include "game/core/radio.h"
#include "game/frontend/menu_details.h"
#include "game/frontend/spin_wheel.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

constexpr int segmentCount = std::size(wheelPrizes);
constexpr float segmentAngle = 360.f / segmentCount;  // degrees
constexpr float wheelSize = 640;                      // reference px across
constexpr float outerRadius = 300;                    // reference px
constexpr float innerRadius = 70;                     // the hub, where the pointer's ray starts
constexpr float gapAngle = 1.5f;                      // degrees of rim between two segments
constexpr int arcSteps = 10;                          // corners along each arc of a segment
constexpr float labelRadius = 195;                    // reference px from the middle to a prize's words
constexpr int wheelPixels = 640;
constexpr int canvasOrder = 40;        // over the city's HUD
constexpr float titleDrop = 100;       // reference px from the top: under the HUD's top row
constexpr Vec2 panelSize{820, 600};    // three lines of the prize clear of the title and the offer under them
constexpr Vec2 panelButton{340, 112};  // two side by side, with room between them and at the panel's rim
constexpr const char* spinSound = "WheelSpin";
constexpr Color segmentColors[] = {palette::heroRed, palette::accent, palette::teal, palette::violet};

/// Clockwise from straight up, as on a clock, in the wheel's own space with y up.
Vec2 OnClock(float degrees, float radius) { return {Sin(degrees) * radius, Cos(degrees) * radius}; }

/// Segment `index`'s outline: from the hub to the rim, within its share of the turn less the gap.
std::vector<Vec2> SegmentCorners(int index) {
    const float from = (index - 0.5f) * segmentAngle + gapAngle / 2;
    const float to = (index + 0.5f) * segmentAngle - gapAngle / 2;
    std::vector<Vec2> corners;
    for (int step = 0; step <= arcSteps; ++step)
        corners.push_back(OnClock(from + (to - from) * step / arcSteps, outerRadius));
    for (int step = arcSteps; step >= 0; --step)
        corners.push_back(OnClock(from + (to - from) * step / arcSteps, innerRadius));
    return corners;
}

std::string PrizeWords(int prize) {
    switch (prize) {
        case game::SpinWheelRewardPanel::gun: return "GUN";
        case game::SpinWheelRewardPanel::grenades: return "GRENADES";
        case game::SpinWheelRewardPanel::powers: return "POWERS";
        default: return fmt::format("${}", prize);
    }
}

Static<TextureId> wheelPicture;

/// The segments in turn of colour on a dark rim, painted once for each engine.
TextureId WheelPicture() {
    if (wheelPicture) return wheelPicture;
    Raster raster({wheelPixels, wheelPixels}, wheelPixels / wheelSize, Vec2{wheelPixels / 2.f});
    raster.Fill(shape::Circle({}, outerRadius + 18), palette::charcoal);
    raster.Fill(shape::Ring({}, outerRadius + 9, 6), palette::coin);
    for (int i = 0; i < segmentCount; ++i) {
        raster.Fill(shape::Polygon(SegmentCorners(i)), segmentColors[i % std::size(segmentColors)]);
    }
    raster.Fill(shape::Circle({}, innerRadius - 8), palette::coin);
    raster.Fill(shape::Circle({}, innerRadius - 20), palette::charcoal);
    wheelPicture = Textures::Create(raster.Picture());
    return wheelPicture;
}

Static<TextureId> pointerPicture;

TextureId PointerPicture() {
    if (pointerPicture) return pointerPicture;
    Raster raster({96, 96}, 1, {48, 48});
    raster.Fill(shape::Polygon({{-34, 40}, {34, 40}, {0, -40}}), palette::coin);
    raster.Fill(shape::Polygon({{-22, 30}, {22, 30}, {0, -22}}), palette::white);
    pointerPicture = Textures::Create(raster.Picture());
    return pointerPicture;
}

/// The turning wheel, whose segments are hit by the ray from `holder`'s middle and named by their prizes.
Object& AddTurningWheel(Object& holder) {
    Object& wheel = holder.AddChild("Wheel");
    wheel.Add<ui::RectTransform>();
    auto& face = wheel.Add<ui::Image>();
    face.texture = WheelPicture();
    face.Rect().size = Vec2{wheelSize};
    for (int i = 0; i < segmentCount; ++i) {
        Object& segment = wheel.AddChild(std::to_string(wheelPrizes[i]));
        segment.Add<ui::RectTransform>().size = Vec2{wheelSize};
        segment.Add<ui::FlatShape>().points = SegmentCorners(i);
        ui::Text& words = AddLabel(segment, "Prize", PrizeWords(wheelPrizes[i]), style::smallText);
        words.style.bold = true;
        words.Rect().size = {220, 44};
        words.Rect().position = OnClock(i * segmentAngle, labelRadius);
        // Read from the middle outwards: a roll turns the flat layer anticlockwise, against the clock's angle.
        words.Self().SetLocalRotation(Euler(0, 0, 90 - i * segmentAngle));
    }
    return wheel;
}

void AddRewardPanel(Object& screen, game::SpinWheel& spin) {
    Object& panel = AddPopup(screen, "RewardPanel", panelSize, "You won!");
    auto& reward = panel.Add<game::SpinWheelRewardPanel>();
    reward.spinWheel = spin;
    ui::Text& words = AddLabel(panel, "Prize", "", style::headingText);
    words.Rect().size = {panelSize.x - 2 * style::padding, 200};
    words.Rect().position = {0, 60};
    reward.rewardText = words;
    ui::Text& offer = AddLabel(panel, "Again", "Watch an ad to win it again", style::bodyText, style::textDim);
    offer.Rect().size.x = panelSize.x - 2 * style::padding;
    Place(offer.Self(), {0.5f, 0}, {0, style::padding + style::buttonSize.y + style::spacing});
    reward.watchText = offer.Self();
    ui::Button& watch = AddButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward, panelButton);
    Place(watch.Self(), {0.5f, 0}, {(panelButton.x + style::spacing) / 2, style::padding});
    watch.onClick.Add(reward, &game::SpinWheelRewardPanel::WatchAd);
    reward.WatchBtn = watch.Self();
    ui::Button& close = AddButton(panel, "Close", "Close", ButtonLook::Secondary, panelButton);
    close.key = "Escape";
    Place(close.Self(), {0.5f, 0}, {-(panelButton.x + style::spacing) / 2, style::padding});
    close.onClick.Add(spin, &game::SpinWheel::CloseButton);
    panel.Parent()->Hide();
    spin.rewardPanel = *panel.Parent();
}

}  // namespace

void AddWheel(Object& root) {
    Object& screen = root.AddChild("WheelScreen");
    screen.Add<ui::Canvas>().order = canvasOrder;
    // The frozen city falls silent under the wheel, which alone is heard.
    screen.Add<game::SoundController>();
    // Dims the paused city and takes every touch beneath it.
    Object& cover = screen.AddChild("Cover");
    cover.Add<ui::RectTransform>();
    cover.Add<ui::Image>().color = Color::Hex(0x0b0f18, 0.86f);
    cover.Get<ui::RectTransform>()->Stretch();
    ui::Text& title = AddLabel(screen, "Title", "Spin the wheel", style::titleText);
    title.style.bold = true;
    Place(title.Self(), {0.5f, 1}, {0, -titleDrop});

    Object& holder = screen.AddChild("SpinWheel");
    holder.Add<ui::RectTransform>().size = Vec2{wheelSize};
    holder.Get<ui::RectTransform>()->position = {0, -60};
    auto& spin = holder.Add<game::SpinWheel>();
    Object& wheel = AddTurningWheel(holder);
    spin.wheel = wheel;
    auto& tap = wheel.Add<ui::Button>();
    tap.onClick.Add(spin, &game::SpinWheel::MoveWheel);
    auto& sound = holder.Add<AudioSource>();
    sound.clip = AudioClip::Load(spinSound);
    sound.loop = true;
    sound.spatialBlend = 0;
    sound.ignoreListenerPause = true;
    spin.audioSource = sound;
    Object& pointer = holder.AddChild("Pointer");
    pointer.Add<ui::RectTransform>();
    auto& mark = pointer.Add<ui::Image>();
    mark.texture = PointerPicture();
    mark.raycastTarget = false;
    mark.Rect().size = Vec2{96};
    Place(pointer, {0.5f, 1}, {0, 40});

    ui::Text& hint = AddLabel(screen, "TapHint", "Tap the wheel to spin", style::headingText, palette::coin);
    Place(hint.Self(), {0.5f, 0}, {0, style::margin});
    spin.spinWheelTapText = hint.Self();
    ui::Button& close = AddIconButton(screen, "Close", Icon::Close, "Escape");
    Place(close.Self(), {1, 1}, {-style::margin, -style::margin});
    close.onClick.Add(spin, &game::SpinWheel::CloseButton);
    AddRewardPanel(screen, spin);
    // No leaving while the wheel turns: from the tap, as the hint goes, until it has named the prize or may spin again.
    auto& lock = close.Self().Add<game::EnableDisableClickable>();
    const auto unlock = [&lock] { lock.EnableButtonInteractable(true); };
    auto& standing = hint.Self().Add<game::EnableCams>();
    standing.OnEnableEvent.Add(lock, unlock);
    standing.OnDisableEvent.Add(lock, [&lock] { lock.EnableButtonInteractable(false); });
    spin.rewardPanel->Add<game::EnableCams>().OnEnableEvent.Add(lock, unlock);
}

}  // namespace kestrun::content::menus
