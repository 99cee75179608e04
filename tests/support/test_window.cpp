/*
 * Hands out one lasting offscreen window, resized on each call.
 */
#include "support/test_window.h"

namespace kestrun {

Window& TestWindow(Vec2 size) {
    static Window& window = *new Window(WindowSettings{.size = size, .offscreen = true});
    window.Resize(size);
    return window;
}

}  // namespace kestrun
