/*
 * Moves the menu's two cameras a step each tick. The orbiting one eases a turn per frame and,
 * while a finger is down, swings its position and rotation about a point read at start; a jump to
 * a fixed pose decides whether it may orbit. The drifting one closes in on a random point and
 * picks another on arrival.
 */
#include "game/frontend/menu_cameras.h"

#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace kestrun::game {
namespace {

/// Moves `value` the share `factor` of the way to `goal`.
void EaseTowards(float& value, float goal, float factor) { value += (goal - value) * Clamp01(factor); }

}  // namespace

void camorbit::Started() {
    if (target) point = target->Position();
    Self().LookAt(point);
    rotateon = true;
}

void camorbit::camchange(int n) {
    // A number out of range or an empty slot changes neither the pose nor `rotateon`.
    if (n < 0 || n >= static_cast<int>(campos.size()) || !campos[n]) return;
    Self().SetPose(campos[n]->WorldPose());
    rotateon = n == 0;
}

void camorbit::Tick() {
    if (!rotateon) return;
    const float frame = Time::Delta();
    const Ref<Camera> view = Camera::Main();
    const bool held = Input::FingerCount() > 0;
    if (held && rotatio) {
        // An axis of 3 is cut to 2, so the goal is 5 * 2 = 10; in a 0.02 s frame the share is 0.1
        // and x goes from 0 to 1.
        EaseTowards(x, cameraRotateSpeed * Clamp(Controls::Axis(dragAxis), -dragLimit, dragLimit), frame * dragEase);
        if (view) {
            view->fieldOfView = Clamp(view->fieldOfView, closeView, wideView);
            EaseTowards(view->fieldOfView, closeView, frame);
        }
    } else {
        EaseTowards(x, cameraRotateSpeed * idleShare, frame * idleEase);
        if (view) EaseTowards(view->fieldOfView, wideView, frame);
    }
    if (!held) return;
    // About the world's vertical through the target, keeping the camera's gaze turned with it.
    const Quat turn = AngleAxis(x, axis::up);
    Self().SetPosition(point + turn * (Self().Position() - point));
    Self().SetRotation(turn * Self().Rotation());
}

void MenuCameraLerping::Created() { points = RandomStream(pointStream); }

void MenuCameraLerping::ChoosePoint() {
    // With y at 0 the point lies on a level circle about the pivot.
    const Vec3 direction = Normalized(Vec3{points.Float(-1, 1), 0, points.Float(-1, 1)});
    randomPoint = (pivot ? pivot->Position() : Vec3{}) + direction * radius;
}

void MenuCameraLerping::Tick() {
    Self().SetPosition(Lerp(Self().Position(), randomPoint, Time::Delta() * speed));
    // Each step covers a share of what is left, so arrival is a distance, not equality.
    if (Length(Self().Position() - randomPoint) <= arrived) ChoosePoint();
}

}  // namespace kestrun::game
