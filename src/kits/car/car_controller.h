/// A car on the engine's wheels: the stick steers and drives, a brake, nitro for a burst of speed, an engine sound
/// whose pitch follows the speed, wheels drawn where the suspension holds them, and a car that lies on its side or
/// roof rights itself. The player's car reads the controls; others are driven through the inputs.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "kits/car/drive_input.h"

namespace kestrun {
class AudioSource;
class Rigidbody;
class WheelCollider;
}  // namespace kestrun

namespace kestrun::car {

struct CarWheel {
    Ref<WheelCollider> collider;
    Ref<Object> visual;  ///< drawn where the wheel is; may be empty
    bool steers = false;
    bool drives = true;
};

class CarController : public Component {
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
    bool useNitro = true;
    Nitro nitro;
    Ref<AudioSource> engineSound;  ///< looping; pitch and volume follow the speed
    float idlePitch = 0.75f;
    float topPitch = 2;
    float rightingDelay = 2;  // s tipped over and near still before it stands up again
    /// The player's car reads "Vertical", "Horizontal", "Brake" and "Boost" from the controls.
    bool readsControls = false;

    /// Set each step for a car that does not read the controls.
    DriveInput input;

    /// Along its heading, m/s; negative backwards.
    float ForwardSpeed() const;
    float Speed() const;
    bool IsEngineRunning() const { return engineRunning; }
    void StartEngine();
    void KillEngine();
    const Ref<Rigidbody>& Body() const { return body; }

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void PhysicsTick() override;
    void Tick() override;

    void Drive(float seconds);
    void RightIfTipped(float seconds);

    Ref<Rigidbody> body;
    float steerAngle = 0;  // degrees
    float tippedFor = 0;   // s
    bool engineRunning = false;
};

}  // namespace kestrun::car
