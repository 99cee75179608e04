/*
 * Wraps a Bullet rigid body as a component. Setters store a value and mark the body for
 * rebuilding, and the physics world applies it at its next sync. Velocities and forces act on the
 * Bullet body directly, so they first call Ready to apply what is queued, and then wake the body.
 * Moves go through the object instead, and ObjectChanged queues them as teleports. Angles are
 * degrees outside and radians within Bullet.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/fault.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"

namespace kestrun {

using detail::FromBullet;
using detail::PhysicsWorld;
using detail::ToBullet;

namespace {

btVector3 ToRadians(Vec3 degrees) { return ToBullet(degrees * (pi / 180)); }

}  // namespace

Rigidbody::Rigidbody() : state(std::make_unique<detail::BodyState>()) {
    state->body = std::make_unique<btRigidBody>(mass, nullptr, &state->compound);
    // The user pointer and index lead from a Bullet object back to this component and tell what
    // kind of item it is.
    state->body->setUserPointer(this);
    state->body->setUserIndex(detail::bodyItem);
}

Rigidbody::~Rigidbody() {
    // Runs before the state member is destroyed, so the world lets go of the Bullet body while it
    // still exists.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

bool Rigidbody::Refuses(Vec3 value, const char* what) const {
    if (IsFinite(value)) return false;
    Faults::Report(fmt::format("{}: a body was given a {} that is not finite", Self().Path(), what));
    return true;
}

void Rigidbody::Ready() {
    if (state->queued) PhysicsWorld::Get().Sync();
}

void Rigidbody::Changed() {
    // Marked even while the body is not running, so that a setting made then is not lost; Enabled
    // queues the body later.
    state->rebuild = true;
    if (IsRunning()) PhysicsWorld::Get().Queue(*this);
}

void Rigidbody::SetMass(float kilograms) {
    if (!std::isfinite(kilograms) || kilograms <= 0) {
        return Faults::Report(fmt::format("{}: a body's mass must be positive, not {}", Self().Path(), kilograms));
    }
    mass = kilograms;
    Changed();
}

void Rigidbody::SetDrag(float perSecond) {
    // A value that is not finite keeps the old drag, and a negative one becomes 0.
    drag = std::isfinite(perSecond) ? std::max(0.f, perSecond) : drag;
    Changed();
}

void Rigidbody::SetAngularDrag(float perSecond) {
    angularDrag = std::isfinite(perSecond) ? std::max(0.f, perSecond) : angularDrag;
    Changed();
}

void Rigidbody::SetUseGravity(bool on) {
    gravity = on;
    Changed();
}

void Rigidbody::SetKinematic(bool on) {
    kinematic = on;
    Changed();
}

void Rigidbody::FreezePosition(uint8_t axes) {
    frozenPosition = axes;
    Changed();
}

void Rigidbody::FreezeRotation(uint8_t axes) {
    frozenRotation = axes;
    Changed();
}

bool Rigidbody::IsSleeping() const { return state->body->getActivationState() == ISLAND_SLEEPING; }
void Rigidbody::Sleep() {
    if (!kinematic) state->body->setActivationState(ISLAND_SLEEPING);
}
// Passing true forces the wake, which Bullet would otherwise skip for static and kinematic
// objects.
void Rigidbody::WakeUp() { state->body->activate(true); }

Vec3 Rigidbody::Position() const {
    // Outside the world there is no simulated pose yet, so the object's own is given.
    return state->inWorld ? FromBullet(state->body->getWorldTransform().getOrigin()) : Self().Position();
}
Quat Rigidbody::Rotation() const {
    return state->inWorld ? FromBullet(state->body->getWorldTransform().getRotation()) : Self().Rotation();
}

Vec3 Rigidbody::Velocity() const { return FromBullet(state->body->getLinearVelocity()); }
void Rigidbody::SetVelocity(Vec3 metresPerSecond) {
    if (Refuses(metresPerSecond, "velocity")) return;
    Ready();
    state->body->setLinearVelocity(ToBullet(metresPerSecond));
    WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const { return FromBullet(state->body->getAngularVelocity()) * (180 / pi); }
void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (Refuses(degreesPerSecond, "angular velocity")) return;
    Ready();
    state->body->setAngularVelocity(ToRadians(degreesPerSecond));
    WakeUp();
}

Vec3 Rigidbody::VelocityAt(Vec3 worldPoint) const {
    const btRigidBody& body = *state->body;
    // Bullet wants the point relative to the centre of mass and adds the spin's part to the linear
    // velocity. At 2 rad/s, a point 3 m from the axis gains 6 m/s.
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // The value is checked before the kinematic test, so bad input is reported even where a force
    // would have no effect.
    if (Refuses(force, "force") || kinematic) return;
    Ready();
    btRigidBody& body = *state->body;
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(value); break;
        // Bullet divides by the mass, so multiplying first cancels it: 3 m/s² on 2 kg becomes 6 N,
        // which again gives 3 m/s².
        case ForceMode::Acceleration: body.applyCentralForce(value * mass); break;
        case ForceMode::Impulse: body.applyCentralImpulse(value); break;
        case ForceMode::VelocityChange: body.applyCentralImpulse(value * mass); break;
    }
    WakeUp();
}

void Rigidbody::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (Refuses(force, "force") || Refuses(worldPoint, "point of force") || kinematic) return;
    Ready();
    btRigidBody& body = *state->body;
    const bool scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 value = ToBullet(force) * (scaled ? mass : 1.f);
    // The arm runs from the centre of mass in world axes. A force whose line misses that centre
    // also turns the body.
    const btVector3 arm = ToBullet(worldPoint) - body.getCenterOfMassPosition();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyForce(value, arm);
    } else {
        body.applyImpulse(value, arm);
    }
    WakeUp();
}

void Rigidbody::MovePosition(Vec3 position) {
    if (Refuses(position, "position")) return;
    Self().SetPosition(position);
}

void Rigidbody::MoveRotation(Quat rotation) {
    // The NaN vector is there only to make Refuses report the fault, since it takes a Vec3 and not
    // a rotation.
    if (!IsFinite(rotation)) return void(Refuses(Vec3{NAN}, "rotation"));
    Self().SetRotation(rotation);
}

void Rigidbody::Enabled() {
    WatchObject();
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Queue(*this);
    // Colliders below that stood on their own, or on a body above, now belong to this one.
    for (const Ref<Collider>& collider : Self().GetAllInChildren<Collider>()) world.Queue(*collider);
}

void Rigidbody::Disabled() {
    // Find may give no world, in which case there is nothing to leave.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Rigidbody::Destroyed() { Disabled(); }

void Rigidbody::ObjectChanged(ObjectChange change) {
    // While writing is set, a change of the object is not taken for a teleport and queues nothing.
    if (!IsRunning() || state->writing) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    if (change == ObjectChange::Pose) state->teleport = true;
    if (change == ObjectChange::Parent) world.resort = true;
    world.Queue(*this);
}

}  // namespace kestrun
