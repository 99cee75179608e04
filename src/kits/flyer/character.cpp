/*
 * Sets up a character's body and animator, remembers the shape its capsule starts with, and turns
 * hits into lost health and ragdoll requests; the last part puts the remembered shape back on the
 * capsule.
 */
#include "kits/flyer/character.h"

namespace kestrun::flyer {

void Character::Created() {
    HealthController::Created();
    body = Self().Get<CharacterBody>();
    if (!body) body = Self().Add<CharacterBody>();
    if (!animator) animator = Self().GetInChildren<Animator>();
    const CapsuleMover& capsule = Capsule();
    defaultHeight = capsule.Height();
    defaultRadius = capsule.Radius();
    defaultCenter = capsule.Center();
}

void Character::TakeDamage(const Damage& damage) {
    if (IsDead()) return;
    ChangeHealth(-damage.damageValue);
    // Read after the loss, so a hit of 30 on 20 health raises the ragdoll even if it did not ask
    // for one.
    if (damage.activeRagdoll || IsDead()) onActiveRagdoll.Raise(damage);
}

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

void zvCharacter::ResetCapsule() {
    CapsuleMover& capsule = Capsule();
    capsule.SetRadius(DefaultRadius());
    capsule.Resize(DefaultHeight(), DefaultCenter());
}

}  // namespace kestrun::com::zarkel::games
