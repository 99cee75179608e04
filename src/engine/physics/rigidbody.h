/// A body that physics moves: the colliders on its object and below it (down to the next body) are its shape.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"

namespace kestrun {

namespace detail {
class PhysicsWorld;
struct BodyState;
}  // namespace detail

enum class ForceMode {
    Force,           ///< N, spread over the next step
    Acceleration,    ///< m/s², spread over the next step, whatever the mass
    Impulse,         ///< N·s, at once
    VelocityChange,  ///< m/s, at once, whatever the mass
};

/// The object carries the pose drawn between steps; `Position` and `Rotation` give the simulated one. From the start of
/// the frame's physics until its end (so in `PhysicsTick` and in contact steps) the object carries the simulated pose
/// too. Setting the object's pose moves the body there: a teleport for a dynamic body, a move for a kinematic one.
/// Its centre of mass is its object's origin. A value that is not finite is refused with a fault.
class Rigidbody : public Component {
public:
    /// Bits of `FreezePosition` and `FreezeRotation`.
    enum Axes : uint8_t { none = 0, x = 1, y = 2, z = 4, all = 7 };

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    /// Velocity falls by e^(-drag * t); in 1/s.
    float Drag() const { return drag; }
    void SetDrag(float perSecond);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond);
    bool UsesGravity() const { return gravity; }
    void SetUseGravity(bool on);
    /// A kinematic body goes only where it is put, and pushes dynamic bodies aside as if it had no end of mass.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);
    uint8_t FrozenPosition() const { return frozenPosition; }
    void FreezePosition(uint8_t axes);
    uint8_t FrozenRotation() const { return frozenRotation; }
    void FreezeRotation(uint8_t axes);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// The simulated pose.
    Vec3 Position() const;
    Quat Rotation() const;

    /// In m/s and degrees/s about world axes.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 metresPerSecond);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);
    /// The velocity of a point fixed to the body, in world space.
    Vec3 VelocityAt(Vec3 worldPoint) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    /// For a kinematic body: where it is by the end of the next step, so that what it meets feels its speed.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

protected:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    void ObjectChanged(ObjectChange change) override;

private:
    friend class detail::PhysicsWorld;

    bool Refuses(Vec3 value, const char* what) const;
    /// Brings the body up to date with its settings, for what acts at once.
    void Ready();
    void Changed();

    std::unique_ptr<detail::BodyState> state;
    float mass = 1;             // kg
    float drag = 0;             // 1/s
    float angularDrag = 0.05f;  // 1/s
    bool gravity = true;
    bool kinematic = false;
    uint8_t frozenPosition = none;
    uint8_t frozenRotation = none;
};

}  // namespace kestrun
