/*
 * Takes a character down and brings it back up. A hit event from the motor, or a direct call,
 * frees the limbs and starts to tip the model over. Each physics step then watches the character's
 * own body until it is grounded, slow and down for long enough, and starts a delayed routine that
 * undoes the fall. One flag spans the whole fall, the other the wait before getting up.
 */
#include "kits/flyer/character_ragdoll.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace kestrun::flyer {
namespace {
constexpr float lyingPitch = -80;  // degrees: on its back, face up
}  // namespace

void CharacterRagdoll::Created() {
    motor = Self().Get<ThirdPersonController>();
    for (const Ref<Rigidbody>& limb : Self().GetAllInChildren<Rigidbody>()) limbs.push_back(limb);
    motor->onActiveRagdoll.Add(*this, [this](const Damage& hit) { ActivateRagdoll(hit); });
}

void CharacterRagdoll::SetLimbsFree(bool free) {
    for (const Ref<Rigidbody>& limb : limbs) {
        if (!limb) continue;
        limb->SetKinematic(!free);
        if (!disableColliders) continue;
        if (const Ref<Collider> shape = limb->Self().Get<Collider>()) shape->SetEnabled(free);
    }
    if (motor->animator) motor->animator->SetEnabled(!free);
}

void CharacterRagdoll::ActivateRagdoll(std::optional<Damage> hit) {
    // A call without a hit is refused only while already down; a hit must also ask for the ragdoll
    // or have killed.
    if (active || (hit && !hit->activeRagdoll && !motor->IsDead())) return;
    active = true;
    settling = false;
    downSince = Time::Now();
    keepDown = std::max(minimumTime, hit ? hit->senselessTime : 0.f);
    if (model) standing = model->LocalRotation();
    ThirdPersonController& character = *motor;
    character.isRagdolled = true;
    CharacterBody& body = character.Body();
    body.useGravity = true;
    // Added before the limbs are set moving below, so that the velocity they take over has the
    // throw in it.
    if (hit) body.AddForce(hit->force, ForceMode::VelocityChange);
    SetLimbsFree(true);
    for (const Ref<Rigidbody>& limb : limbs) {
        if (limb) limb->SetVelocity(body.Velocity());
    }
    onActivated.Raise();
}

void CharacterRagdoll::PhysicsTick() {
    if (!active) return;
    const float down = Time::Now() - downSince;
    // With a tumble time of 0.35 s the model is halfway over after 0.175 s; the floor of 0.01
    // keeps a time of 0 from dividing by zero.
    if (model) model->SetLocalRotation(Slerp(standing, Euler(lyingPitch, 0, 0), down / std::max(tumbleTime, 0.01f)));
    CharacterBody& body = motor->Body();
    const bool resting = body.Capsule().IsGrounded() && body.Speed() < settleSpeed;
    // The body goes on resting during the delay, so settling keeps later steps from starting a
    // second routine.
    if (!settling && resting && down >= keepDown) {
        settling = true;
        body.SetVelocity({});
        Run(GetUp());
    }
}

Routine CharacterRagdoll::GetUp() {
    co_await Seconds{getUpDelay};
    active = false;
    settling = false;
    motor->isRagdolled = false;
    SetLimbsFree(false);
    if (model) model->SetLocalRotation(standing);
    motor->ResetCapsule();
    motor->ResetInputAnimatorParameters();
    OnDamageEvent.Raise();
}

}  // namespace kestrun::flyer
