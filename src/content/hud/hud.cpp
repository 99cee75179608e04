#include "content/hud/hud.h"

#include "content/hud/health_meter.h"
#include "content/hud/hud_layout.h"
#include "content/hud/vehicle_controls.h"
#include "engine/input/touch_stick.h"
#include "engine/ui/canvas.h"
#include "game/core/coins_manager.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::content::hud {
namespace {

using namespace layout;

constexpr float healthLength = 300;  // reference px of the health bar
constexpr Vec2 pointsSize{100, 72};  // reference px of the health's number

Object& Group(Object& parent, std::string_view name) {
    Object& group = parent.AddChild(name);
    group.Add<ui::RectTransform>().Stretch();
    return group;
}

/// Health at the top left, over the stamina's bar.
void AddHealth(Object& hud) {
    Object& status = Group(hud, "Status");
    ui::Image& fill = AddGauge(status, "HealthBar", Icon::Health, palette::success, healthLength);
    // The bar turns from green as health falls; the heart stays red.
    Object& gauge = *status.Find("HealthBar");
    gauge.Find("Icon")->Get<ui::Image>()->color = palette::health;
    Place(gauge, topLeft, healthCorner);
    ui::Text& points = AddLabel(status, "Health", "100", style::bodyText, style::text, ui::Align::Start);
    points.style.bold = true;
    points.Rect().size = pointsSize;
    Place(points.Self(), topLeft, healthCorner + Vec2{gauge.Get<ui::RectTransform>()->size.x + style::padding, 0});
    auto& meter = status.Add<HealthMeter>();
    meter.fill = fill;
    meter.points = points;
}

/// The balance at the top right, with a "+" that offers coins for an ad.
void AddCoins(Object& hud) {
    ui::Button& more = AddIconButton(hud, "GetCoins", Icon::Plus, {}, ButtonLook::Reward);
    Place(more.Self(), topRight, getCoinsCorner);
    ui::Text& balance = AddCounter(hud, "Coins", Icon::Coin, palette::coin, "");
    Object& counter = *balance.Self().Parent();
    Place(counter, topRight, coinsCorner);
    auto& coins = counter.Add<game::Coins_Manager>();
    coins.coin = balance;
    coins.isGameplay = true;
    more.onClick.Add(coins, [&coins] { coins.EnableDisableCoinsRewardScreen(true); });
}

/// The controls of walking: Jump and Sprint at the bottom right, and the cross-hair. Flight ties Sprint to the
/// run's effects and the stamina.
void AddWalkingControls(game::GameplayController& hub, Object& controls) {
    Object& walking = Group(controls, "WalkingControls");
    hub.playerController = walking;
    hub.crossHair = AddCrossHair(walking, "CrossHair").Rect();
    ui::Button& jump = AddActionButton(walking, "Jump", Icon::Jump, "Space");
    PlaceAt(jump.Self(), layout::jump);
    hub.controllerbtns = {jump.Self()};
    ui::Button& run = AddActionButton(walking, "Sprint", Icon::Sprint, "Shift");
    PlaceAt(run.Self(), layout::sprint);
    hub.SimpleSprintButton = run.Self();
}

}  // namespace

void AddHud(game::GameplayController& hub, Object& root) {
    Object& hud = root.AddChild("Hud");
    hud.Add<ui::Canvas>().keepsClearOfEdges = true;
    hud.Hide();
    hub.canvasGroup = hud;

    Object& controls = Group(hud, "PlayerControls");
    hub.playerControls = controls;
    AddLookArea(controls, "LookArea");
    PlaceAt(AddStick(controls, "MoveStick").Self(), layout::stick);
    AddWalkingControls(hub, controls);
    PlaceAt(AddActionButton(controls, "Weapons", Icon::Weapons, "Tab", small).Self(), layout::weapons);
    AddVehicleControls(hub, controls);

    // Pause and the map stay while a mission's statement hides the controls.
    Place(AddIconButton(hud, "Pause", Icon::Pause, "Escape").Self(), topRight, pauseCorner);
    Place(AddIconButton(hud, "Map", Icon::Map, "M").Self(), topRight, mapCorner);
    AddHealth(hud);
    AddCoins(hud);
}

}  // namespace kestrun::content::hud
