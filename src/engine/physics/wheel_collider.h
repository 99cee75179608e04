/// A wheel that finds the ground with a ray: a spring and damper hold its body up, and its tyre drives, brakes and
/// steers with friction that gives way. Ours, since Bullet's own trips on triggers and on ground that is no body.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace kestrun {

class Collider;
class Rigidbody;

namespace detail {
class PhysicsWorld;
}

/// What the wheel stands on, as of the latest step.
struct WheelHit {
    bool grounded = false;
    Vec3 point;
    Vec3 normal;
    /// The rim's speed less the ground's along the wheel, in m/s: positive spins, negative skids.
    float forwardSlip = 0;
    /// The tyre's speed over the ground across the wheel, in m/s, positive to the right.
    float sidewaysSlip = 0;
    float suspensionForce = 0;  ///< N
    Ref<Collider> collider;
};

/// Sits on its own object below a `Rigidbody`, whose position is the top of the suspension; the wheel hangs along the
/// body's down axis and rolls about the body's right axis. The inputs may change at any time; a value that is not
/// finite is a fault, and the wheel does nothing that step.
class WheelCollider : public Component {
public:
    float radius = 0.35f;        // m
    float restLength = 0.35f;    // m from the top of the suspension to the wheel's centre, unloaded
    float travel = 0.25f;        // m that the spring may compress below its rest length
    float stiffness = 48000;     // N/m
    float damping = 5000;        // N·s/m
    float maxForce = 30000;      // N that the spring can push with
    float grip = 2.5f;           // the tyre's friction coefficient: most force over load
    float rollInfluence = 0.1f;  // 0..1: how much sideways grip rolls the body; less keeps it upright
    float inertia = 1.5f;        // kg·m² of the wheel about its axle, for wheelspin and locking

    float motorTorque = 0;  // N·m, positive drives forwards
    float brakeTorque = 0;  // N·m, not negative
    float steerAngle = 0;   // degrees, positive turns right

    const WheelHit& Hit() const { return hit; }
    /// Degrees per second about the axle, positive rolling forwards.
    float SpinSpeed() const { return Degrees(spin); }
    /// How far the wheel's centre hangs below the top of its suspension, in m.
    float SuspensionLength() const { return length; }
    /// The pose to draw the wheel with: hanging, steered and turned about its axle.
    Pose WheelPose() const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class detail::PhysicsWorld;

    /// Finds the ground and pushes on the body with the spring. True if grounded.
    bool Probe(float seconds);
    /// The tyre's grip, shared by the body's grounded wheels.
    void Push(float seconds, int groundedWheels);
    void Spin(float seconds, float groundForce);

    WheelHit hit;
    Ref<Rigidbody> body;
    float length = restLength;  // m
    float spin = 0;             // rad/s
    float turned = 0;           // rad about the axle, for drawing
};

}  // namespace kestrun
