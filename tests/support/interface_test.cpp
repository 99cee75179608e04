/*
 * Taps widgets through simulated finger input and measures how far two screen boxes overlap.
 */
#include "interface_test.h"

#include <algorithm>

#include "engine/input/input_feed.h"
#include "engine/ui/rect_transform.h"

namespace kestrun {

void InterfaceTest::Tap(const Object& widget) {
    const Vec2 middle = widget.Get<ui::RectTransform>()->ScreenCenter();
    InputFeed::FingerDown(1, middle);
    Frames(1);
    InputFeed::FingerUp(1, middle);
    Frames(1);
}

float Overlap(const ScreenRect& a, const ScreenRect& b) {
    const Vec2 low = glm::max(a.min, b.min), high = glm::min(a.min + a.size, b.min + b.size);
    // Boxes that lie apart give a negative side, cut to 0 so that two of them cannot multiply into
    // an area.
    return std::max(high.x - low.x, 0.f) * std::max(high.y - low.y, 0.f);
}

}  // namespace kestrun
