/*
 * Copies the motor's state into the animator's parameters after each physics step, and can put
 * them back to rest on request. A reset of the values that UpdateAnimator writes lasts only until
 * its next run.
 */
#include "kits/flyer/third_person_animator.h"

namespace kestrun::flyer {

void ThirdPersonAnimator::PhysicsTick() {
    // The motor moves first, so the animator gets this step's values and not those of the step
    // before.
    zvThirdPersonMotor::PhysicsTick();
    UpdateAnimator();
}

void ThirdPersonAnimator::UpdateAnimator() {
    if (!animator) return;
    animator->SetFloat("InputMagnitude", inputMagnitude);
    // The smoothed input's x is the sideways part and its z the part ahead.
    animator->SetFloat("InputHorizontal", inputSmooth.x);
    animator->SetFloat("InputVertical", inputSmooth.z);
    animator->SetFloat("GroundDistance", GroundDistance());
    animator->SetBool("IsSprinting", isSprinting);
    animator->SetBool("IsGrounded", isGrounded);
    animator->SetBool("IsCrouching", isCrouching);
}

void ThirdPersonAnimator::ResetInputAnimatorParameters() {
    if (!animator) return;
    for (const char* name : {"InputHorizontal", "InputVertical", "InputMagnitude"}) animator->SetFloat(name, 0);
}

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

void zvThirdPersonAnimator::ResetInputAnimatorParameters() {
    ThirdPersonAnimator::ResetInputAnimatorParameters();
    if (!animator) return;
    // IsSliding is cleared here though UpdateAnimator does not write it, so the next physics step
    // leaves it as set here.
    for (const char* name : {"IsSprinting", "IsSliding", "IsCrouching"}) animator->SetBool(name, false);
    animator->SetBool("IsGrounded", true);
    animator->SetFloat("GroundDistance", 0);
}

}  // namespace kestrun::com::zarkel::games
