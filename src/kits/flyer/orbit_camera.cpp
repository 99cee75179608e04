/*
 * Circles a target by two angles that the look axes feed. Offsets come in three sets: the base
 * ones saved at creation, the targets that a reset sets back to them, and the smoothed ones that
 * LateTick eases towards the targets and places the camera by.
 */
#include "kits/flyer/orbit_camera.h"

#include "engine/input/controls.h"
#include "engine/time/time.h"

namespace kestrun::flyer {

void OrbitCamera::Created() {
    basePivotOffset = pivotOffset;
    baseCamOffset = camOffset;
    ResetTargetOffsets();
    ResetMaxVerticalAngle();
}

void OrbitCamera::Enabled() {
    if (!player) player = DefaultTarget();
    if (!player) return;
    // The eased offsets start at their targets, so the view does not glide in after enabling.
    smoothPivotOffset = targetPivotOffset;
    smoothCamOffset = targetCamOffset;
    Self().SetPose({player->Position() + pivotOffset + camOffset, Quat{}});
    angleH = player->Yaw();
    angleV = 0;
}

void OrbitCamera::ResetTargetOffsets() {
    targetPivotOffset = basePivotOffset;
    targetCamOffset = baseCamOffset;
}

Quat OrbitCamera::Heading() const { return Euler(0, angleH, 0); }

void OrbitCamera::LateTick() {
    if (!player) return;
    const float seconds = Time::Delta();
    // The axis is limited to one unit, so at a speed of 6 a frame turns at most 6 degrees; 358
    // plus 6 wraps to 4.
    angleH = Repeat(angleH + Clamp(Controls::Axis(horizontalLookAxis), -1.f, 1.f) * horizontalAimingSpeed, 360);
    angleV += Clamp(Controls::Axis(verticalLookAxis), -1.f, 1.f) * verticalAimingSpeed;
    angleV = Clamp(angleV, minVerticalAngle, targetMaxVerticalAngle);
    // Up on the look axis is a negative pitch in this space.
    const Quat view = Euler(-angleV, angleH, 0);
    const float t = Damping(smooth, seconds);
    smoothPivotOffset = Lerp(smoothPivotOffset, targetPivotOffset, t);
    smoothCamOffset = Lerp(smoothCamOffset, targetCamOffset, t);
    // The pivot turns with the heading alone, so looking up or down swings the camera about it
    // without moving the pivot itself.
    const Vec3 pivot = player->Position() + Heading() * smoothPivotOffset;
    Self().SetPose({pivot + view * smoothCamOffset, view});
}

}  // namespace kestrun::flyer
