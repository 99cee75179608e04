/*
 * Adds up finger drags, look drags and held keys into one turn a frame, and publishes it on two
 * axes. The pointer callbacks gather screen pixels in `dragged`, which `Update` converts and
 * clears.
 */
#include "engine/input/look_area.h"

#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace kestrun {

void LookArea::Dragged(const ui::Pointer& pointer) {
    // Tracked for each finger, so one finger's movement is never measured from another's position.
    Vec2& last = lastPositions[pointer.finger];
    dragged += pointer.position - last;
    last = pointer.position;
}

void LookArea::Released(const ui::Pointer& pointer, bool) {
    if (const auto last = lastPositions.find(pointer.finger); last != lastPositions.end()) {
        // Counts the last stretch, between the final drag and the release.
        dragged += pointer.position - last->second;
        lastPositions.erase(last);
    }
}

void LookArea::Update() {
    const Ref<ui::RectTransform> rect = Self().Get<ui::RectTransform>();
    // Drags count in reference pixels, so that a turn takes the same share of any screen.
    const float pixelsPerUnit = rect ? rect->ToScreen().Scale() : 1;
    const Vec2 drags = (dragged + Input::LookDrag()) / (pixelsPerUnit > 0 ? pixelsPerUnit : 1);
    dragged = {};
    const auto pushed = [](const std::string& key) { return Input::KeyHeld(key) ? 1.f : 0.f; };
    const Vec2 keys{pushed(rightKey) - pushed(leftKey), pushed(upKey) - pushed(downKey)};
    // Drags are distances already, while keys give a rate and need the time: at the default 40, a
    // frame of 0.02 seconds adds 0.8 units.
    Set(drags * sensitivity + keys * keyRate * Time::RealDelta());
}

void LookArea::Disabled() {
    PointerTarget::Disabled();
    lastPositions.clear();
    dragged = {};
    // An axis keeps its last value, so the view would go on turning without this.
    Set({});
}

void LookArea::Set(Vec2 newValue) {
    value = newValue;
    Controls::SetAxis(horizontalAxis, value.x);
    Controls::SetAxis(verticalAxis, value.y);
}

}  // namespace kestrun
