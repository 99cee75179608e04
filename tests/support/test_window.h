/// The one unseen window that a test program draws in.
#pragma once

#include "engine/platform/window.h"

namespace kestrun {

/// Opening a context costs a good part of a second, and there may be only one window at a time, so every test of
/// a program draws in this one, resized to `size`. It stays open until the program ends: closing it unloads the
/// graphics driver, whose own allocations would then read as leaks.
Window& TestWindow(Vec2 size);

}  // namespace kestrun
