/// The kit character's body: a velocity that moves its capsule mover each physics step, with gravity, drag and
/// forces, as a rigid body would move it. Walls stop what runs into them and the body slides along them.
#pragma once

#include "engine/physics/capsule_mover.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::flyer {

class CharacterBody : public Component {
public:
    float mass = 80;  // kg
    float drag = 0;   // 1/s: velocity falls by e^(-drag * t)
    bool useGravity = true;
    /// Moves nothing while set: a ragdoll or a script holds it.
    bool isKinematic = false;

    /// m/s.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 metresPerSecond) { velocity = metresPerSecond; }
    float Speed() const { return Length(velocity); }
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// The capsule, added with the kit's size when the object has none.
    CapsuleMover& Capsule() const;

protected:
    void Created() override;
    /// After whatever set its velocity in this step.
    int Order() const override { return 100; }

private:
    void PhysicsTick() override;

    Vec3 velocity;
    Vec3 pushed;  ///< m/s² of forces and accelerations, used up by the next step
    uint8_t blocked = 0;
};

}  // namespace kestrun::flyer
