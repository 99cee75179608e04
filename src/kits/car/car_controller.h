/// A car on the engine's wheels: the stick steers and drives, a brake, nitro for a burst of speed, an engine sound
/// whose pitch follows the speed, wheels drawn where the suspension holds them, and a car that lies on its side or
/// roof rights itself. The player's car reads the controls; others are driven through the inputs.
#pragma once

#include <vector>

#include "kits/car/vehicle_controller.h"

namespace kestrun {
class WheelCollider;
}

namespace kestrun::car {

struct CarWheel {
    Ref<WheelCollider> collider;
    Ref<Object> visual;  ///< drawn where the wheel is; may be empty
    bool steers = false;
    bool drives = true;
};

class CarController : public WheeledController {
public:
    std::vector<CarWheel> wheels;
    float driveForce = 2200;    // N at each driven wheel's rim
    float reverseForce = 1400;  // N at each driven wheel's rim
    float brakeTorque = 2500;   // N·m at each wheel
    float rollingBrake = 60;    // N·m at each wheel with no throttle
    float maxSteerAngle = 32;   // degrees at rest
    float fastSteerAngle = 9;   // degrees at `topSpeed`
    float steerSpeed = 160;     // degrees/s that the front wheels turn
    float airDrag = 7;          // N per (m/s)²
    float topSpeed = 35;        // m/s, what steering and the engine's pitch scale by
    float rightingDelay = 2;    // s tipped over and near still before it stands up again

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void PhysicsTick() override;
    void Tick() override;

    void Drive(float seconds);
    void RightIfTipped(float seconds);

    float steerAngle = 0;  // degrees
    float tippedFor = 0;   // s
};

}  // namespace kestrun::car
