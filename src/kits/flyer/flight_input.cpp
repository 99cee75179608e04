#include "kits/flyer/flight_input.h"

#include "engine/scene/scenes.h"

namespace kestrun::com::zarkel::games {
namespace {
constexpr float noInput = 1e-10f;  ///< squared length of the stick under which it cannot roll
}  // namespace

void zvThirdPersonInput::SetLockBasicInput(bool lock) {
    if (Motor().IsFreeFlyingOnAction()) return;
    ThirdPersonInput::SetLockBasicInput(lock);
}

bool zvThirdPersonInput::RollConditions() {
    const flyer::ThirdPersonController& body = Motor();
    return (!body.isRolling || body.canRollAgain) && body.isGrounded && SquaredLength(body.input) >= noInput &&
           !body.customAction && body.CurrentStamina() > body.rollStamina && !body.isJumping && !body.isSliding;
}

void zvThirdPersonInput::UpdateCameraStates() {
    if (ignoreTpCamera) return;
    if (!tpCamera) {
        // The add-on's camera when the scene has one, else any of the kit's.
        tpCamera = zvThirdPersonCamera::Instance();
        if (!tpCamera) tpCamera = Scenes::FindComponent<flyer::ThirdPersonCamera>();
        if (!tpCamera) return;
        tpCamera->SetMainTarget(Self());
    }
    // A camera shared by several bodies follows the one shown last.
    if (tpCamera->Target() != Ref<Object>(Self())) tpCamera->SetMainTarget(Self());
    if (!CustomCameraState().empty()) return tpCamera->ChangeState(CustomCameraState(), SmoothCameraState());
    const flyer::ThirdPersonController& body = Motor();
    tpCamera->ChangeState(body.isCrouching ? "Crouch" : body.isStrafing ? "Strafing" : "Default", true);
}

}  // namespace kestrun::com::zarkel::games
