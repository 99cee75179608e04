/// An input binding of the character kit: a key, a joystick button and an on-screen control that all do one thing.
/// Flight and the third-person input ask it whether it is held, was pressed in this frame, or how far its axis goes.
#pragma once

#include <string>

namespace kestrun::flyer {

struct InputBinding {
    std::string keyboard;  ///< a key's name, such as "Space"; empty for none
    std::string joystick;  ///< a pad's button or axis, fed through the controls by that name
    std::string touch;     ///< an on-screen control's name
    bool useInput = true;  ///< a binding that is off answers nothing

    InputBinding() = default;
    InputBinding(std::string key, std::string pad = {}, std::string screen = {})
        : keyboard(std::move(key)), joystick(std::move(pad)), touch(std::move(screen)) {}

    bool GetButton() const;
    bool GetButtonDown() const;
    /// -1..1: the strongest of the joystick's and the on-screen control's axes, or 1 while the key is held.
    float GetAxisRaw() const;
};

}  // namespace kestrun::flyer
