/*
 * Adds crouching, rolling and turning to the motor's physics step. The step first ends a roll
 * whose time is up, then moves the body, then turns it. The derived class crouches by the room
 * overhead and picks between the way of movement and the view's way for the turn.
 */
#include "kits/flyer/third_person_controller.h"

#include "engine/time/time.h"

namespace kestrun::flyer {
namespace {
constexpr float turningInput = 0.1f;  // of a full stick, under which the plain kit does not turn
}  // namespace

void ThirdPersonController::PhysicsTick() {
    // Checked ahead of the move, so the step that finds the roll over already runs without it.
    if (isRolling && Time::Now() >= rollEnd) isRolling = false;
    zvThirdPersonAnimator::PhysicsTick();
    ControlRotationType();
}

void ThirdPersonController::Crouch() {
    if (isGrounded) isCrouching = !isCrouching;
}

void ThirdPersonController::AutoCrouch() {
    if (!CanExitCrouch(true)) isCrouching = true;
}

// Nothing is checked here; the caller must test that a roll may start, as ThirdPersonInput does.
void ThirdPersonController::Roll() {
    isRolling = true;
    isSprinting = false;
    rollEnd = Time::Now() + rollTime;
    if (animator) animator->CrossFade("Roll", 0.1f);
}

void ThirdPersonController::ControlRotationType() {
    if (lockRotation || customAction || isRolling || inputMagnitude <= turningInput) return;
    RotateToDirection(MoveDirection(), (isStrafing ? strafeSpeed : freeSpeed).rotationSpeed);
}

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {
namespace {
constexpr float noInput = 1e-10f;  ///< squared length of the stick under which it does not turn the body
}  // namespace

void zvThirdPersonController::Crouch() {
    if (!isGrounded || customAction) return;
    // Under a low ceiling this sets isCrouching and the test below fails, so the body stays down.
    // With room, a crouched body stands up and a standing one crouches.
    AutoCrouch();
    if (isCrouching && CanExitCrouch(true)) {
        isCrouching = false;
        return;
    }
    isCrouching = true;
    isSprinting = false;
}

void zvThirdPersonController::ControlRotationType() {
    if (lockRotation || customAction || isRolling) return;
    const flyer::MovementSpeed& speed = isStrafing ? strafeSpeed : freeSpeed;
    const bool hasInput = SquaredLength(input) >= noInput;
    if (!hasInput && !speed.rotateWithCamera) return;
    // Without a target to turn with, the way of movement stands in for it.
    const Vec3 towardTarget = rotateTarget ? rotateTarget->Forward() : MoveDirection();
    Vec3 direction = MoveDirection();
    // A sprint that is free only turns towards its movement even while strafing.
    if (isStrafing && isGrounded && !(isSprinting && sprintOnlyFree)) {
        direction = towardTarget;
    } else if (freeSpeed.rotateWithCamera && !hasInput) {
        direction = towardTarget;
    }
    RotateToDirection(direction, speed.rotationSpeed);
}

}  // namespace kestrun::com::zarkel::games
