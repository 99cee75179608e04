/// The kit character's input: it reads the move, jump, roll and crouch bindings into the character each frame,
/// raises the frame and physics steps that add-ons such as flight hang their work on, can lock the basic input, and
/// tells the camera which state to show.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "kits/flyer/input_binding.h"
#include "kits/flyer/third_person_camera.h"
#include "kits/flyer/third_person_controller.h"

namespace kestrun::flyer {

class ThirdPersonInput : public Component {
public:
    InputBinding horizontalInput{"", "Horizontal"};
    InputBinding verticalInput{"", "Vertical"};
    InputBinding jumpInput{"Space"};
    InputBinding rollInput{"Q"};
    InputBinding crouchInput{"C"};
    /// Followed by the character's camera; found in the scene when empty.
    Ref<ThirdPersonCamera> tpCamera;
    bool ignoreTpCamera = false;

    /// Raised each frame and each physics step, after the input was read.
    Event<> onUpdate;
    Event<> onFixedUpdate;

    ThirdPersonController& Motor() const { return *motor; }
    /// The camera's object, or the character's own.
    Object& CameraMain() const;
    bool LockBasicInput() const { return lockInput; }
    virtual void SetLockBasicInput(bool lock) { lockInput = lock; }
    /// The camera state by name, eased in when `smooth`.
    void ChangeCameraState(const std::string& state, bool smooth = true);
    /// Back to the state that the character's own actions pick.
    void ResetCameraState();
    const std::string& CustomCameraState() const { return customCameraState; }
    bool SmoothCameraState() const { return smoothCameraState; }

protected:
    void Created() override;
    void Enabled() override;
    /// Ahead of the body, so that what the steps set moves it in this step.
    int Order() const override { return -10; }
    virtual void UpdateCameraStates();
    virtual void JumpInput();
    /// On the ground, outside an action and other moves.
    virtual bool RollConditions();

private:
    void Tick() override;
    void PhysicsTick() override;

    void RollInput();
    void CrouchInput();

    Ref<ThirdPersonController> motor;
    std::string customCameraState;
    bool smoothCameraState = true;
    bool lockInput = false;
};

}  // namespace kestrun::flyer
