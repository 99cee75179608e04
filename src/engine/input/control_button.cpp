/*
 * Turns presses of the button beside it into a single hold on a named control.
 */
#include "engine/input/control_button.h"

#include "engine/core/fault.h"
#include "engine/input/controls.h"
#include "engine/ui/button.h"

namespace kestrun {

void ControlButton::Created() {
    // Copied once, so press and release agree even if `name` changes in between.
    bound = name.empty() ? Self().Name() : name;
    const Ref<ui::Button> button = Self().Get<ui::Button>();
    if (!button) return Faults::Report("A control button on " + Self().Path() + " has no button beside it");
    button->onPress.Add(*this, &ControlButton::Press);
    button->onRelease.Add(*this, &ControlButton::Release);
}

// Gives back a hold still in force; `Controls` counts holders and would otherwise keep the control
// down.
void ControlButton::Disabled() { Release(); }

void ControlButton::Press() {
    if (held) return;
    held = true;
    Controls::PressButton(bound);
}

void ControlButton::Release() {
    if (!held) return;
    held = false;
    Controls::ReleaseButton(bound);
}

}  // namespace kestrun
