/// The game's controls by name: axes such as "Horizontal" and "Mouse X", and buttons such as "Jump". The on-screen
/// stick, the look area, the on-screen buttons and the keys that stand in for them feed them, early in each frame.
#pragma once

#include <string_view>

namespace kestrun {

struct Controls {
    /// 0 for an axis that nothing feeds.
    static float Axis(std::string_view name);
    /// Pressed or let go of in this frame.
    static bool ButtonDown(std::string_view name);
    static bool ButtonHeld(std::string_view name);
    static bool ButtonUp(std::string_view name);

    // For what feeds them.

    static void SetAxis(std::string_view name, float value);
    /// Several holders of one button keep it held until the last lets go.
    static void PressButton(std::string_view name);
    static void ReleaseButton(std::string_view name);
};

}  // namespace kestrun
