#include "content/hud/vehicle_controls.h"

#include "content/hud/hud_layout.h"
#include "content/hud/style/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/input/controls.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/gameplay_controller.h"
#include "game/core/radio.h"
#include "game/hero/rockets.h"

namespace kestrun::content::hud {
namespace {

using namespace layout;

// Reference pixels. The vehicles' buttons take the corner block's places: brake and up where Jump stands on foot,
// boost and down where Sprint does, the horn where Fly does.
constexpr float referenceHeight = 1080;
/// The slider spans the left edge between the offer's button over the stick and the gauges at the top.
constexpr float sliderBottom = preAdCardCorner.y + style::buttonSize.y + style::spacing;
constexpr float sliderTop = referenceHeight + staminaCorner.y - gauge - style::spacing;
constexpr Vec2 sliderSize{style::thumb + 14, sliderTop - sliderBottom};

/// Drives the flier's "Lift" axis: up is climb, the middle holds, down sinks.
Object& HeightSlider(Object& parent) {
    Object& object = AddPanel(parent, "HeightSlider", sliderSize);
    // On the left, above the stick: the right thumb has the action button, which must stay free to get out.
    Place(object, bottomLeft, {style::margin, sliderBottom});
    auto& slider = object.Add<ui::Slider>();
    slider.direction = ui::Slider::Direction::BottomToTop;
    slider.minValue = -1;
    slider.maxValue = 1;
    slider.SetValueWithoutNotify(0);
    ui::Image& knob = AddIcon(object, "Handle", Icon::Up, style::thumb);
    slider.handle = knob.Rect();
    slider.onValueChanged.Add(object, [](float value) { Controls::SetAxis("Lift", value); });
    return object;
}

ui::Button& RadioButton(Object& panel, const char* name, Icon icon, int index, void (game::MRadio::*call)()) {
    ui::Button& button = AddIconButton(panel, name, icon);
    const float step = iconButton + radioInset;
    Place(button.Self(), {0, 0.5f}, {radioInset + index * step, 0});
    button.onClick.Add(*panel.Get<game::MRadio>(), call);
    return button;
}

void AddRadio(game::GameplayController& hub, Object& controls) {
    Object& panel = AddPanel(controls, "Radio", radioSize);
    PlaceAt(panel, layout::radio);
    panel.Hide();
    // The radio plays while its panel is up, in a vehicle, and falls silent when the hero gets out.
    auto& radio = panel.Add<game::MRadio>();
    // The middle button shows what a tap does: pause while a song plays, play on while it is paused.
    radio.resumeSprite = IconTexture(Icon::Pause);
    radio.pauseSprite = IconTexture(Icon::Play);
    RadioButton(panel, "RadioPrevious", Icon::Previous, 0, &game::MRadio::PreviousSong);
    ui::Button& pause = RadioButton(panel, "RadioPlay", Icon::Pause, 1, &game::MRadio::PauseOrResume);
    radio.ResumePauseImage = pause.Self().Find("Icon")->Get<ui::Image>();
    RadioButton(panel, "RadioNext", Icon::Next, 2, &game::MRadio::NextSong);
    RadioButton(panel, "RadioQuieter", Icon::Minus, 3, &game::MRadio::VolumeDown);
    RadioButton(panel, "RadioLouder", Icon::Plus, 4, &game::MRadio::VolumeUp);
    RadioButton(panel, "RadioClose", Icon::Close, 5, &game::MRadio::CloseRadio);
    hub.radio = panel;
}

ui::Button& FireButton(Object& group) {
    ui::Button& fire = AddActionButton(group, "Fire", Icon::Fire, "Control", fireButton);
    PlaceAt(fire.Self(), layout::fire);
    return fire;
}

/// What a shot sounds like as it leaves, heard as the player's own sounds are.
Ref<AudioSource> ShotSound(Object& parent, const char* clip) {
    auto& sound = parent.AddChild(clip).Add<AudioSource>();
    sound.clip = AudioClip::Load(clip);
    return sound;
}

/// The fliers' rockets, which leave for what lies under their own cross-hair.
void AddRocketFire(Object& drone) {
    auto& rockets = drone.Add<game::FireRocket>();
    rockets.crossHair = AddCrossHair(drone, "RocketCrossHair").Rect();
    rockets.shootingAudioSource = ShotSound(drone, "RocketLaunch");
    FireButton(drone).onClick.Add(rockets, &game::FireRocket::Fire);
}

/// The tank's cannon: its button and its cross-hair, shown only in the tank, in place of the brake. The cannon's
/// aim follows the cross-hair while it is shown.
void AddCannonFire(Object& car) {
    ui::Image& sight = AddCrossHair(car, "CannonCrossHair");
    auto& cannon = sight.Self().Add<game::FireTankRocket>();
    cannon.shootingAudioSource = ShotSound(car, "TankCannon");
    ui::Button& fire = FireButton(car);
    fire.onClick.Add(cannon, &game::FireTankRocket::Fire);
    sight.Self().Hide();
    fire.Self().Hide();
}

Object& Group(Object& parent, std::string_view name) {
    Object& group = parent.AddChild(name);
    group.Add<ui::RectTransform>().Stretch();
    return group;
}

}  // namespace

void AddVehicleControls(game::GameplayController& hub, Object& controls) {
    ui::Button& action = AddActionButton(controls, "Action", Icon::Action, "E", style::smallActionButton);
    PlaceAt(action.Self(), vehicleAction);
    action.Self().Hide();
    hub.ActionButton = action.Self();

    Object& car = Group(controls, "CarControls");
    PlaceAt(AddActionButton(car, "Brake", Icon::Brake, "Space").Self(), jump);
    ui::Button& boost = AddActionButton(car, "Boost", Icon::Boost, "Shift");
    PlaceAt(boost.Self(), sprint);
    ui::Button& horn = AddActionButton(car, "Horn", Icon::Horn, "H", style::smallActionButton);
    PlaceAt(horn.Self(), fly);
    horn.onPress.Add(hub, &game::GameplayController::PlayCarHorn);
    hub.boostButton = boost.Self();
    AddCannonFire(car);
    car.Hide();
    hub.carController = car;

    Object& drone = Group(controls, "DroneControls");
    PlaceAt(AddActionButton(drone, "Up", Icon::Up, "Space").Self(), jump);
    PlaceAt(AddActionButton(drone, "Down", Icon::Down, "C").Self(), sprint);
    hub.sliderDrone = HeightSlider(drone);
    AddRocketFire(drone);
    drone.Hide();
    hub.droneControls = drone;

    AddRadio(hub, controls);
}

}  // namespace kestrun::content::hud
