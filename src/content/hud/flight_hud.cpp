#include "content/hud/flight_hud.h"

#include "content/hud/hud_layout.h"
#include "engine/render/camera.h"
#include "game/core/enable_events.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/fly_switch.h"
#include "game/hero/roll_moves.h"
#include "game/hero/sprint_particles.h"
#include "game/hero/stamina.h"
#include "game/hero/water.h"
#include "kits/drone/teleport_effect.h"

namespace kestrun::content::hud {
namespace {

using namespace layout;

constexpr float staminaLength = 300;  // reference px, as long as the health bar above it
constexpr Color veilColor = Color::Hex(0x14507a, 0.45f);
constexpr Vec2 respawnSize{760, 420};  // reference px
constexpr Vec2 respawnButton{300, 100};
constexpr int forwardRoll = 2;  ///< the walker's animator rolls by this number

struct Roll {
    const char* name;
    const char* key;
    Icon icon;
    bool mirrored;  ///< the icon turns the other way
};

constexpr Roll rollButtons[] = {
    {"RollLeft", "Z", Icon::Roll, true}, {"RollUp", "X", Icon::Up, false}, {"RollRight", "V", Icon::Roll, false}};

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

    // Up and Down come and go with the flight sprint, which stands for flight in the HUD.
    Object& climbing = controls.AddChild("Climbing");
    climbing.Add<ui::RectTransform>().Stretch();
    PlaceAt(AddActionButton(climbing, "Up", Icon::Up, "Space").Self(), layout::climb);
    PlaceAt(AddActionButton(climbing, "Down", Icon::Down, "C").Self(), layout::sink);
    climbing.Hide();
    auto& shown = sprint.Self().Add<game::EnableCams>();
    shown.OnEnableEvent.Add(climbing, &Object::Show);
    shown.OnDisableEvent.Add(climbing, &Object::Hide);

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
    // The walking sprint button switches the run's effects as it is held; an empty bar takes the button away.
    if (const Ref<ui::Button> run = hub.SimpleSprintButton ? hub.SimpleSprintButton->Get<ui::Button>() : nullptr) {
        run->onPress.Add(hub, &game::GameplayController::PlaySprintParticles, true);
        run->onRelease.Add(hub, &game::GameplayController::PlaySprintParticles, false);
    }
    stamina.RunButton = hub.SimpleSprintButton;
    stamina.OnStminaEnd.Add(hub, &game::GameplayController::PlaySprintParticles, false);

    // A brief word in the middle of the view, where the running player looks.
    Object& low = AddPanel(hud, "StaminaLowMsg", noticeSize);
    PlaceAt(low, notice);
    AddLabel(low, "Text", "Out of stamina! Super speed is back in a moment.", style::smallText)
        .Rect()
        .Stretch(style::padding / 2);
    low.Add<game::StaminaLowMsg>();
    low.Hide();
    stamina.OnStminaEnd.Add(low, &Object::Show);

    // A card under the gauges, which leaves the game free to play on.
    Object& panel = AddPanel(hud, "StaminaPanel", cardSize);
    Place(panel, topLeft, staminaCardCorner);
    ui::Text& words = AddLabel(panel, "Words", "Run again at once with a full bar.", style::smallText);
    words.Rect().size = {cardButton.x, style::smallText * 2.8f};
    Place(words.Self(), {0.5f, 1}, {0, -cardInset / 2});
    auto& dialog = panel.Add<game::StaminaDialog>();
    ui::Button& refill = AddButton(panel, "StaminaRefill", "Refill: watch ad", ButtonLook::Reward, cardButton);
    Place(refill.Self(), {0.5f, 0}, {0, cardInset});
    refill.onClick.Add(dialog, &game::StaminaDialog::WatchVideo);
    // Asking for the refill has answered the word, which would otherwise wait out the ad.
    refill.onClick.Add(low, &Object::Hide);
    panel.Hide();
    stamina.StaminaPanel = panel;
}

Object& AddUnderwaterView(Object& hud) {
    Object& veil = hud.AddChild("UnderwaterView");
    // It tints the sea behind the HUD, not the gauges and buttons over it, which would fade into the blue.
    veil.SetSiblingIndex(0);
    veil.Add<ui::RectTransform>().Stretch();
    auto& image = veil.Add<ui::Image>();
    image.color = veilColor;
    image.raycastTarget = false;
    veil.Hide();
    return veil;
}

void AddRollButton(game::GameplayController& hub) {
    Object& walking = *hub.playerController;
    Object& panel = walking.AddChild("RollMoves");
    panel.Add<ui::RectTransform>().Stretch();
    auto& rolls = panel.Add<game::RollForwordBackword>();
    ui::Button& roll = AddActionButton(panel, "Roll", Icon::Roll, "R", style::smallActionButton);
    PlaceAt(roll.Self(), layout::roll);
    roll.onClick.Add(rolls, &game::RollForwordBackword::ChnageAnimIndex, forwardRoll);
    roll.onClick.Add(rolls, &game::RollForwordBackword::RollOver);
    rolls.RollOverBtn = roll.Self();
    hub.controllerbtns.push_back(panel);
}

void AddRespawnDialog(game::GameplayController& hub, game::UnderwaterEffect& water) {
    Object& hud = *hub.canvasGroup;
    Object& panel = AddPopup(hud, respawnDialog, respawnSize, "Into the water");
    Object& dialog = *panel.Parent();
    ui::Text& words = AddLabel(panel, "Words", "Swim to the shore, or go back to where you started?", style::bodyText,
                               style::textDim);
    words.Rect().size = {respawnSize.x - 2 * style::padding, 120};
    words.Rect().position = {0, 30};
    auto& respawn = dialog.Add<game::RespawnPlayerWater>();
    if (hub.Camera_Player) respawn.effect = hub.Camera_Player->Self().Get<drone::TeleportEffect>();
    ui::Button& yes = AddButton(panel, "Respawn", "Respawn", ButtonLook::Primary, respawnButton);
    Place(yes.Self(), {1, 0}, {-style::padding, style::padding});
    yes.onClick.Add(respawn, &game::RespawnPlayerWater::Yes_Respawn);
    ui::Button& swim = AddButton(panel, "SwimOn", "Swim on", ButtonLook::Secondary, respawnButton);
    Place(swim.Self(), {0, 0}, {style::padding, style::padding});
    swim.onClick.Add(respawn, &game::RespawnPlayerWater::Off_Screen);

    // While the hero swims on, an icon under the gauges asks again.
    ui::Button& info = AddIconButton(hud, "RespawnInfo", Icon::Back, "I");
    Place(info.Self(), topLeft, staminaCardCorner);
    info.Self().Hide();
    respawn.InfoIcon = info.Self();
    swim.onClick.Add(info.Self(), &Object::Show);
    info.onClick.Add(dialog, &Object::Show);
    info.onClick.Add(info.Self(), &Object::Hide);
    dialog.Hide();
    // A swim that a flight or a run across the water ends in it is a fall, maybe far out at sea; a walk into the sea
    // is not.
    water.OnStartSwimAbility.Add(dialog, [&hub, &dialog] {
        const Ref<game::SprintParticles> run =
            hub.player ? hub.player->Get<game::SprintParticles>() : Ref<game::SprintParticles>();
        if (hub.EnteredInWater || (run && run->droppedInWater)) dialog.Show();
    });
    water.OnStopSwimAbility.Add(dialog, &Object::Hide);
    water.OnStopSwimAbility.Add(info.Self(), &Object::Hide);
}

}  // namespace kestrun::content::hud
