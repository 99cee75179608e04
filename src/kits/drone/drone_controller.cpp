/*
 * Flies a body by setting its velocity and heading directly instead of adding forces. Each physics
 * step eases the velocity toward what the stick and lift ask for, then turns the level body toward
 * its travel. The frame tick is for looks: it leans `tiltNode` and spins the parts. `SetMotor` is
 * the switch behind it all, and enabling or disabling the component calls it.
 */
#include "kits/drone/drone_controller.h"

#include "engine/input/controls.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace kestrun::drone {
namespace {

constexpr float movingSpeed = 1;  // m/s over the ground above which it turns to face its way

}  // namespace

void DroneController::Created() {
    // The base finds the body, which `SetMotor` and both ticks rely on.
    VehicleController::Created();
    // The lean is applied on top of this pose, so it must be taken before the first tilt.
    if (tiltNode) tiltRest = tiltNode->LocalRotation();
}

void DroneController::Enabled() { SetMotor(true); }
void DroneController::Disabled() { SetMotor(false); }

void DroneController::SetMotor(bool on) {
    motorOn = on;
    // With gravity on, it would pull against the height the motor holds.
    if (body) body->SetUseGravity(!on);
    for (const Ref<Object>& flame : flames) {
        if (flame) flame->SetActive(on);
    }
    // Otherwise an old stick position would move it as soon as the motor starts again.
    if (!on) move = {}, lift = 0;
}

// Skips its own parts. A result equal to `most` can mean that nothing was found.
float DroneController::GroundDistance(float most) const {
    for (const RaycastHit& hit : RaycastAll(Self().Position(), axis::down, most, ~ignoreMask)) {
        if (hit.object && !hit.object->IsWithin(Self())) return hit.distance;
    }
    return most;
}

void DroneController::ReadControls() {
    // Keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71).
    move = ClampLength(Vec2{Controls::Axis("Horizontal"), Controls::Axis("Vertical")}, 1);
    lift = Clamp(
        Controls::Axis("Lift") + (Controls::ButtonHeld("Up") ? 1.f : 0.f) - (Controls::ButtonHeld("Down") ? 1.f : 0.f),
        -1, 1);
}

void DroneController::PhysicsTick() {
    if (!motorOn || !HasDrivenBody()) return;
    if (readsControls) ReadControls();
    const float seconds = Time::Delta();
    const float viewYaw = view ? view->Yaw() : 0;
    const Quat level = YawRotation(viewYaw);
    Vec3 wanted = level * Vec3{move.x, 0, move.y} * maxSpeed;
    wanted.y = lift * climbSpeed;
    // Only climbing stops above the ceiling; it can still sink, and is not pushed down.
    if (Self().Position().y > ceiling && wanted.y > 0) wanted.y = 0;
    // Climb and travel share one limit: with 0.02 s steps the velocity changes by at most 0.24 m/s
    // a step.
    const Vec3 velocity = MoveTowards(body->Velocity(), wanted, acceleration * seconds);
    body->SetVelocity(velocity);

    const Vec3 flat = Flat(velocity);
    // Near a standstill the direction of travel is mostly noise, so it keeps its heading.
    const float yaw = Length(flat) > movingSpeed ? YawOf(flat) : Self().Yaw();
    const float turned = MoveTowardsAngle(Self().Yaw(), yaw, turnRate * seconds);
    // The heading is set by hand, so spin picked up from knocks is dropped.
    body->SetAngularVelocity({});
    body->MoveRotation(YawRotation(turned));
}

void DroneController::Tick() {
    const float seconds = Time::Delta();
    if (tiltNode && body) {
        // Lean follows the share of full speed: 10 of 20 m/s ahead gives 9 of 18 degrees. It runs
        // with the motor off too.
        const Vec3 local = Self().DirectionToLocal(Flat(body->Velocity())) / maxSpeed;
        const Quat wanted = tiltRest * Euler(Clamp(local.z, -1, 1) * tilt, 0, -Clamp(local.x, -1, 1) * tilt);
        tiltNode->SetLocalRotation(Slerp(tiltNode->LocalRotation(), wanted, Damping(4, seconds)));
    }
    if (!motorOn) return;
    for (const Spinner& spinner : spinners) {
        if (spinner.part)
            spinner.part->SetLocalRotation(spinner.part->LocalRotation() *
                                           AngleAxis(spinner.speed * seconds, spinner.axis));
    }
}

}  // namespace kestrun::drone
