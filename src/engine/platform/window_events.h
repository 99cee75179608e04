/// Hands what the player does in the window to the engine: fingers, the mouse, keys, text, focus and quitting.
#pragma once

#include <cstdint>
#include <map>

#include "engine/math/vector.h"

namespace kestrun {

class Engine;
class Window;

/// The mouse is finger 0 with its primary button; drags with the secondary button look around. Touch fingers
/// count up from 1. F11 switches full screen. Closing the window asks the engine to quit.
class WindowEvents {
public:
    explicit WindowEvents(Window& window) : window(window) {}

    /// Handles every event that is waiting.
    void Pump(Engine& engine);

private:
    /// Pixels from the bottom left of what is drawn.
    Vec2 ToScreen(Vec2 windowPoint) const;
    int FingerFor(int64_t touchFinger);

    Window& window;
    std::map<int64_t, int> touchFingers;
    int nextFinger = 1;
    bool looking = false;  ///< the secondary button is held
};

}  // namespace kestrun
