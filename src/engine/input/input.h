/// What the player did this frame: fingers, keys and typing, in the order the platform fed them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace kestrun {

struct InputEvent {
    enum class Kind { FingerDown, FingerMoved, FingerUp, LookDrag, KeyDown, KeyUp, Text };

    Kind kind;
    int finger = 0;
    Vec2 position;     ///< pixels from the bottom left; for a look drag, how far it went
    std::string text;  ///< the key's name, or what was typed
    /// A finger or key let go because focus was lost: it ends what it held, and clicks nothing.
    bool cancelled = false;
};

struct Input {
    /// Everything fed since the last frame.
    static std::span<const InputEvent> Events();

    static bool KeyHeld(std::string_view key);
    /// Went down, or up, in this frame.
    static bool KeyDown(std::string_view key);
    static bool KeyUp(std::string_view key);
    /// Once any key has been pressed, on-screen buttons show their keys.
    static bool KeyboardUsed();

    /// Where a finger touches now; false if it does not.
    static bool FingerPosition(int finger, Vec2& position);
    static int FingerCount();
    /// The secondary mouse button's drags in this frame, in pixels.
    static Vec2 LookDrag();
};

/// Whether a pressed key answers to a wanted name. "Shift", "Ctrl" (or "Control") and "Alt" stand for either side's
/// key, and letters match in either case.
bool KeyMatches(std::string_view wanted, std::string_view pressed);

}  // namespace kestrun
