#include "content/hud/flight_hud.h"

#include "engine/input/control_button.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/fly_switch.h"
#include "game/hero/stamina.h"

namespace kestrun::content::hud {
namespace {

constexpr Vec2 roundButton{150, 150};  // reference px: well over a thumb
constexpr Color buttonColor = Color::Hex(0x1d2a3a, 0.72f);
constexpr Color flyColor = Color::Hex(0x2f8fc4, 0.85f);
constexpr Color barBack = Color::Hex(0x1d2a3a, 0.6f);
constexpr Color staminaColor = Color::Hex(0xf2c14e);
constexpr Color veilColor = Color::Hex(0x14507a, 0.45f);

/// A widget anchored to a corner of its parent, `position` away from it.
Object& Widget(Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    Object& object = parent.AddChild(name);
    auto& rect = object.Add<ui::RectTransform>();
    rect.Anchor(anchor);
    rect.position = position;
    rect.size = size;
    object.Add<ui::Image>().color = color;
    return object;
}

ui::Button& RoundButton(Object& parent, std::string_view name, Vec2 position, std::string key, std::string label,
                        Color color = buttonColor) {
    Object& object = Widget(parent, name, {1, 0}, position, roundButton, color);
    auto& button = object.Add<ui::Button>();
    button.key = std::move(key);
    Object& caption = object.AddChild("Label");
    caption.Add<ui::RectTransform>().Stretch();
    auto& text = caption.Add<ui::Text>();
    text.text = std::move(label);
    text.style.size = 34;
    text.style.bold = true;
    text.color = Color::Hex(0xffffff);
    return button;
}

}  // namespace

void AddFlightControls(game::GameplayController& hub) {
    Object& controls = *hub.playerControls;
    // Left of the walking sprint button, clear of the rolls that show above it in flight.
    ui::Button& fly = RoundButton(controls, "Fly", {-560, 140}, "F", "FLY", flyColor);
    fly.onClick.Add(hub, &game::GameplayController::FlyingHeroMethod);
    hub.flyBtn = fly.Self();

    ui::Button& sprint = RoundButton(controls, "FlySprint", {-190, 190}, "Shift", "BOOST");
    game::ZisFlying& flight = *hub.ZisFlyingController;
    sprint.onPress.Add(flight, &game::ZisFlying::StartFlySprint);
    sprint.onRelease.Add(flight, &game::ZisFlying::FinishFlySprint);
    sprint.Self().Hide();
    hub.FlySprintButton = sprint.Self();

    const struct {
        const char* name;
        Vec2 position;
        const char* key;
        const char* label;
    } rolls[] = {
        {"RollLeft", {-380, 360}, "Z", "<"}, {"RollUp", {-190, 400}, "X", "^"}, {"RollRight", {-0, 360}, "C", ">"}};
    for (const auto& roll : rolls) {
        ui::Button& button = RoundButton(controls, roll.name, roll.position + Vec2{-100, 0}, roll.key, roll.label);
        button.Self().Add<ControlButton>();
        button.Self().Hide();
        hub.otherFlyButtons.push_back(button.Self());
    }
}

void AddStaminaBar(game::GameplayController& hub) {
    Object& hud = *hub.canvasGroup;
    Object& bar = Widget(hud, "StaminaBar", {0, 1}, {300, -120}, {360, 22}, barBack);
    Object& fill = Widget(bar, "StaminaFill", {0.5f, 0.5f}, {}, {352, 14}, staminaColor);
    auto& filler = *fill.Get<ui::Image>();
    filler.fill = ui::Image::Fill::Horizontal;
    auto& stamina = bar.Add<game::StaminaController>();
    stamina.StaminaFiller = filler;
    // The walking sprint button switches the run's effects as it is held; an empty bar takes the button away.
    if (const Ref<ui::Button> run = hub.SimpleSprintButton ? hub.SimpleSprintButton->Get<ui::Button>() : nullptr) {
        run->onPress.Add(hub, &game::GameplayController::PlaySprintParticles, true);
        run->onRelease.Add(hub, &game::GameplayController::PlaySprintParticles, false);
    }
    stamina.RunButton = hub.SimpleSprintButton;
    stamina.OnStminaEnd.Add(hub, &game::GameplayController::PlaySprintParticles, false);

    Object& panel = Widget(hud, "StaminaPanel", {0.5f, 0.5f}, {0, 220}, {720, 220}, barBack);
    Object& words = panel.AddChild("Words");
    words.Add<ui::RectTransform>().Stretch(16);
    auto& text = words.Add<ui::Text>();
    text.text = "Out of stamina! Super speed is back in a moment.";
    text.style.vertical = ui::Align::Start;
    text.color = Color::Hex(0xffffff);
    auto& dialog = panel.Add<game::StaminaDialog>();
    Object& refill = Widget(panel, "StaminaRefill", {0.5f, 0}, {0, 60}, {420, 90}, flyColor);
    refill.Add<ui::Button>().onClick.Add(dialog, &game::StaminaDialog::WatchVideo);
    Object& caption = refill.AddChild("Label");
    caption.Add<ui::RectTransform>().Stretch();
    auto& label = caption.Add<ui::Text>();
    label.text = "Watch ad: full stamina";
    label.style.bold = true;
    label.color = Color::Hex(0xffffff);
    panel.Hide();
    stamina.StaminaPanel = panel;
}

Object& AddUnderwaterView(Object& hud) {
    Object& veil = hud.AddChild("UnderwaterView");
    veil.Add<ui::RectTransform>().Stretch();
    auto& image = veil.Add<ui::Image>();
    image.color = veilColor;
    image.raycastTarget = false;
    veil.Hide();
    return veil;
}

}  // namespace kestrun::content::hud
