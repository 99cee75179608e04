/*
 * Throws a character by giving its body a new velocity and a temporary mass before the motor takes
 * the hit, then polls the ragdoll and puts the old mass back when it is no longer active.
 */
#include "kits/flyer/external_ragdoll_force.h"

#include "engine/core/log.h"

namespace kestrun::com::zarkel::games {

void zvExternalRagdollForce::Started() { Run(StartUp()); }

Routine zvExternalRagdollForce::StartUp() {
    co_await EndOfFrame{};
    rb = Self().Get<flyer::CharacterBody>();
    ragdoll = Self().Get<flyer::CharacterRagdoll>();
    if (!rb || !ragdoll) {
        Remove();
        co_return;
    }
    ragdoll->disableColliders = true;
}

void zvExternalRagdollForce::ApplyRagdollForce(const flyer::Damage& hit, float mass, Vec3 direction, float force) {
    if (!rb) return;
    if (debugMode) Log::Info("Ragdoll force {} on {}", force, Self().Name());
    oldMass = rb->mass;
    rb->mass = mass;
    // Set before the hit is passed on, because a ragdoll that starts from it hands the body's
    // velocity to the limbs.
    rb->SetVelocity(direction * force);
    if (const Ref<flyer::ThirdPersonMotor> motor = Self().Get<flyer::ThirdPersonMotor>()) motor->TakeDamage(hit);
    isOnAction = true;
}

void zvExternalRagdollForce::Tick() {
    // If the hit started no ragdoll, the mass comes back at the next tick.
    if (!isOnAction || !ragdoll || ragdoll->IsActive()) return;
    rb->mass = oldMass;
    isOnAction = false;
}

}  // namespace kestrun::com::zarkel::games
