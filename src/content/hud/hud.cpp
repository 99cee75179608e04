#include "content/hud/hud.h"

#include "content/art/palette.h"
#include "content/hud/health_meter.h"
#include "content/hud/hud_widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/coins_manager.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::content::hud {
namespace {

constexpr float margin = 56;  // reference pixels from the screen's edges
constexpr float gap = 36;     // between neighbouring buttons
constexpr Vec2 bottomLeft{0, 0}, bottomRight{1, 0}, topLeft{0, 1}, topRight{1, 1};

// Sizes in reference pixels; none is smaller than a thumb, 96.
constexpr float stickSize = 320;
constexpr float jumpSize = 200;
constexpr float sprintSize = 150;
constexpr float sideSize = 128;  ///< the buttons of every mode
constexpr float crossHairSize = 72;
constexpr Vec2 statusSize{440, 150};
constexpr float healthBarWidth = 236;

/// Health and coins, at the top left.
void AddStatus(Object& hud) {
    Object& status = Panel(hud, "Status", {topLeft, {margin, -margin}, statusSize, {0, 1}}).Self();
    constexpr float healthRow = -48, coinRow = -108, text = 100;
    Picture(status, "Heart", FrameIcon::heart, {topLeft, {58, healthRow}, {62, 62}});
    ui::Image& track =
        Picture(status, "HealthBar", FrameIcon::bar, {topLeft, {text, healthRow}, {healthBarWidth, 36}, {0, 0.5f}});
    track.color = palette::white.WithAlpha(0.22f);
    ui::Image& fill = Picture(track.Self(), "Fill", FrameIcon::bar, {.size = {healthBarWidth, 36}});
    fill.fill = ui::Image::Fill::Horizontal;
    ui::Text& points =
        Label(status, "Health", "100", 34, {topLeft, {text + healthBarWidth + 16, healthRow}, {90, 44}, {0, 0.5f}});
    points.style.horizontal = ui::Align::Start;
    auto& meter = status.Add<HealthMeter>();
    meter.fill = fill;
    meter.points = points;

    Picture(status, "Coin", FrameIcon::coin, {topLeft, {58, coinRow}, {54, 54}});
    ui::Text& coins = Label(status, "Coins", "", 46, {topLeft, {text, coinRow}, {320, 56}, {0, 0.5f}});
    coins.style.horizontal = ui::Align::Start;
    coins.color = palette::heroGold;
    auto& counter = coins.Self().Add<game::Coins_Manager>();
    counter.coin = coins;
    counter.isGameplay = true;
}

/// The controls of walking: the action buttons at the bottom right and the cross-hair.
void AddWalkingControls(game::GameplayController& hub, Object& controls) {
    Object& walking = Group(controls, "WalkingControls");
    hub.playerController = walking;
    hub.crossHair = Picture(walking, "CrossHair", FrameIcon::crossHair, {.size = Vec2{crossHairSize}}).Rect();
    const Vec2 jumpAt{-margin - jumpSize / 2, margin + jumpSize / 2};
    Object& jump = ActionButton(walking, "Jump", "Space", FrameIcon::jump, {bottomRight, jumpAt, Vec2{jumpSize}});
    hub.controllerbtns = {jump};
    const Vec2 sprintAt{jumpAt.x - (jumpSize + sprintSize) / 2 - gap, margin + sprintSize / 2 - 8};
    hub.SimpleSprintButton =
        ActionButton(walking, "Sprint", "Shift", FrameIcon::sprint, {bottomRight, sprintAt, Vec2{sprintSize}});
}

}  // namespace

void AddHud(game::GameplayController& hub, Object& root) {
    Object& hud = root.AddChild("Hud");
    hud.Add<ui::Canvas>();
    hud.Hide();
    hub.canvasGroup = hud;

    Object& controls = Group(hud, "PlayerControls");
    hub.playerControls = controls;
    LookArea(controls);
    MoveStick(controls, {bottomLeft, {margin + stickSize / 2 + 24, margin + stickSize / 2}, Vec2{stickSize}});
    AddWalkingControls(hub, controls);
    const float jumpTop = margin + jumpSize + gap;
    ActionButton(controls, "Weapons", "Tab", FrameIcon::weapons,
                 {bottomRight, {-margin - jumpSize / 2, jumpTop + sideSize / 2}, Vec2{sideSize}});

    // Pause and the map stay while a mission's statement hides the controls.
    const Vec2 pauseAt{-margin - sideSize / 2, -margin - sideSize / 2};
    ActionButton(hud, "Pause", "Escape", FrameIcon::pause, {topRight, pauseAt, Vec2{sideSize}});
    ActionButton(hud, "Map", "M", FrameIcon::map, {topRight, {pauseAt.x - sideSize - gap, pauseAt.y}, Vec2{sideSize}});
    AddStatus(hud);
}

}  // namespace kestrun::content::hud
