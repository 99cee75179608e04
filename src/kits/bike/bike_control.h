/// A motorbike on two of the engine's wheels. It never falls over: the body is held upright while the model leans
/// into turns by the speed and the steering. The stick steers and drives; a brake and nitro as on a car. It also
/// carries the points where a rider's hands and feet go.
#pragma once

#include "engine/core/event.h"
#include "kits/car/vehicle_controller.h"

namespace kestrun {
class WheelCollider;
}

namespace kestrun::bike {

class BikeControl : public car::WheeledController {
public:
    BikeControl();

    Ref<WheelCollider> frontWheel, rearWheel;
    Ref<Object> frontVisual, rearVisual;
    /// Turns about its own y axis with the steering.
    Ref<Object> fork;
    /// Rolled to lean the model; the body itself stays upright.
    Ref<Object> leanNode;
    float driveForce = 2600;   // N at the rear wheel's rim
    float reverseForce = 700;  // N
    float brakeTorque = 1800;  // N·m at each wheel
    float maxSteerAngle = 28;  // degrees at rest
    float fastSteerAngle = 6;  // degrees at `topSpeed`
    float steerSpeed = 140;    // degrees/s
    float maxLean = 32;        // degrees
    float leanRate = 6;        // 1/s towards the wanted lean
    float uprightRate = 12;    // 1/s with which a roll of the body is taken out
    float airDrag = 2.2f;      // N per (m/s)²
    float topSpeed = 38;       // m/s
    /// The controls are live; the game switches it with the rider.
    bool activeControl = false;

    // Where a rider's limbs go.
    Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    /// The rider body seated on it, if any.
    Ref<Object> player;
    /// Raised with true as the controller is switched on and false as it is switched off.
    Event<bool> onSwitched;
    /// Raised each frame with the lean as a share of `maxLean`, -1..1, positive into a right turn.
    Event<float> onLeaned;

    float Lean() const { return lean; }
    /// 0 while in reverse, 1 while in the forward gear: it changes as the stick asks to drive the other way.
    int CurrentGear() const { return gear; }

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void PhysicsTick() override;
    void Tick() override;

    void Drive(float seconds);
    void HoldUpright();
    void PoseWheel(const Ref<WheelCollider>& wheel, const Ref<Object>& visual);

    Quat forkRest, leanRest;
    float steerAngle = 0;  // degrees
    float lean = 0;        // degrees of roll, so negative into a right turn
    int gear = 1;
};

}  // namespace kestrun::bike
