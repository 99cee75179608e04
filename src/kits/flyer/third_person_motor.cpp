#include "kits/flyer/third_person_motor.h"

#include <cmath>

#include "engine/time/time.h"

namespace kestrun::flyer {
namespace {
constexpr float turningInput = 0.1f;  // of a full stick, under which the character does not turn
}  // namespace

void ThirdPersonMotor::Created() {
    body = Self().Get<CharacterBody>();
    if (!body) body = Self().Add<CharacterBody>();
    if (!animator) animator = Self().GetInChildren<Animator>();
    const CapsuleMover& capsule = Capsule();
    defaultHeight = capsule.Height();
    defaultRadius = capsule.Radius();
    defaultCenter = capsule.Center();
    currentHealth = maxHealth;
    currentStamina = maxStamina;
}

void ThirdPersonMotor::Started() { CheckGroundDistance(); }

bool ThirdPersonMotor::IsAnimatorTag(std::string_view tag) const { return animator && animator->HasTag(tag); }

void ThirdPersonMotor::Jump(bool /*consumeStamina*/) {
    if (customAction || isRagdolled) return;
    isJumping = true;
    isGrounded = false;
    verticalVelocity = std::sqrt(2 * jumpHeight * -Physics::Gravity().y);
    Body().SetVelocity(WithY(Body().Velocity(), verticalVelocity));
}

void ThirdPersonMotor::TakeDamage(const Damage& damage) {
    if (IsDead()) return;
    ChangeHealth(-damage.damageValue);
    if (damage.activeRagdoll || IsDead()) onActiveRagdoll.Raise(damage);
}

void ThirdPersonMotor::ChangeHealth(float value) {
    const bool wasAlive = !IsDead();
    currentHealth = Clamp(currentHealth + value, 0, maxHealth);
    if (wasAlive && IsDead()) onDead.Raise();
}

void ThirdPersonMotor::ResetStamina() {
    currentStamina = maxStamina;
    onResetStamina.Raise();
}

void ThirdPersonMotor::PhysicsTick() {
    CheckGroundDistance();
    CheckGround();
    if (!lockMovement && !customAction && !isRagdolled) MoveOnFoot();
    ControlCapsuleHeight();
    const Vec3 local = Self().DirectionToLocal(Body().Velocity());
    horizontalSpeed = local.x;
    verticalSpeed = local.z;
    UpdateAnimator();
}

void ThirdPersonMotor::UpdateAnimator() {
    if (!animator) return;
    animator->SetFloat("InputMagnitude", inputMagnitude);
    animator->SetBool("IsSprinting", isSprinting);
    animator->SetBool("IsGrounded", isGrounded);
}

void ThirdPersonMotor::CheckGroundDistance() {
    if (IsDead()) return;
    const float found = Capsule().GroundDistance(groundDetectionDistance);
    groundDistance = std::isfinite(found) ? found : groundDetectionDistance;
}

void ThirdPersonMotor::CheckGround() {
    if (disableCheckGround) return;
    const bool wasGrounded = isGrounded;
    isGrounded = groundDistance <= groundMinDistance && Body().Velocity().y <= 0.01f;
    if (isGrounded && !wasGrounded) isJumping = false;
    verticalVelocity = Body().Velocity().y;
}

void ThirdPersonMotor::MoveOnFoot() {
    const float seconds = Time::Delta();
    inputSmooth = Lerp(inputSmooth, input, freeSpeed.movementSmooth * seconds);
    const float heading = rotateTarget ? rotateTarget->Yaw() : 0;
    const Vec3 direction = YawRotation(heading) * ClampLength(inputSmooth, 1);
    inputMagnitude = std::min(Length(direction), 1.f);
    if (isGrounded) {
        const Vec3 along = direction * moveSpeed;
        Body().SetVelocity({along.x, Body().Velocity().y, along.z});
    }
    if (!lockRotation && inputMagnitude > turningInput) RotateToDirection(direction);
}

void ThirdPersonMotor::RotateToDirection(Vec3 direction) {
    const Vec3 level = Normalized(Flat(direction));
    if (level == Vec3{}) return;
    Self().SetRotation(Slerp(Self().Rotation(), LookRotation(level), freeSpeed.rotationSpeed * Time::Delta()));
}

void ThirdPersonMotor::ControlCapsuleHeight() {
    // On foot the capsule keeps its authored shape, whatever an action made of it.
    CapsuleMover& capsule = Capsule();
    if (capsule.Height() == defaultHeight && capsule.Center() == defaultCenter) return;
    capsule.SetHeight(defaultHeight);
    capsule.SetCenter(defaultCenter);
}

}  // namespace kestrun::flyer
