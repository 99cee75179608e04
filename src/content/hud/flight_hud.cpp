#include "content/hud/flight_hud.h"

#include "content/hud/hud_layout.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/fly_switch.h"
#include "game/hero/stamina.h"

namespace kestrun::content::hud {
namespace {

using namespace layout;

constexpr float staminaLength = 300;  // reference px, as long as the health bar above it
constexpr Color veilColor = Color::Hex(0x14507a, 0.45f);
constexpr Vec2 staminaPanelSize{720, 250};  // reference px: the notice, and the offer to refill below it

struct Roll {
    const char* name;
    const char* key;
    Icon icon;
    bool mirrored;  ///< the icon turns the other way
};

constexpr Roll rollButtons[] = {
    {"RollLeft", "Z", Icon::Roll, true}, {"RollUp", "X", Icon::Up, false}, {"RollRight", "C", Icon::Roll, false}};

/// Flips the button's icon left for right.
void Mirror(ui::Button& button) {
    ui::Image& icon = *button.Self().Find("Icon")->Get<ui::Image>();
    std::swap(icon.uvMin.x, icon.uvMax.x);
}

}  // namespace

void AddFlightControls(game::GameplayController& hub) {
    Object& controls = *hub.playerControls;
    ui::Button& fly = AddActionButton(controls, "Fly", Icon::Fly, "F");
    PlaceAt(fly.Self(), layout::fly);
    fly.onClick.Add(hub, &game::GameplayController::FlyingHeroMethod);
    hub.flyBtn = fly.Self();

    // Flight's main button, in the corner where Jump stands on foot.
    ui::Button& sprint = AddActionButton(controls, "FlySprint", Icon::FlySprint, "Shift");
    PlaceAt(sprint.Self(), layout::jump);
    game::ZisFlying& flight = *hub.ZisFlyingController;
    sprint.onPress.Add(flight, &game::ZisFlying::StartFlySprint);
    sprint.onRelease.Add(flight, &game::ZisFlying::FinishFlySprint);
    sprint.Self().Hide();
    hub.FlySprintButton = sprint.Self();

    for (size_t i = 0; i < std::size(rollButtons); ++i) {
        ui::Button& button = AddActionButton(controls, rollButtons[i].name, rollButtons[i].icon, rollButtons[i].key,
                                             style::smallActionButton);
        PlaceAt(button.Self(), layout::rolls[i]);
        if (rollButtons[i].mirrored) Mirror(button);
        button.Self().Hide();
        hub.otherFlyButtons.push_back(button.Self());
    }
}

void AddStaminaBar(game::GameplayController& hub) {
    Object& hud = *hub.canvasGroup;
    ui::Image& fill = AddGauge(hud, "StaminaBar", Icon::Stamina, palette::stamina, staminaLength);
    fill.Self().SetName("StaminaFill");
    Object& bar = *hud.Find("StaminaBar");
    Place(bar, topLeft, staminaCorner);
    auto& stamina = bar.Add<game::StaminaController>();
    stamina.StaminaFiller = fill;
    // An empty bar takes the walking sprint button away, and with it the run's effects.
    stamina.RunButton = hub.SimpleSprintButton;
    stamina.OnStminaEnd.Add(hub, &game::GameplayController::PlaySprintParticles, false);

    Object& panel = AddPanel(hud, "StaminaPanel", staminaPanelSize);
    PlaceAt(panel, notice);
    ui::Text& words = AddLabel(panel, "Words", "Out of stamina! Super speed is back in a moment.", style::smallText);
    Place(words.Self(), {0.5f, 1}, {0, -style::padding});
    auto& dialog = panel.Add<game::StaminaDialog>();
    ui::Button& refill = AddButton(panel, "StaminaRefill", "Watch ad: full stamina", ButtonLook::Reward);
    Place(refill.Self(), {0.5f, 0}, {0, style::padding});
    refill.onClick.Add(dialog, &game::StaminaDialog::WatchVideo);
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
