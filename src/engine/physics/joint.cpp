/*
 * Turns joints into Bullet constraints between their own object's body and the connected one.
 * Joints only register themselves and store settings; `SyncJoints` later makes, keeps or drops
 * each constraint according to whether both bodies stand in the world. A constraint refers to both
 * Bullet bodies and the world keeps a plain pointer to it, so it is taken out of the world before
 * it is destroyed.
 */
#include "engine/physics/joint.h"

#include "engine/core/fault.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun {

namespace detail {

// `a` and `b` are the bodies the constraint was made for, and mean something only while there is
// one.
struct JointState {
    std::unique_ptr<btTypedConstraint> constraint;
    Rigidbody* a = nullptr;
    Rigidbody* b = nullptr;
};

void PhysicsWorld::Add(Joint& joint) {
    if (std::ranges::find(joints, &joint) == joints.end()) joints.push_back(&joint);
}

// Calling this again does no harm: a joint that was disabled and is then destroyed has no
// constraint left and is no longer listed.
void PhysicsWorld::Remove(Joint& joint) {
    if (joint.state->constraint) world.removeConstraint(joint.state->constraint.get());
    joint.state->constraint.reset();
    std::erase(joints, &joint);
}

// Has to run before the body's Bullet object goes away. The joints stay listed, so `SyncJoints`
// can make them anew once both bodies are back.
void PhysicsWorld::Release(Rigidbody& body) {
    for (Joint* joint : joints) {
        JointState& state = *joint->state;
        if (state.constraint && (state.a == &body || state.b == &body)) {
            world.removeConstraint(state.constraint.get());
            state.constraint.reset();
        }
    }
}

void PhysicsWorld::SyncJoints() {
    for (Joint* joint : joints) {
        JointState& state = *joint->state;
        Rigidbody* a = joint->Self().Get<Rigidbody>().Get();
        Rigidbody* b = joint->connected.Get();
        const bool holds = joint->IsRunning() && a && b && a != b && a->state->inWorld && b->state->inWorld;
        // An unchanged joint is left alone, because making it anew would take the present pose as
        // the zero of its limits.
        if (state.constraint && holds && state.a == a && state.b == b) continue;
        if (state.constraint) world.removeConstraint(state.constraint.get());
        state.constraint.reset();
        if (!holds) continue;
        btRigidBody& bodyA = *a->state->body;
        btRigidBody& bodyB = *b->state->body;
        // Bullet's hinges turn about a frame's z axis, and its cones twist about x.
        const Vec3 along = Normalized(joint->axis);
        const Quat turn = FromToRotation(joint->kind == Joint::Kind::Hinge ? axis::forward : axis::right, along);
        const btTransform frameA(ToBullet(turn), ToBullet(joint->anchor));
        // Places B's frame where A's is in the world now, so the joint starts with no error and
        // its angles count from this pose. With both bodies unturned, A at the origin, B at x = 3
        // and the anchor at x = 1, B's frame sits at x = -2.
        const btTransform frameB = bodyB.getWorldTransform().inverseTimes(bodyA.getWorldTransform() * frameA);
        if (joint->kind == Joint::Kind::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB);
            hinge->setLimit(Radians(joint->hingeLow), Radians(joint->hingeHigh));
            state.constraint = std::move(hinge);
        } else {
            auto cone = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, frameA, frameB);
            // Bullet takes the swing about the frame's z first, then the one about y, then the
            // twist.
            cone->setLimit(Radians(joint->crossSwing), Radians(joint->swing), Radians(joint->twist));
            state.constraint = std::move(cone);
        }
        state.a = a;
        state.b = b;
        // The flag stops the two bodies from colliding, as limbs that overlap at the anchor would
        // otherwise push each other apart.
        world.addConstraint(state.constraint.get(), true);
    }
}

}  // namespace detail

using detail::PhysicsWorld;

Joint::Joint() : state(std::make_unique<detail::JointState>()) {}

Joint::~Joint() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

// The constraint goes at once and the next `SyncJoints` makes another, so even a new limit
// restarts the angles from the pose at that time. A joint that is not running needs nothing: its
// stored settings are read when it is next synced.
void Joint::Changed() {
    if (!IsRunning()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // A joint that holds is made anew with what changed.
    world.Remove(*this);
    world.Add(*this);
}

void Joint::SetType(Kind type) {
    kind = type;
    Changed();
}

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    connected = body;
    Changed();
}

void Joint::SetAnchor(Vec3 localPoint) {
    if (!IsFinite(localPoint)) return Faults::Report(fmt::format("{}: a joint's anchor must be finite", Self().Path()));
    anchor = localPoint;
    Changed();
}

void Joint::SetAxis(Vec3 localDirection) {
    // A zero vector has no direction. The axis is stored at the length given and normalized in
    // `SyncJoints`.
    if (!IsFinite(localDirection) || Normalized(localDirection) == Vec3{}) {
        return Faults::Report(fmt::format("{}: a joint's axis needs a direction", Self().Path()));
    }
    axis = localDirection;
    Changed();
}

void Joint::SetHingeLimits(float lowest, float highest) {
    if (!std::isfinite(lowest) || !std::isfinite(highest) || lowest > highest) {
        return Faults::Report(fmt::format("{}: a hinge's limits must be finite and in order", Self().Path()));
    }
    hingeLow = lowest;
    hingeHigh = highest;
    Changed();
}

void Joint::SetConeLimits(float swingLimit, float crossSwingLimit, float twistLimit) {
    // Written as negated comparisons so that NaN, for which `>= 0` is false, is refused too; the
    // sum catches infinity.
    if (!(swingLimit >= 0) || !(crossSwingLimit >= 0) || !(twistLimit >= 0) ||
        !std::isfinite(swingLimit + crossSwingLimit + twistLimit)) {
        return Faults::Report(fmt::format("{}: a cone's limits must be finite and not negative", Self().Path()));
    }
    swing = swingLimit;
    crossSwing = crossSwingLimit;
    twist = twistLimit;
    Changed();
}

bool Joint::IsHolding() const { return state->constraint != nullptr; }

void Joint::Enabled() { PhysicsWorld::Get().Add(*this); }

void Joint::Disabled() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

}  // namespace kestrun
