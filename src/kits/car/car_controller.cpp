/*
 * Each physics step turns `input` into motor torque, brake torque and steering on the wheel
 * colliders, then rights a tipped body and passes the fastest sideways slide on to the skid sound.
 * The frame tick applies no forces: it poses the drawn wheels from the colliders and tunes the
 * engine sound. Both ticks share `input`, so the controls are read before anything in the step
 * uses them.
 */
#include "kits/car/car_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"

namespace kestrun::car {
namespace {

constexpr float turnAround = 1;       // m/s below which the stick backwards reverses instead of braking
constexpr float tippedUp = 0.4f;      // the body's up along the world's, below which it counts as tipped
constexpr float tippedSpeed = 2;      // m/s under which a tipped car rights itself
constexpr float rightingLift = 1;     // m it is lifted to stand up again
constexpr float quietVolume = 0.55f;  // of the engine at rest

}  // namespace

// A count left from before it was disabled would right the car too soon.
void CarController::Enabled() { tippedFor = 0; }

// Leaves the full brake on so that the car holds where it is left; the next driven step overwrites
// both torques.
void CarController::Disabled() {
    StopSkid();
    for (const CarWheel& wheel : wheels) {
        if (!wheel.collider) continue;
        wheel.collider->motorTorque = 0;
        wheel.collider->brakeTorque = brakeTorque;
    }
}

void CarController::Drive(float seconds) {
    const float forward = ForwardSpeed();
    const float share = Clamp01(std::abs(forward) / topSpeed);
    // The steering range narrows with speed, backwards too: at 17.5 of 35 m/s the share is 0.5,
    // and full stick asks for 20.5 degrees.
    const float wantedSteer = input.steer * Lerp(maxSteerAngle, fastSteerAngle, share);
    steerAngle = MoveTowards(steerAngle, wantedSteer, steerSpeed * seconds);

    const float throttle = input.throttle;
    // Called on steps without boost as well, since the same call refills the bottle.
    const bool boost = nitro.Use(useNitro && input.boosting && throttle > 0, seconds);
    float force = 0, brake = rollingBrake;
    if (!engineRunning) {
        brake = brakeTorque;
    } else if (input.braking) {
        brake = brakeTorque;
    } else if (throttle > 0) {
        // Against the roll it brakes first: at -3 m/s the force is 0 and the brake full, while at
        // -0.5 m/s it already drives forwards.
        const bool rollingBack = forward < -turnAround;
        force = rollingBack ? 0 : driveForce * throttle * (boost ? nitro.multiplier : 1);
        brake = rollingBack ? brakeTorque : 0;
    } else if (throttle < 0) {
        const bool rollingOn = forward > turnAround;
        // The throttle is negative here, so the force comes out negative too: half stick gives
        // -700 N.
        force = rollingOn ? 0 : reverseForce * throttle;
        brake = rollingOn ? brakeTorque : 0;
    }
    for (const CarWheel& wheel : wheels) {
        if (!wheel.collider) continue;
        // Torque is force times radius, so the push at the rim does not depend on wheel size: 2200
        // N on a 0.35 m wheel takes 770 N·m.
        wheel.collider->motorTorque = wheel.drives ? force * wheel.collider->radius : 0;
        wheel.collider->brakeTorque = brake;
        wheel.collider->steerAngle = wheel.steers ? steerAngle : 0;
    }
    // Drag grows with the square of the speed: 700 N at 10 m/s, 8575 N at 35. Nothing else in this
    // step limits the speed, as `topSpeed` does not cut the force.
    const Vec3 velocity = body->Velocity();
    body->AddForce(-velocity * Length(velocity) * airDrag);
}

void CarController::RightIfTipped(float seconds) {
    // A dot product of 0.4 is a lean of about 66 degrees. One step upright or moving faster starts
    // the count again.
    const bool tipped = Dot(Self().Up(), axis::up) < tippedUp && Speed() < tippedSpeed;
    tippedFor = tipped ? tippedFor + seconds : 0;
    if (tippedFor < rightingDelay) return;
    tippedFor = 0;
    // Keeps the heading but drops pitch and roll; the velocities are cleared below so that the old
    // tumble does not carry on.
    Self().SetPose({body->Position() + axis::up * rightingLift, YawRotation(Self().Yaw())});
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

void CarController::PhysicsTick() {
    if (!HasDrivenBody()) return;
    if (readsControls) input.ReadControls();
    const float seconds = Time::Delta();
    Drive(seconds);
    RightIfTipped(seconds);
    float slide = 0;
    // An empty collider counts as no slide, so it needs no check here.
    for (const CarWheel& wheel : wheels) slide = std::max(slide, SideSlide(wheel.collider.Get()));
    SoundSkid(slide);
}

void CarController::Tick() {
    for (const CarWheel& wheel : wheels) {
        if (wheel.collider && wheel.visual && wheel.collider->IsRunning())
            wheel.visual->SetPose(wheel.collider->WheelPose());
    }
    if (engineSound && engineRunning) {
        // Uses the whole speed, so sliding sideways raises the pitch as well.
        const float share = Clamp01(Speed() / topSpeed);
        engineSound->pitch = Lerp(idlePitch, topPitch, share) + (input.boosting ? 0.15f : 0);
        engineSound->volume = Lerp(quietVolume, 1, share + std::abs(input.throttle) * 0.2f);
    }
}

}  // namespace kestrun::car
