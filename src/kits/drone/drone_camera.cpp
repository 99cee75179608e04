/*
 * Keeps a yaw of its own, taken from the target once and then turned by the look axis; the
 * position is damped, the rotation is not.
 */
#include "kits/drone/drone_camera.h"

#include "engine/input/controls.h"
#include "engine/time/time.h"

namespace kestrun::drone {

void DroneCamera::SetTarget(Ref<Object> followed) {
    target = followed;
    if (!target) return;
    yaw = target->Yaw();
    // `SmoothDamp` carries this from frame to frame; the chase of the last target must not leak
    // into the new one.
    velocity = {};
    Self().SetPose({Wanted(), Euler(angle, yaw, 0)});
}

Vec3 DroneCamera::Wanted() const {
    const Quat level = YawRotation(yaw);
    return target->Position() + level * (Vec3{0, height, -distance} + offset);
}

void DroneCamera::LateTick() {
    if (!target) return;
    yaw = Repeat(yaw + Controls::Axis(lookAxis) * lookSpeed, 360);
    Self().SetPosition(SmoothDamp(Self().Position(), Wanted(), velocity, followTime, Time::Delta()));
    Self().SetRotation(Euler(angle, yaw, 0));
}

}  // namespace kestrun::drone
