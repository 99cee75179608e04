#include "kits/flyer/third_person_input.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace kestrun::flyer {

void ThirdPersonInput::Created() {
    motor = Self().Get<ThirdPersonMotor>();
    if (!motor) motor = Self().Add<ThirdPersonMotor>();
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
    ThirdPersonMotor& body = *motor;
    if (!lockInput) {
        body.input = {horizontalInput.GetAxisRaw(), 0, verticalInput.GetAxisRaw()};
        body.rotateTarget = CameraMain();
    }
    onUpdate.Raise();
}

void ThirdPersonInput::PhysicsTick() { onFixedUpdate.Raise(); }

}  // namespace kestrun::flyer
