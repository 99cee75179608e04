/*
 * Gathers forces between physics steps and turns them into motion of the capsule. Lasting forces
 * add up in one acceleration that the next step spends, while impulses change the velocity at
 * once. The step then adds gravity, applies drag and moves the capsule. The capsule is looked up
 * at each use and added when absent.
 */
#include "kits/flyer/character_body.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace kestrun::flyer {
namespace {
constexpr float defaultRadius = 0.35f;  // m
constexpr float defaultHeight = 1.8f;   // m
}  // namespace

void CharacterBody::Created() { Capsule(); }

CapsuleMover& CharacterBody::Capsule() const {
    if (const Ref<CapsuleMover> mover = Self().Get<CapsuleMover>()) return *mover;
    auto& mover = Self().Add<CapsuleMover>();
    mover.SetRadius(defaultRadius);
    mover.SetHeight(defaultHeight);
    // Half the height up, at 0.9 m, so that the capsule's foot lies at the object's origin.
    mover.SetCenter({0, defaultHeight / 2, 0});
    return mover;
}

void CharacterBody::AddForce(Vec3 force, ForceMode mode) {
    switch (mode) {
        // With a mass of 80, a force of 160 adds 2 m/s² for the next step; the same impulse adds 2
        // m/s at once.
        case ForceMode::Force: pushed += force / mass; break;
        case ForceMode::Acceleration: pushed += force; break;
        case ForceMode::Impulse: velocity += force / mass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void CharacterBody::PhysicsTick() {
    const float seconds = Time::Delta();
    if (isKinematic || seconds <= 0) {
        // Forces gathered while the body is held are dropped, so they cannot burst out together on
        // its release.
        pushed = {};
        return;
    }
    Vec3 acceleration = pushed;
    pushed = {};
    if (useGravity) acceleration += Physics::Gravity();
    velocity = (velocity + acceleration * seconds) * std::exp(-drag * seconds);
    CapsuleMover& mover = Capsule();
    blocked = mover.Move(velocity * seconds);
    // What stopped the capsule takes that part of the velocity away, so that it slides on along the wall.
    if (blocked != CapsuleMover::free) velocity = mover.Velocity();
}

}  // namespace kestrun::flyer
