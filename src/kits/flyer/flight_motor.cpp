#include "kits/flyer/flight_motor.h"

namespace kestrun::com::zarkel::games {

void zvThirdPersonMotor::Started() {
    ThirdPersonMotor::Started();
    zisFreeFlying = Self().Get<zvFreeFlying>();
}

bool zvThirdPersonMotor::IgnoreDamageFreeFlying() { return IsFreeFlyingOnAction() && zisFreeFlying->noDamageOnAction; }

bool zvThirdPersonMotor::IgnoreDamageActiveRagdollFreeFlying() {
    return IsFreeFlyingOnAction() && zisFreeFlying->noRagdollOnAction;
}

bool zvThirdPersonMotor::IgnoreDamageFreeFlyingEscape() {
    return IsFreeFlyingOnAction() && zisFreeFlying->IsFlyingEscape() && zisFreeFlying->noDamageOnEscape;
}

bool zvThirdPersonMotor::IgnoreDamageActiveRagdollFreeFlyingEscape() {
    return IsFreeFlyingOnAction() && zisFreeFlying->IsFlyingEscape() && zisFreeFlying->noRagdolOnEscape;
}

bool zvThirdPersonMotor::IgnoreDamageFreeFlyingSprintRoll() {
    return IsFreeFlyingOnAction() && zisFreeFlying->IsFlyingSprintRoll() && zisFreeFlying->noDamageOnSprintRoll;
}

bool zvThirdPersonMotor::IgnoreDamageActiveRagdollFreeFlyingSprintRoll() {
    return IsFreeFlyingOnAction() && zisFreeFlying->IsFlyingSprintRoll() && zisFreeFlying->noRagdollOnSprintRoll;
}

bool zvThirdPersonMotor::IgnoresHit() {
    return IgnoreDamageFreeFlying() || IgnoreDamageFreeFlyingEscape() || IgnoreDamageFreeFlyingSprintRoll();
}

bool zvThirdPersonMotor::IgnoresRagdoll() {
    return IgnoreDamageActiveRagdollFreeFlying() || IgnoreDamageActiveRagdollFreeFlyingEscape() ||
           IgnoreDamageActiveRagdollFreeFlyingSprintRoll();
}

void zvThirdPersonMotor::TakeDamage(const flyer::Damage& damage) {
    if (IsDead()) return;
    if (IgnoresHit()) {
        if (damage.activeRagdoll && !IgnoresRagdoll()) onActiveRagdoll.Raise(damage);
        return;
    }
    flyer::Damage taken = damage;
    if (taken.activeRagdoll && IgnoresRagdoll()) taken.activeRagdoll = false;
    ThirdPersonMotor::TakeDamage(taken);
}

void zvThirdPersonMotor::CheckGround() {
    ThirdPersonMotor::CheckGround();
    // A hard landing meets the ground with no speed of its own, so it does no harm.
    if (IsFreeFlyingOnLanding()) verticalVelocity = 0;
}

void zvThirdPersonMotor::ControlCapsuleHeight() {
    if (!IsFreeFlyingOnAction()) ThirdPersonMotor::ControlCapsuleHeight();
}

void zvThirdPersonInput::SetLockBasicInput(bool lock) {
    const Ref<zvThirdPersonMotor> motor = Self().Get<zvThirdPersonMotor>();
    if (motor && motor->IsFreeFlyingOnAction()) return;
    ThirdPersonInput::SetLockBasicInput(lock);
}

}  // namespace kestrun::com::zarkel::games
