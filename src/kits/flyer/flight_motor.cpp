/*
 * Wraps the kit motor's steps in checks of the flight controller on the same object. A hit meets
 * two separate questions, whether its damage counts and whether it may start the ragdoll, each
 * answered from rolling and from the state of the flight. The ground and capsule steps give way or
 * are corrected while the character flies or lands hard.
 */
#include "kits/flyer/flight_motor.h"

#include "engine/physics/queries.h"
#include "kits/flyer/free_flying.h"

namespace kestrun::com::zarkel::games {
namespace {
constexpr float headSphereShare = 0.9f;  ///< of the capsule's radius, of the ball that feels above the head
constexpr float headReachShare = 0.1f;   ///< of the capsule's radius, taken off the feeling's reach
}  // namespace

// The reference is empty before the start and on characters without flight; the checks below call
// this first to guard their own use of it.
bool zvThirdPersonMotor::IsFreeFlyingAvailable() const { return zisFreeFlying && zisFreeFlying->IsAvailable(); }

bool zvThirdPersonMotor::IsFreeFlyingOnAction() const { return IsFreeFlyingAvailable() && zisFreeFlying->IsOnAction(); }

bool zvThirdPersonMotor::IsFreeFlyingOnLanding() const {
    return IsFreeFlyingAvailable() && zisFreeFlying->FlyingState() == FreeFlyingState::HardLanding;
}

void zvThirdPersonMotor::Started() {
    ThirdPersonMotor::Started();
    zisFreeFlying = Self().Get<zvFreeFlying>();
}

bool zvThirdPersonMotor::IgnoreDamageFreeFlying() { return IsFreeFlyingOnAction() && zisFreeFlying->noDamageOnAction; }

bool zvThirdPersonMotor::IgnoreDamageActiveRagdollFreeFlying() {
    return IsFreeFlyingOnAction() && zisFreeFlying->noRagdollOnAction;
}

bool zvThirdPersonMotor::IgnoreDamageFreeFlyingEscape() {
    // IsFlyingEscape() also raises the escape's start and finish events when the state has
    // changed, so it is asked only once flight is certain.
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
    // One yes is enough: the general flight flag covers the whole flight, the escape and sprint
    // roll flags just their own moves.
    return IgnoreDamageRolling() || IgnoreDamageFreeFlying() || IgnoreDamageFreeFlyingEscape() ||
           IgnoreDamageFreeFlyingSprintRoll();
}

bool zvThirdPersonMotor::IgnoresRagdoll() {
    return IgnoreDamageActiveRagdollRolling() || IgnoreDamageActiveRagdollFreeFlying() ||
           IgnoreDamageActiveRagdollFreeFlyingEscape() || IgnoreDamageActiveRagdollFreeFlyingSprintRoll();
}

void zvThirdPersonMotor::TakeDamage(const flyer::Damage& damage) {
    if (IsDead()) return;
    if (IgnoresHit()) {
        // Raises the event without the base call, so the character may go down and yet lose no
        // health.
        if (damage.activeRagdoll && !IgnoresRagdoll()) onActiveRagdoll.Raise(damage);
        return;
    }
    flyer::Damage taken = damage;
    // Removes the request only: the base class still raises the ragdoll if the damage kills.
    if (taken.activeRagdoll && IgnoresRagdoll()) taken.activeRagdoll = false;
    Character::TakeDamage(taken);
}

void zvThirdPersonMotor::AirControl() {
    ThirdPersonMotor::AirControl();
    // A hard landing's fall starts where it is now, so that its touch-down does no harm.
    if (IsFreeFlyingOnLanding()) heightReached = Self().Position().y;
}

void zvThirdPersonMotor::CheckGround() {
    ThirdPersonMotor::CheckGround();
    // Runs after the base step to drop whatever vertical velocity that left; gravity and the
    // landing's push act on the body instead.
    if (IsFreeFlyingOnLanding()) verticalVelocity = 0;
}

void zvThirdPersonMotor::CheckGroundDistance() {
    // Looks the mover up directly, because Capsule() would add one where there is none.
    if (IsDead() || !Self().Get<CapsuleMover>()) return;
    ThirdPersonMotor::CheckGroundDistance();
}

void zvThirdPersonMotor::ControlCapsuleHeight() {
    // In flight the flight controller sizes the capsule, and the two would overwrite each other.
    if (!IsFreeFlyingOnAction()) ThirdPersonMotor::ControlCapsuleHeight();
}

void zvThirdPersonMotor::RotateToDirection(Vec3 direction, float /*speed*/) {
    if (customAction || (!isGrounded && !jumpAndRotate) || isRagdolled || isSliding) return;
    Vec3 level = Normalized(Flat(direction));
    // A direction straight up or down has no level part, so the present heading is kept.
    if (level == Vec3{}) level = Normalized(Flat(Self().Forward()));
    const Vec3 angles = EulerAngles(Self().Rotation());
    Self().SetRotation(Euler(angles.x, YawOf(level), angles.z));
}

bool zvThirdPersonMotor::CanExitCrouch(bool check) {
    if (isCrouching && !check) return true;
    const CapsuleMover& capsule = Capsule();
    const float radius = capsule.Radius();
    // With a height of 1.8 and a radius of 0.35 the ball starts 0.9 - 0.35 = 0.55 m above the
    // object's position.
    const Vec3 start = Self().Position() + axis::up * (capsule.Height() / 2 - radius);
    const float reach = crouchHeadDetect - headReachShare * radius;
    // The ball is a little thinner than the capsule, 0.315 for a radius of 0.35, so that a wall
    // brushing its side does not count as a ceiling.
    return !SphereCast(start, headSphereShare * radius, axis::up, reach, autoCrouchLayer);
}

}  // namespace kestrun::com::zarkel::games
