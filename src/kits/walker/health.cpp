/*
 * Keeps health and a shield that is used up first, and carries out death and the return from it.
 * Damage that leaves no health leads to `Die`, which a character extends by stopping its abilities
 * and falling as a ragdoll. `ResetMe` undoes the death layer and whatever `Hold` switched off.
 */
#include "kits/walker/health.h"

#include <algorithm>
#include <bit>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/event_hub.h"
#include "kits/walker/locomotion_handler.h"
#include "kits/walker/ragdoll.h"

namespace kestrun::walker {

void Health::Created() {
    health = startHealth;
    shield = startShield;
    aliveLayer = Self().Layer();
}

void Health::Damage(float amount, Vec3 position, Vec3 force, Ref<Object> attacker) {
    if (!alive || invincible || amount <= 0) return;
    const float onShield = std::min(shield, amount);
    shield -= onShield;
    health = std::max(health - (amount - onShield), 0.f);
    // The whole amount is reported, the shield's part included. With a shield of 30 and health of
    // 100, a hit of 50 leaves 0 and 80 but raises 50.
    onDamage.Raise(amount, position, force, attacker);
    EventHub::Of(Self()).Raise<float, Vec3, Vec3, Ref<Object>>(event::damage, amount, position, force, attacker);
    if (health <= 0) Die(position, force, attacker);
}

bool Health::Heal(float amount) {
    if (!alive || amount <= 0 || health >= maxHealth) return false;
    health = std::min(health + amount, maxHealth);
    onHeal.Raise(amount);
    EventHub::Of(Self()).Raise<float>(event::heal, amount);
    return true;
}

void Health::ImmediateDeath(Vec3 position, Vec3 force, Ref<Object> attacker) {
    // Lifted for this one call, since `Damage` ignores hits while invincible.
    const bool wasInvincible = std::exchange(invincible, false);
    Damage(health + shield, position, force, attacker);
    invincible = wasInvincible;
}

void Health::Received(std::string_view message) {
    if (message == immediateDeath) ImmediateDeath();
}

void Health::Die(Vec3 position, Vec3 force, Ref<Object> attacker) {
    if (!alive) return;
    // Set before anything is raised, so that damage dealt by a handler cannot make it die twice.
    alive = false;
    health = 0;
    const Pose where{Self().Position(), Self().Rotation()};
    for (const Template& spawned : spawnedOnDeath) {
        if (spawned) Instantiate(spawned, where);
    }
    for (const Ref<Object>& gone : destroyedOnDeath) {
        if (gone) gone->Destroy();
    }
    if (deathLayer != 0) {
        aliveLayer = Self().Layer();
        // The mask's lowest set bit gives the layer's number: a mask of 8 gives layer 3.
        Self().SetLayer(std::countr_zero(deathLayer));
    }
    if (deactivateOnDeath) CallAfter(deactivateOnDeathDelay, &Health::Deactivate);
    onDeath.Raise(position, force, attacker);
    EventHub::Of(Self()).Raise<Vec3, Vec3, Ref<Object>>(event::death, position, force, attacker);
}

void Health::Deactivate() { Self().Hide(); }

void Health::Hold(Collider& struck, Rigidbody* body) {
    // Only colliders that were on are remembered, so `ResetMe` does not switch on one that was off
    // before.
    if (struck.IsEnabled()) {
        heldColliders.push_back(struck);
        struck.SetEnabled(false);
    }
    // Remembered once, because a later call would read the kinematic state that this method itself
    // has set.
    if (body && !heldBody) {
        heldBody = *body;
        heldBodyWasKinematic = body->IsKinematic();
    }
    if (body) body->SetKinematic(true);
}

void Health::ResetMe() {
    health = startHealth;
    shield = startShield;
    alive = true;
    if (deathLayer != 0) Self().SetLayer(aliveLayer);
    for (const Ref<Collider>& collider : heldColliders) {
        if (collider) collider->SetEnabled(true);
    }
    heldColliders.clear();
    if (heldBody) heldBody->SetKinematic(heldBodyWasKinematic);
    heldBody = {};
}

void CharacterHealth::Die(Vec3 position, Vec3 force, Ref<Object> attacker) {
    if (!IsAlive()) return;
    const Ref<CharacterLocomotion> locomotion = Self().Get<CharacterLocomotion>();
    // Before the base class raises the death, and before the ragdoll starts, which this would
    // otherwise stop again.
    if (locomotion) locomotion->StopAllAbilities();
    if (const Ref<LocomotionHandler> handler = Self().Get<LocomotionHandler>()) handler->SetEnabled(false);
    Health::Die(position, force, attacker);
    if (!locomotion || !ragdollOnDeath) return;
    if (const Ref<Ragdoll> ragdoll = locomotion->GetAbility<Ragdoll>();
        ragdoll && locomotion->TryStartAbility(*ragdoll)) {
        // Only once the ragdoll has started; the force is handed on as a velocity.
        ragdoll->AddVelocity(force);
    }
}

}  // namespace kestrun::walker
