#include "game/hero/fly_switch.h"

#include "game/core/gameplay_controller.h"

namespace kestrun::game {

void ZisFlying::Enabled() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    if (hub && hub->FlyPlayer) {
        const Object& body = *hub->FlyPlayer;
        if (!FlyingBasic) FlyingBasic = body.Get<com::zarkel::games::zvFreeFlyingBasic>();
        if (!zvFreeFlying) zvFreeFlying = body.Get<com::zarkel::games::zvFreeFlying>();
        if (!controller) controller = body.Get<flyer::ThirdPersonMotor>();
    }
    CallAfter(takeOffDelay, &ZisFlying::GenFlying);
}

void ZisFlying::Disabled() {
    // Hidden within the take-off's delay, the hero never left the ground: nothing to land.
    CancelCalls(&ZisFlying::GenFlying);
    if (zvFreeFlying && zvFreeFlying->FlyingState() == com::zarkel::games::FreeFlyingState::Flying) {
        zvFreeFlying->FlyingAutoInput();
    }
}

void ZisFlying::GenJump() {
    if (controller) controller->Jump(false);
}

void ZisFlying::GenFlying() {
    if (!zvFreeFlying) return;
    using com::zarkel::games::FreeFlyingState;
    // Taken off again during a hard landing: that landing ends here, and the hero flies on from where it is.
    if (zvFreeFlying->FlyingState() == FreeFlyingState::HardLanding) zvFreeFlying->ExitActionState();
    if (zvFreeFlying->IsOnAction()) return;
    GenJump();
    zvFreeFlying->FlyingAutoInput();
}

void ZisFlying::StartFlySprint() {
    if (FlyingBasic) FlyingBasic->StartSprintFast();
    if (const Ref<GameplayController> hub = GameplayController::Instance) hub->EnableOtherFlyButtons(true);
}

void ZisFlying::FinishFlySprint() {
    if (FlyingBasic) FlyingBasic->FinishSprint();
    if (const Ref<GameplayController> hub = GameplayController::Instance) hub->EnableOtherFlyButtons(false);
}

}  // namespace kestrun::game
