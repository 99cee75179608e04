/*
 * Setters record a change and, while the collider runs, queue it with the physics world, which
 * applies it at its next sync. `Body`, `IsInWorld` and `WorldBounds` read what that sync left, so
 * they can lag behind a setter. Leaving the world does not wait: disabling or destroying takes the
 * collider out at once.
 */
#include "engine/physics/collider.h"

#include "engine/core/fault.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun {

using detail::PhysicsWorld;

Collider::Collider() : state(std::make_unique<detail::ColliderState>()) {}

Collider::~Collider() {
    // `Find` and not `Get`, which would make a new world for a collider that outlives the old one.
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        world->Remove(*this);
        world->Forget(*this);
    }
}

void Collider::SetTrigger(bool on) {
    if (trigger == on) return;
    trigger = on;
    if (IsRunning()) PhysicsWorld::Get().Queue(*this);
}

void Collider::SetCenter(Vec3 offset) {
    if (!IsFinite(offset)) return Faults::Report(fmt::format("{}: a collider's centre must be finite", Self().Path()));
    center = offset;
    Reshape();
}

Ref<Rigidbody> Collider::Body() const { return state->body; }

bool Collider::IsInWorld() const { return state->inWorld; }

Bounds Collider::WorldBounds() const {
    const btCollisionObject* object = PhysicsWorld::ObjectOf(*this);
    if (!object) return {};
    btVector3 low, high;
    btTransform pose = object->getWorldTransform();
    // A collider without an object of its own is part of its body's, whose transform is the
    // body's, so its place within the body comes on top.
    if (!state->object) pose = pose * state->offset;
    state->shape->shape->getAabb(pose, low, high);
    return {detail::FromBullet(low), detail::FromBullet(high)};
}

void Collider::Reshape() {
    // Marked even while it is not running, so that the change is not lost: `Enabled` queues the
    // collider later.
    state->reshape = true;
    if (IsRunning()) PhysicsWorld::Get().Queue(*this);
}

bool Collider::Accepts(float size, const char* what) const {
    if (std::isfinite(size) && size > 0) return true;
    Faults::Report(fmt::format("{}: a collider's {} must be positive, not {}", Self().Path(), what, size));
    return false;
}

void Collider::Enabled() {
    WatchObject();
    PhysicsWorld::Get().Queue(*this);
}

void Collider::Disabled() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Collider::Destroyed() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        world->Remove(*this);
        world->Forget(*this);
    }
}

void Collider::ObjectChanged(ObjectChange change) {
    if (!IsRunning()) return;
    if (change == ObjectChange::Pose) return PhysicsWorld::Get().Moved(*this);
    PhysicsWorld::Get().Queue(*this);
}

}  // namespace kestrun
