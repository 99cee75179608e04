/*
 * Turns sprint input into the motor's sprint flag, the sprint events and a matching camera state.
 * Sprint steps the flag by input, while StartSprintImmediately first enters the action state and
 * then sprints. Both raise OnStartSprinting, and FinishSprint clears the flag and the count of
 * sprint steps that they share.
 */
#include "kits/flyer/free_flying_basic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace kestrun::com::zarkel::games {

Routine zvFreeFlyingBasic::StartUp() { co_await zvFreeFlying::StartUp(); }

// Strafing outranks sprinting, so a sprint made while strafing still shows the strafe view.
void zvFreeFlyingBasic::UpdateCameraState() {
    const flyer::ThirdPersonMotor& motor = Motor();
    const std::string& state = motor.isStrafing    ? strafeCameraState
                               : motor.isSprinting ? sprintCameraState
                                                   : cameraState;
    tpInput->ChangeCameraState(state, true);
}

void zvFreeFlyingBasic::Sprint(bool hasSprintInput) {
    flyer::ThirdPersonMotor& motor = Motor();
    // A strafe must go ahead with little side speed: 0.3 to the side and 0.5 ahead passes, 0.6 to
    // the side does not.
    const bool allowed = motor.CurrentStamina() > 0 && !motor.customAction &&
                         (!motor.isStrafing || (std::abs(motor.horizontalSpeed) < strafeSprintSideSpeed &&
                                                motor.verticalSpeed > strafeSprintAheadSpeed));
    if (allowed && hasSprintInput) {
        if (!motor.useContinuousSprint) {
            if (motor.isSprinting) return;
            motor.isSprinting = true;
            OnStartSprinting.Raise();
        } else if (!motor.isSprinting) {
            motor.isSprinting = true;
            ++multiSprintCount.current;
            OnStartSprinting.Raise();
        } else if (multiSprintCount.origin >= 1 && multiSprintCount.current < multiSprintCount.origin) {
            multiSprintCount.current = std::min(multiSprintCount.current + 1, multiSprintCount.origin);
            if (motor.animator) motor.animator->CrossFade("FlyingToSprint", crossFadeTime);
            OnStartSprinting.Raise();
            Log::Error("Sprint: 2");
        } else {
            motor.isSprinting = false;
            FinishSprint();
        }
        return;
    }
    // A continuous sprint outlasts the input; any other ends with it. Losing the permission ends
    // both.
    if (motor.isSprinting && (!allowed || (!motor.useContinuousSprint && !hasSprintInput))) FinishSprint();
}

bool zvFreeFlyingBasic::StartSprintImmediately() {
    flyer::ThirdPersonMotor& motor = Motor();
    if (motor.isSprinting) return false;
    EnterActionState(false);
    // Entering the action state can fail, and isOnAction tells; nothing of the sprint has been set
    // by then.
    if (!isOnAction) return false;
    motor.isSprinting = true;
    ++multiSprintCount.current;
    OnStartSprinting.Raise();
    return true;
}

void zvFreeFlyingBasic::FinishSprint() {
    Log::Error("Sprint Finish");
    // The count goes back to 0 even when no sprint runs, but the event is raised only for a sprint
    // that was on.
    multiSprintCount.current = 0;
    flyer::ThirdPersonMotor& motor = Motor();
    if (!motor.isSprinting) return;
    motor.isSprinting = false;
    OnFinishSprinting.Raise();
}

}  // namespace kestrun::com::zarkel::games
