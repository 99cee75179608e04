/*
 * Answers for a binding by asking its named key, pad control and on-screen control in turn,
 * skipping those with an empty name.
 */
#include "kits/flyer/input_binding.h"

#include <cmath>

#include "engine/input/controls.h"
#include "engine/input/input.h"

namespace kestrun::flyer {

bool InputBinding::GetButton() const {
    if (!useInput) return false;
    return (!keyboard.empty() && Input::KeyHeld(keyboard)) || (!joystick.empty() && Controls::ButtonHeld(joystick)) ||
           (!touch.empty() && Controls::ButtonHeld(touch));
}

bool InputBinding::GetButtonDown() const {
    if (!useInput) return false;
    return (!keyboard.empty() && Input::KeyDown(keyboard)) || (!joystick.empty() && Controls::ButtonDown(joystick)) ||
           (!touch.empty() && Controls::ButtonDown(touch));
}

float InputBinding::GetAxisRaw() const {
    if (!useInput) return 0;
    float value = 0;
    for (const std::string* axis : {&joystick, &touch}) {
        if (axis->empty()) continue;
        const float fed = Controls::Axis(*axis);
        // The larger deflection wins with its sign kept: -0.4 and 0.9 give 0.9, -0.8 and 0.5 give
        // -0.8. On a tie the joystick's stays.
        if (std::abs(fed) > std::abs(value)) value = fed;
    }
    // The key counts only while both axes rest, so a stick at 0.2 is not raised to 1.
    if (value == 0 && !keyboard.empty() && Input::KeyHeld(keyboard)) value = 1;
    return value;
}

}  // namespace kestrun::flyer
