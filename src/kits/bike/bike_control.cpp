/*
 * Drives a two-wheeled body from the stick and poses its model. Each physics step turns the input
 * into wheel torques, steering and drag, then takes the roll out of the body and sounds the skid.
 * Each frame leans the model, turns the fork, sets the wheels' visuals and pitches the engine,
 * using the steering angle that the physics step left. Created must store the rest rotations
 * first, since the poses build on them.
 */
#include "kits/bike/bike_control.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"

namespace kestrun::bike {
namespace {

constexpr float turnAround = 1;  // m/s below which the stick backwards reverses instead of braking
constexpr float leanSpeed = 12;  // m/s at which it leans fully into a full turn

}  // namespace

BikeControl::BikeControl() {
    nitro.multiplier = 1.7f;
    idlePitch = 0.8f;
    topPitch = 2.2f;
}

void BikeControl::Created() {
    WheeledController::Created();
    if (fork) forkRest = fork->LocalRotation();
    if (leanNode) leanRest = leanNode->LocalRotation();
}

void BikeControl::Enabled() { onSwitched.Raise(true); }

void BikeControl::Disabled() {
    onSwitched.Raise(false);
    activeControl = false;
    StopSkid();
    for (const Ref<WheelCollider>& wheel : {frontWheel, rearWheel}) {
        if (!wheel) continue;
        wheel->motorTorque = 0;
        // No physics step sets the wheels while it is off, so the brake left on here is what holds
        // the bike.
        wheel->brakeTorque = brakeTorque;
    }
}

void BikeControl::Drive(float seconds) {
    if (readsControls && activeControl) input.ReadControls();
    const float throttle = input.throttle;
    const float forward = ForwardSpeed();
    // The lock narrows with speed: at 19 m/s, half of `topSpeed`, full stick asks for 17 degrees,
    // midway between 28 and 6.
    const float wanted = input.steer * Lerp(maxSteerAngle, fastSteerAngle, std::abs(forward) / topSpeed);
    steerAngle = MoveTowards(steerAngle, wanted, steerSpeed * seconds);
    const bool boost = nitro.Use(useNitro && input.boosting && throttle > 0, seconds);

    // Without live controls none of the branches below applies, so the bike stands braked with no
    // drive.
    float force = 0, brake = activeControl ? 0 : brakeTorque;
    if (activeControl && input.braking) {
        brake = brakeTorque;
    } else if (activeControl && throttle > 0) {
        // Rolling back at 3 m/s with the stick forward, it brakes without drive until slower than
        // 1 m/s, then drives. The gear changes only once there is force, so it stays in reverse
        // during that braking. The branch for the stick backwards mirrors this.
        force = forward < -turnAround ? 0 : driveForce * throttle * (boost ? nitro.multiplier : 1);
        brake = forward < -turnAround ? brakeTorque : 0;
        if (force > 0) gear = 1;
    } else if (activeControl && throttle < 0) {
        force = forward > turnAround ? 0 : reverseForce * throttle;
        brake = forward > turnAround ? brakeTorque : 0;
        if (force < 0) gear = 0;
    }
    if (rearWheel) {
        // Force at the rim times the radius is the torque: 2600 N on a wheel of 0.3 m gives 780
        // N·m. Reverse force is already negative through the throttle.
        rearWheel->motorTorque = force * rearWheel->radius;
        rearWheel->brakeTorque = brake;
    }
    if (frontWheel) {
        frontWheel->brakeTorque = brake;
        frontWheel->steerAngle = steerAngle;
    }
    const Vec3 velocity = body->Velocity();
    // Drag grows with the square of the speed and points against it: at 20 m/s it is 2.2 * 400 =
    // 880 N.
    body->AddForce(-velocity * Length(velocity) * airDrag);
}

void BikeControl::HoldUpright() {
    // Take the roll out of the body; the lean is the model's alone.
    const Vec3 forward = Self().Forward();
    const float roll = SignedAngle(ProjectOnPlane(axis::up, forward), Self().Up(), forward);
    Vec3 spin = body->AngularVelocity();
    // Only the spin about the forward axis is replaced, by one against the roll that grows with
    // it; pitch and yaw stay with physics.
    spin -= forward * Dot(spin, forward);
    body->SetAngularVelocity(spin - forward * (roll * uprightRate));
}

void BikeControl::PhysicsTick() {
    if (!HasDrivenBody()) return;
    const float seconds = Time::Delta();
    Drive(seconds);
    HoldUpright();
    SoundSkid(std::max(SideSlide(frontWheel.Get()), SideSlide(rearWheel.Get())));
}

void BikeControl::PoseWheel(const Ref<WheelCollider>& wheel, const Ref<Object>& visual) {
    // A wheel that is not running leaves its visual in the last pose.
    if (wheel && visual && wheel->IsRunning()) visual->SetPose(wheel->WheelPose());
}

void BikeControl::Tick() {
    const float seconds = Time::Delta();
    // Full steer at 6 m/s leans half of `maxLean`, 16 degrees. The clamp gives no lean at rest or
    // in reverse.
    const float wantedLean = -input.steer * maxLean * Clamp01(ForwardSpeed() / leanSpeed);
    lean = Lerp(lean, wantedLean, Damping(leanRate, seconds));
    if (leanNode) leanNode->SetLocalRotation(leanRest * Euler(0, 0, lean));
    // The sign turns so that right is positive: a lean of -16 degrees is raised as 0.5. A
    // `maxLean` of zero raises 0 instead of dividing by it.
    onLeaned.Raise(maxLean > 0 ? -lean / maxLean : 0);
    if (fork) fork->SetLocalRotation(forkRest * Euler(0, steerAngle, 0));
    PoseWheel(frontWheel, frontVisual);
    PoseWheel(rearWheel, rearVisual);
    if (engineSound && engineSound->IsPlaying()) {
        const float share = Clamp01(Speed() / topSpeed);
        engineSound->pitch = Lerp(idlePitch, topPitch, share);
    }
}

}  // namespace kestrun::bike
