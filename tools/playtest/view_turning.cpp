#include "playtest/view_turning.h"

#include <cmath>

#include "engine/render/camera.h"
#include "playtest/fingers.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace playtest {

using namespace kestrun;

namespace {

constexpr int mostDrags = 16;
constexpr float firstGain = 0.2f;   ///< degrees a pixel dragged, guessed until a drag has been measured
constexpr float longestDrag = 900;  ///< pixels in one drag
constexpr float measurable = 4;     ///< pixels of drag that a turn is measured over
constexpr float stuck = 0.05f;      ///< degrees that a drag must turn the view by for it to count as turning

Vec2 Error(Vec2 wanted) { return {DeltaAngle(ViewAngles().x, wanted.x), wanted.y - ViewAngles().y}; }

}  // namespace

Vec2 AnglesOf(Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return {YawOf(unit), Degrees(-std::asin(Clamp(unit.y, -1.f, 1.f)))};
}

Vec2 ViewAngles() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Failure("there is no camera");
    return AnglesOf(camera->Self().Forward());
}

bool TurnView(Session& session, const std::function<Vec2()>& wanted, float tolerance) {
    Vec2 gain{firstGain};
    for (int drag = 0; drag < mostDrags; ++drag) {
        const Vec2 error = Error(wanted());
        if (std::abs(error.x) <= tolerance && std::abs(error.y) <= tolerance) return true;
        // Dragging right turns right; dragging up looks up, which lowers the pitch.
        Vec2 pixels{error.x / gain.x, -error.y / gain.y};
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(error[axis]) <= tolerance / 2) pixels[axis] = 0;
            pixels[axis] = Clamp(pixels[axis], -longestDrag, longestDrag);
        }
        const Vec2 before = ViewAngles();
        Drag(session, pixels);
        const Vec2 turned{DeltaAngle(before.x, ViewAngles().x), ViewAngles().y - before.y};
        bool moved = false;
        for (int axis = 0; axis < 2; ++axis) {
            const float sign = axis == 0 ? 1.f : -1.f;
            if (std::abs(pixels[axis]) < measurable) continue;
            if (std::abs(turned[axis]) > stuck) moved = true;
            const float measured = sign * turned[axis] / pixels[axis];
            if (measured > 0) gain[axis] = measured;
        }
        // A view that no longer turns may still have come near enough with its last small drag.
        if (!moved) break;
    }
    const Vec2 error = Error(wanted());
    return std::abs(error.x) <= tolerance && std::abs(error.y) <= tolerance;
}

}  // namespace playtest
