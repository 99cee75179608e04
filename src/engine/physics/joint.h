/// Holds its object's body to another body at an anchor, within limits: how a ragdoll's limbs hang together.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace kestrun {

class Rigidbody;

namespace detail {
class PhysicsWorld;
struct JointState;
}  // namespace detail

/// It holds while both bodies stand in the world, and the two do not collide with each other meanwhile. The anchor
/// and axis are in this object's frame; the other body is held where it stands when the joint first holds.
class Joint : public Component {
public:
    enum class Kind {
        Hinge,      ///< turns about the axis alone, between the hinge limits
        ConeTwist,  ///< swings in a cone about the axis and twists about it, within the cone limits
    };

    Joint();
    ~Joint() override;

    Kind Type() const { return kind; }
    void SetType(Kind type);
    Ref<Rigidbody> ConnectedBody() const { return connected; }
    void SetConnectedBody(Ref<Rigidbody> body);
    Vec3 Anchor() const { return anchor; }
    void SetAnchor(Vec3 localPoint);
    Vec3 Axis() const { return axis; }
    void SetAxis(Vec3 localDirection);

    /// Degrees from the pose in which it first held.
    void SetHingeLimits(float lowest, float highest);
    /// Degrees each way: the swing about the two axes across the joint's axis, and the twist about it.
    void SetConeLimits(float swing, float crossSwing, float twist);

    /// Whether it holds now, as of the latest step.
    bool IsHolding() const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class detail::PhysicsWorld;

    void Changed();

    std::unique_ptr<detail::JointState> state;
    Kind kind = Kind::ConeTwist;
    Ref<Rigidbody> connected;
    Vec3 anchor;
    Vec3 axis = axis::right;
    float hingeLow = -90, hingeHigh = 90;           // degrees
    float swing = 45, crossSwing = 45, twist = 30;  // degrees
};

}  // namespace kestrun
