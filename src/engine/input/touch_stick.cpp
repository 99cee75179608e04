/*
 * Turns a finger's position or the held keys into a push no longer than 1, which goes to two input
 * axes and the knob. Pressed and Dragged lead to Follow, while Update reads the keys only when
 * nothing holds the stick. Each change goes through Set, so value, axes and knob stay in step.
 */
#include "engine/input/touch_stick.h"

#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"

namespace kestrun {

void TouchStick::Follow(Vec2 screenPoint) {
    const Ref<ui::RectTransform> rect = Self().Get<ui::RectTransform>();
    if (!rect) return;
    const ScreenRect local = rect->LocalRect();
    // A widget 200 wide with no radius has a reach of 100, so a finger 50 right of the middle
    // gives 0.5.
    const float reach = radius > 0 ? radius : local.size.x / 2;
    const Vec2 offset = rect->ScreenToLocal(screenPoint) - (local.min + local.size / 2.f);
    Set(reach > 0 ? ClampLength(offset / reach, 1) : Vec2{});
}

void TouchStick::Released(const ui::Pointer&, bool) {
    if (!IsHeld()) Set({});
}

void TouchStick::Update() {
    if (IsHeld()) return;
    const auto pushed = [](const std::string& key) { return Input::KeyHeld(key) ? 1.f : 0.f; };
    const Vec2 keys{pushed(rightKey) - pushed(leftKey), pushed(upKey) - pushed(downKey)};
    // As a button's key, only while a finger could reach it: a popup over the stick stops the hero, keys held or not.
    const bool reachable = keys == Vec2{} || ui::Interface::Get().WhyNotTappable(Self()).empty();
    // Up and right together make (1, 1), which is cut to about 0.71 each.
    Set(reachable ? ClampLength(keys, 1) : Vec2{});
}

void TouchStick::Disabled() {
    PointerTarget::Disabled();
    // The axes live in Controls and would otherwise keep the last push.
    Set({});
}

void TouchStick::Set(Vec2 newValue) {
    value = newValue;
    Controls::SetAxis(horizontalAxis, value.x);
    Controls::SetAxis(verticalAxis, value.y);
    if (!knob) return;
    const Ref<ui::RectTransform> rect = Self().Get<ui::RectTransform>();
    const float reach = radius > 0 ? radius : (rect ? rect->LocalRect().size.x / 2 : 0);
    knob->position = value * reach;
}

}  // namespace kestrun
