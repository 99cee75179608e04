/// How a platform hands its input to the engine. The window gives what the player does, playtest what a script says.
/// Everything fed here is handled early in the next frame, in the order fed. Main thread only.
#pragma once

#include <string_view>

#include "engine/math/vector.h"

namespace kestrun {

struct InputFeed {
    /// Fingers keep their id from down to up; the mouse is finger 0. Positions in pixels from the bottom left.
    static void FingerDown(int finger, Vec2 position);
    static void FingerMoved(int finger, Vec2 position);
    static void FingerUp(int finger, Vec2 position);
    /// The secondary mouse button: drags across it look around, wherever they start.
    static void LookDrag(Vec2 delta);

    /// Keys by their plain names: "W", "Space", "Left Shift", "Escape", "F11", "Left", "1".
    static void KeyDown(std::string_view key);
    static void KeyUp(std::string_view key);
    /// What was typed, in UTF-8.
    static void Text(std::string_view text);

    /// Lets go of every finger and key, as when the application loses focus.
    static void ReleaseAll();
};

}  // namespace kestrun
