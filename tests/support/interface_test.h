/// The fixture for tests that touch the interface, and the measure of how far two widgets cover each other.
#pragma once

#include "engine/render/screen_batch.h"
#include "engine/scene/object.h"
#include "engine_test.h"

namespace kestrun {

class InterfaceTest : public EngineTest {
protected:
    /// A finger down and up again on the middle of the widget, a frame apart.
    void Tap(const Object& widget);
};

/// The area that two boxes on the screen share, in square pixels.
float Overlap(const ScreenRect& a, const ScreenRect& b);

}  // namespace kestrun
