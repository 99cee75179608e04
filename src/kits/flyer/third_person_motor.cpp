/*
 * Each physics step measures the ground, decides whether the body stands on it, then resets or
 * tracks the height a fall is measured from, and last sets the walking velocity, the capsule and
 * the local speeds. CheckGround relies on the distance just measured, and Land must read
 * heightReached before the step overwrites it. Walking, rolling and air steering replace the level
 * velocity but carry the vertical part over, so falls and jumps go on undisturbed.
 */
#include "kits/flyer/third_person_motor.h"

#include <cmath>

#include "engine/time/time.h"

namespace kestrun::flyer {
namespace {
constexpr float movingInput = 0.1f;  // of a full stick, over which the character counts as moving
constexpr float rising = 0.01f;      // m/s up over which the character does not stand
}  // namespace

void ThirdPersonMotor::Created() {
    Character::Created();
    currentStamina = maxStamina;
}

void ThirdPersonMotor::Started() {
    CheckGroundDistance();
    // isGrounded starts false, so the first contact counts as a landing; without this, a start at
    // a height of -20 would read as a 20 m fall.
    heightReached = Self().Position().y;
}

Vec3 ThirdPersonMotor::MoveDirection() const {
    const float heading = rotateTarget ? rotateTarget->Yaw() : 0;
    return YawRotation(heading) * ClampLength(inputSmooth, 1);
}

bool ThirdPersonMotor::JumpFwdCondition() const { return Length(MoveDirection()) > movingInput; }

void ThirdPersonMotor::Jump(bool /*consumeStamina*/) {
    if (customAction || isRagdolled) return;
    isJumping = true;
    isGrounded = false;
    // From v² = 2gh: a jumpHeight of 4 under a gravity of -9.81 gives about 8.86 m/s. Gravity must
    // point down, or the root is not a number.
    verticalVelocity = std::sqrt(2 * jumpHeight * -Physics::Gravity().y);
    const Vec3 ahead = JumpFwdCondition() ? Flat(Body().Velocity()) : Vec3{};
    Body().SetVelocity(WithY(ahead, verticalVelocity));
}

void ThirdPersonMotor::ResetStamina() {
    currentStamina = maxStamina;
    onResetStamina.Raise();
}

void ThirdPersonMotor::TakeDamage(const Damage& damage) {
    if (IsDead()) return;
    if (IgnoreDamageRolling()) {
        // The roll shrugs off the damage but can still be knocked over, so the ragdoll event goes
        // out alone.
        if (damage.activeRagdoll && !IgnoreDamageActiveRagdollRolling()) onActiveRagdoll.Raise(damage);
        return;
    }
    Damage taken = damage;
    if (taken.activeRagdoll && IgnoreDamageActiveRagdollRolling()) taken.activeRagdoll = false;
    Character::TakeDamage(taken);
}

void ThirdPersonMotor::PhysicsTick() {
    CheckGroundDistance();
    CheckGround();
    if (isGrounded || isRagdolled) {
        heightReached = Self().Position().y;
    } else {
        AirControl();
    }
    if (!lockMovement && !customAction && !isRagdolled) MoveOnFoot();
    ControlCapsuleHeight();
    const Vec3 local = Self().DirectionToLocal(Body().Velocity());
    horizontalSpeed = local.x;
    verticalSpeed = local.z;
}

void ThirdPersonMotor::CheckGroundDistance() {
    const float found = Capsule().GroundDistance(groundDetectionDistance);
    groundDistance = std::isfinite(found) ? found : groundDetectionDistance;
}

void ThirdPersonMotor::CheckGround() {
    if (disableCheckGround) return;
    const bool wasGrounded = isGrounded;
    // Just after a jump the ground is still within groundMinDistance; the upward speed keeps that
    // from counting as a landing.
    isGrounded = groundDistance <= groundMinDistance && Body().Velocity().y <= rising;
    if (isGrounded && !wasGrounded) Land();
    verticalVelocity = Body().Velocity().y;
}

void ThirdPersonMotor::Land() {
    isJumping = false;
    const float fall = heightReached - Self().Position().y;
    if (!isRagdolled && fall > fallDamageMinHeight) {
        // With the default values, a 10 m fall costs (10 - 8) * 6 = 12 points.
        TakeDamage(
            {.damageValue = (fall - fallDamageMinHeight) * fallDamagePerMetre, .hitPosition = Self().Position()});
    }
    onLanded.Raise(fall);
}

void ThirdPersonMotor::AirControl() {
    // Keeps the highest point, so a jump off a ledge is measured from its top.
    heightReached = std::max(heightReached, Self().Position().y);
    if (lockMovement || customAction) return;
    const Vec3 steer = MoveDirection() * airSpeed;
    Body().SetVelocity({steer.x, Body().Velocity().y, steer.z});
}

void ThirdPersonMotor::MoveOnFoot() {
    inputSmooth = Lerp(inputSmooth, input, freeSpeed.movementSmooth * Time::Delta());
    const Vec3 direction = MoveDirection();
    inputMagnitude = std::min(Length(direction), 1.f);
    // The input is eased in the air too; only the velocity is left to AirControl there.
    if (!isGrounded) return;
    if (isRolling) {
        Body().SetVelocity(WithY(Self().Forward() * rollSpeed, Body().Velocity().y));
        return;
    }
    const Vec3 along = direction * (isCrouching ? crouchSpeed : moveSpeed);
    Body().SetVelocity({along.x, Body().Velocity().y, along.z});
}

void ThirdPersonMotor::RotateToDirection(Vec3 direction, float speed) {
    const Vec3 level = Normalized(Flat(direction));
    if (level == Vec3{}) return;
    Self().SetRotation(Slerp(Self().Rotation(), LookRotation(level), speed * Time::Delta()));
}

void ThirdPersonMotor::ControlCapsuleHeight() {
    // Crouched or rolling it is lower, with its foot where it was; otherwise it keeps its authored shape.
    const float share = isCrouching || isRolling ? crouchHeightShare : 1;
    const float height = DefaultHeight() * share;
    // Half the lost height comes off the centre: 2 m at a share of 0.6 becomes 1.2 m, centred 0.4
    // m lower.
    const Vec3 center = WithY(DefaultCenter(), DefaultCenter().y - (DefaultHeight() - height) / 2);
    Capsule().Resize(height, center);
}

}  // namespace kestrun::flyer
