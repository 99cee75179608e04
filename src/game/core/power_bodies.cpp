// The hub's switching between the walking hero and its three power bodies, which spend the saved charges, and the
// laser pose with its camera blend.
#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/hero/laser_beam.h"
#include "game/hero/power_attacks.h"
#include "game/hero/power_charges.h"
#include "kits/walker/camera_controller.h"

namespace kestrun::game {
namespace {

struct PowerBody {
    Ref<Object> GameplayController::*body;
    bool GameplayController::*busy;
    float time;  // s that the body stays out
    void (GameplayController::*stop)();
};

/// Powers 1, 2 and 3, as the buttons number them.
const PowerBody& Power(int power) {
    static const PowerBody powers[] = {
        {&GameplayController::Superpower1Player, &GameplayController::isSuperpower1, GameplayController::power1Time,
         &GameplayController::StopSuperpower1_Power},
        {&GameplayController::Superpower2Player, &GameplayController::isSuperpower2, GameplayController::power2Time,
         &GameplayController::StopSuperpower2_Power},
        {&GameplayController::Superpower3Player, &GameplayController::isSuperpower2_Player2,
         GameplayController::power3Time, &GameplayController::StopSuperpower2_Player2_Power},
    };
    return powers[power - 1];
}

/// The laser's button is still on the screen: no take-off, swim or power has put the walking buttons away meanwhile.
/// A laser let go of because one did, as its button went, leaves the buttons to that.
bool LaserButtonOut(const GameplayController& hub) {
    const auto index = static_cast<size_t>(GameplayController::laserButton);
    return index < hub.controllerbtns.size() && hub.controllerbtns[index] && hub.controllerbtns[index]->IsActive();
}

}  // namespace

void GameplayController::StartSuperPower1_Method() { StartPower(1); }
void GameplayController::StartSuperPower2_Method() { StartPower(2); }
void GameplayController::StartSuperPower2_Player2_Method() { StartPower(3); }
void GameplayController::StopSuperpower1_Power() { StopPower(1); }
void GameplayController::StopSuperpower2_Power() { StopPower(2); }
void GameplayController::StopSuperpower2_Player2_Power() { StopPower(3); }
void GameplayController::StartTestPower1() { ShowPowerBody(1); }

void GameplayController::StartPower(int power) {
    if (PowersRewardedHandler) PowersRewardedHandler->SuperPowersIndex = power;
    if (!(this->*Power(power).busy) && SuperPowersRewardedHandler::Charges(power) > 0) {
        if (PowersRewardedHandler) PowersRewardedHandler->DecreamentSuperPower(power);
        ShowPowerBody(power);
        return;
    }
    Time::SetScale(0);
    Show(RewardedPanel, true);
}

void GameplayController::ShowPowerBody(int power) {
    const PowerBody& kind = Power(power);
    const Ref<Object>& body = this->*kind.body;
    this->*kind.busy = true;
    Show(player, false);
    if (body && player) body->SetPose(player->WorldPose());
    ShowAll(controllerbtns, false);
    Show(body, true);
    if (power == 2 && body) {
        if (const Ref<Superpower2Controller> effect = body->Get<Superpower2Controller>()) effect->SetPos_of_Efect();
    }
    CallAfter(kind.time, kind.stop);
}

void GameplayController::StopPower(int power) {
    const PowerBody& kind = Power(power);
    const Ref<Object>& body = this->*kind.body;
    Show(body, false);
    this->*kind.busy = false;
    if (FlyingBodyOut()) return;
    if (body && player) player->SetPose(body->WorldPose());
    Show(player, true);
    ShowAll(controllerbtns, true);
}

void GameplayController::EnableDisableControllerBtnsLaser(bool isActive) {
    for (size_t i = 0; i < controllerbtns.size(); ++i) {
        if (i != laserButton) Show(controllerbtns[i], isActive);
    }
}

bool GameplayController::FlyingBodyOut() const {
    return isActiveFlyPlayer || (FlyPlayer && FlyPlayer->IsActiveInScene());
}

void GameplayController::StartLaserBeamPower(bool active) {
    OnDisableLaserBeamPower(active);
    // Let go because a take-off or the water hid the laser's button along with the rest: those keep them hidden.
    if (active || LaserButtonOut(*this)) EnableDisableControllerBtnsLaser(!active);
}

void GameplayController::OnDisableLaserBeamPower(bool active) {
    if (player) {
        if (const Ref<LaserBeamPower> laser = player->Get<LaserBeamPower>()) laser->EnableDisableLaserBeam(active);
    }
    isLerpZAngle = active;
    timerSpeed = 0;
    if (active) {
        isBeamPowerActive = true;
    } else {
        CallAfter(laserBlendHold, &GameplayController::DisableBeamPower);
    }
    if (playerAnimator) {
        playerAnimator->SetLayerWeight(laserLayer, active ? 1 : 0);
        playerAnimator->SetBool("laser", active);
    }
    if (active || (LaserButtonOut(*this) && !FlyingBodyOut())) Show(SimpleSprintButton, !active);
}

void GameplayController::DisableBeamPower() {
    if (!isLerpZAngle) isBeamPowerActive = false;
}

void GameplayController::BlendLaserCamera() {
    const float t = Clamp01(timerSpeed / laserBlendTime);
    if (cameraController) {
        cameraController->anchorOffset = isLerpZAngle ? angle1 + (angle2 - angle1) * t : angle2 + (angle1 - angle2) * t;
    }
    timerSpeed += Time::Delta();
}

}  // namespace kestrun::game
