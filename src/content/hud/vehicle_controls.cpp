#include "content/hud/vehicle_controls.h"

#include "content/art/palette.h"
#include "content/hud/hud_widgets.h"
#include "engine/input/controls.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::content::hud {
namespace {

// Reference pixels, as the rest of the HUD; none is smaller than a thumb, 96.
constexpr float margin = 56;
constexpr float gap = 36;
constexpr float mainSize = 200;  ///< brake, and up: where jump is on foot
constexpr float sideSize = 150;  ///< boost, and down: where sprint is
constexpr float smallSize = 128;
constexpr float radioSize = 104;
constexpr Vec2 sliderSize{110, 420};
constexpr float sliderAbove = 100;  ///< from the middle of the screen's height, clear of the stick
constexpr Vec2 bottomRight{1, 0}, top{0.5f, 1}, left{0, 0.5f};
constexpr float radioTop = -40;  ///< at the top, between the health and the pause button

constexpr Vec2 mainAt{-margin - mainSize / 2, margin + mainSize / 2};
constexpr Vec2 sideAt{mainAt.x - (mainSize + sideSize) / 2 - gap, margin + sideSize / 2 - 8};
constexpr Vec2 aboveAt{mainAt.x, margin + mainSize + 2 * gap + smallSize * 1.5f};  ///< above the weapons

/// Drives the flier's "Lift" axis: up is climb, the middle holds, down sinks.
Object& HeightSlider(Object& parent) {
    Object& object = parent.AddChild("HeightSlider");
    // Above the stick, on the left: the right thumb has the buttons.
    Place(object, {left, {margin + sliderSize.x / 2, sliderAbove}, sliderSize});
    object.Add<ui::Image>().texture = PanelTexture(static_cast<int>(sliderSize.x), static_cast<int>(sliderSize.y));
    auto& slider = object.Add<ui::Slider>();
    slider.direction = ui::Slider::Direction::BottomToTop;
    slider.minValue = -1;
    slider.maxValue = 1;
    slider.SetValueWithoutNotify(0);
    ui::Image& knob = Picture(object, "Handle", Icon::stickKnob, {.size = {96, 96}});
    slider.handle = knob.Rect();
    slider.onValueChanged.Add(object, [](float value) { Controls::SetAxis("Lift", value); });
    return object;
}

void RadioButton(Object& panel, const char* name, Icon icon, float x, void (game::ZAudioManager::*call)()) {
    Object& button = ActionButton(panel, name, "", icon, {{0, 0.5f}, {x, 0}, Vec2{radioSize}});
    button.Get<ui::Button>()->onClick.Add(button, [call] {
        if (const Ref<game::ZAudioManager>& audio = game::ZAudioManager::Instance) ((*audio).*call)();
    });
}

void AddRadio(game::GameplayController& hub, Object& controls) {
    ui::Image& panel =
        Panel(controls, "Radio", {top, {0, radioTop}, {4 * radioSize + 5 * 16, radioSize + 24}, {0.5f, 1}});
    Object& radio = panel.Self();
    const float step = radioSize + 16;
    RadioButton(radio, "RadioPlay", Icon::radio, 16 + radioSize / 2, &game::ZAudioManager::PlayRadioSong);
    RadioButton(radio, "RadioPrevious", Icon::previous, 16 + radioSize / 2 + step,
                &game::ZAudioManager::PlayPreviousSong);
    RadioButton(radio, "RadioNext", Icon::next, 16 + radioSize / 2 + 2 * step, &game::ZAudioManager::PlayNextSong);
    RadioButton(radio, "RadioStop", Icon::stop, 16 + radioSize / 2 + 3 * step, &game::ZAudioManager::StopRadio);
    radio.Hide();
    hub.radio = radio;
}

}  // namespace

void AddVehicleControls(game::GameplayController& hub, Object& controls) {
    Object& action = ActionButton(controls, "Action", "E", Icon::action, {bottomRight, aboveAt, Vec2{smallSize}});
    action.Hide();
    hub.ActionButton = action;

    Object& car = Group(controls, "CarControls");
    ActionButton(car, "Brake", "Space", Icon::brake, {bottomRight, mainAt, Vec2{mainSize}});
    Object& boost = ActionButton(car, "Boost", "Shift", Icon::boost, {bottomRight, sideAt, Vec2{sideSize}});
    Object& horn =
        ActionButton(car, "Horn", "H", Icon::horn,
                     {bottomRight, {sideAt.x, sideAt.y + sideSize / 2 + gap + smallSize / 2}, Vec2{smallSize}});
    horn.Get<ui::Button>()->onPress.Add(hub, &game::GameplayController::PlayCarHorn);
    hub.boostButton = boost;
    car.Hide();
    hub.carController = car;

    Object& drone = Group(controls, "DroneControls");
    ActionButton(drone, "Up", "Space", Icon::up, {bottomRight, mainAt, Vec2{mainSize}});
    ActionButton(drone, "Down", "C", Icon::down, {bottomRight, sideAt, Vec2{sideSize}});
    hub.sliderDrone = HeightSlider(drone);
    drone.Hide();
    hub.droneControls = drone;

    AddRadio(hub, controls);
}

}  // namespace kestrun::content::hud
