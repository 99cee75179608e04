/*
 * Places the camera behind its target each frame, after blending the current state towards the
 * wanted one. LateTick runs in a fixed order: blend, look input, trailing pivot, then a cast from
 * the pivot that shortens the distance at walls. Clearing the placed flag makes the next frame
 * jump to the target instead of trailing. ChangeState only picks what is wanted, and the blend
 * does the rest.
 */
#include "kits/flyer/third_person_camera.h"

#include <cmath>

#include "engine/input/controls.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace kestrun::flyer {
namespace {
constexpr float snapDistance = 30;  // m the target may jump in a frame before the camera snaps instead of trailing
constexpr float returnRate = 3;     // per s at which the lens eases back out once a wall is gone
}  // namespace

void ThirdPersonCamera::Enabled() {
    // A state asked for earlier is taken up again at once, without easing; with none asked for,
    // the first in the list is used.
    if (const CameraState* first = Find(wanted.name.empty() ? states.front().name : wanted.name)) {
        current = wanted = *first;
    }
    placed = false;
    pitch = startPitch;
    if (target) yaw = target->Yaw();
}

void ThirdPersonCamera::SetMainTarget(Object& newTarget) {
    target = newTarget;
    yaw = newTarget.Yaw();
    pitch = startPitch;
    placed = false;
}

// The first of several states with one name wins. The pointer leads into the states list, so it
// must not be kept past a change to that list.
const CameraState* ThirdPersonCamera::Find(const std::string& name) const {
    for (const CameraState& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

void ThirdPersonCamera::ChangeState(const std::string& name, bool smooth) {
    const CameraState* found = Find(name);
    // Asking again for the state already wanted does nothing, so callers may repeat the request
    // each frame.
    if (!found || found->name == wanted.name) return;
    wanted = *found;
    // The name changes at once while the numbers still ease, so StateName reports the new state
    // from the start.
    current.name = found->name;
    if (!smooth) current = wanted;
}

void ThirdPersonCamera::SetYawPitch(float newYaw, float newPitch) {
    yaw = Repeat(newYaw, 360);
    // The limits are the eased ones, which may still be on their way to the wanted state's.
    pitch = Clamp(newPitch, current.minPitch, current.maxPitch);
}

void ThirdPersonCamera::Blend(float seconds) {
    // A smoothTime of 0.4 gives a rate of 7.5 per s. The floor of 0.01 avoids a division by zero
    // and caps the rate at 300.
    const float t = Damping(3 / std::max(wanted.smoothTime, 0.01f), seconds);
    current.distance = Lerp(current.distance, wanted.distance, t);
    current.height = Lerp(current.height, wanted.height, t);
    current.right = Lerp(current.right, wanted.right, t);
    current.fieldOfView = Lerp(current.fieldOfView, wanted.fieldOfView, t);
    current.minPitch = Lerp(current.minPitch, wanted.minPitch, t);
    current.maxPitch = Lerp(current.maxPitch, wanted.maxPitch, t);
    current.followHeading = wanted.followHeading;
}

void ThirdPersonCamera::LateTick() {
    if (!target) return;
    const float seconds = Time::Delta();
    Blend(seconds);
    const float lookX = Controls::Axis(horizontalLookAxis), lookY = Controls::Axis(verticalLookAxis);
    yaw = Repeat(yaw + lookX * yawSpeed, 360);
    // Positive pitch looks down, so the axis is subtracted to make up look up.
    pitch = Clamp(pitch - lookY * pitchSpeed, current.minPitch, current.maxPitch);

    const Vec3 goal = target->Position() + Vec3{0, current.height, 0};
    // The first frame and long jumps, such as a teleport, take the goal directly, so the camera
    // does not sweep across the scene.
    if (!placed || Distance(goal, lastTarget) > snapDistance) {
        pivot = goal;
        clearDistance = current.distance;
        placed = true;
    } else if (seconds > 0) {
        // The view turns after where the target goes, at a rate that grows with its speed: a stick to the side
        // then keeps turning the flight, as on a phone.
        const Vec3 moved = Flat(goal - lastTarget) / seconds;
        // The player's own sideways look outranks the follow, and speeds up to 1 m/s are ignored,
        // where the direction of travel is unsteady.
        if (current.followHeading > 0 && lookX == 0 && Length(moved) > 1) {
            // With followHeading 90 and a reference speed of 10, a target at 5 m/s turns the view
            // at 45 degrees per s, and at 10 m/s or more at 90.
            const float rate = current.followHeading * std::min(Length(moved) / followReferenceSpeed, 1.f);
            yaw = Repeat(MoveTowardsAngle(yaw, YawOf(moved), rate * seconds), 360);
        }
        pivot = Lerp(pivot, goal, Damping(1 / std::max(followTime, 0.001f), seconds));
    }
    lastTarget = goal;

    const Quat view = Euler(pitch, yaw, 0);
    const Vec3 offset = view * Vec3{current.right, 0, -current.distance};
    const float wantedDistance = Length(offset);
    const auto hit =
        ViewCast(pivot, collisionRadius, offset, wantedDistance, {obstructionLayers, screenLayers}, target.Get());
    const float clear = hit ? std::min(hit->distance, wantedDistance) : wantedDistance;
    // The lens moves in at once but out slowly: a wall at 1.2 m cuts 3.5 to 1.2 in this frame, and
    // once it is gone the distance eases back.
    clearDistance = clear < clearDistance ? clear : Lerp(clearDistance, clear, Damping(returnRate, seconds));
    Self().SetPose({pivot + Normalized(offset) * clearDistance, view});
    if (const Ref<Camera> camera = Self().Get<Camera>()) camera->fieldOfView = current.fieldOfView;
}

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

Ref<zvThirdPersonCamera> zvThirdPersonCamera::Instance() {
    // The scene is searched only while the kept reference is empty, as before the first call or
    // after that camera is gone.
    if (!instance) instance = Scenes::FindComponent<zvThirdPersonCamera>();
    return instance;
}

}  // namespace kestrun::com::zarkel::games
