/*
 * Reads the bindings into the character each frame and raises the events that other code hooks
 * into. Tick writes the move first, then tries jump, roll and crouch. The camera state is chosen
 * apart from that, on enabling and on request, and a custom state outranks the one picked by
 * strafing.
 */
#include "kits/flyer/third_person_input.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace kestrun::flyer {

void ThirdPersonInput::Created() {
    motor = Self().Get<ThirdPersonController>();
    // The other methods use the motor unchecked, so one is added when the object has none.
    if (!motor) motor = Self().Add<com::zarkel::games::zvThirdPersonController>();
}

void ThirdPersonInput::Enabled() { UpdateCameraStates(); }

Object& ThirdPersonInput::CameraMain() const { return tpCamera ? tpCamera->Self() : Self(); }

void ThirdPersonInput::ChangeCameraState(const std::string& state, bool smooth) {
    customCameraState = state;
    smoothCameraState = smooth;
    UpdateCameraStates();
}

void ThirdPersonInput::ResetCameraState() {
    customCameraState.clear();
    UpdateCameraStates();
}

void ThirdPersonInput::UpdateCameraStates() {
    if (ignoreTpCamera) return;
    if (!tpCamera) tpCamera = Scenes::FindComponent<ThirdPersonCamera>();
    if (!tpCamera) return;
    // A camera shared by several bodies follows the one shown last.
    if (tpCamera->Target() != Ref<Object>(Self())) tpCamera->SetMainTarget(Self());
    if (!customCameraState.empty()) return tpCamera->ChangeState(customCameraState, smoothCameraState);
    tpCamera->ChangeState(motor->isStrafing ? "Strafing" : "Default", true);
}

void ThirdPersonInput::Tick() {
    ThirdPersonController& body = *motor;
    // While locked, body.input is not written here and keeps its last value until something else
    // sets it; onUpdate is still raised.
    if (!lockInput) {
        body.input = {horizontalInput.GetAxisRaw(), 0, verticalInput.GetAxisRaw()};
        // Set each frame, since the camera may be found or replaced later; without one the body's
        // own object serves.
        body.rotateTarget = CameraMain();
        JumpInput();
        RollInput();
        CrouchInput();
    }
    onUpdate.Raise();
}

void ThirdPersonInput::JumpInput() {
    const ThirdPersonController& body = *motor;
    if (!jumpInput.GetButtonDown() || !body.isGrounded || body.customAction || body.isRolling || body.isCrouching) {
        return;
    }
    motor->Jump();
}

bool ThirdPersonInput::RollConditions() {
    const ThirdPersonController& body = *motor;
    return !body.isRolling && body.isGrounded && !body.customAction && !body.isJumping;
}

void ThirdPersonInput::RollInput() {
    if (rollInput.GetButtonDown() && RollConditions()) motor->Roll();
}

void ThirdPersonInput::CrouchInput() {
    // No conditions here: the motor's Crouch makes its own checks and decides between crouching
    // and standing up.
    if (crouchInput.GetButtonDown()) motor->Crouch();
}

void ThirdPersonInput::PhysicsTick() { onFixedUpdate.Raise(); }

}  // namespace kestrun::flyer
