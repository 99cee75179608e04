// The hub's switching between the hero's walking and flying bodies, and the run and swim effects that go with them.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/hero/fly_switch.h"
#include "game/hero/sprint_particles.h"
#include "game/missions/mission_manager.h"
#include "kits/drone/teleport_effect.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/movement_abilities.h"

namespace kestrun::game {

// Each call flips between taking off and landing. Taking off swaps the bodies within the call.
// Landing turns the mode flag and the fog back here but leaves the swap to DisableFlyPlayer 1.5 s
// later, so the flying body stays out meanwhile and FlyingBodyOut still reports it.
void GameplayController::FlyingHeroMethod() {
    isActiveFlyPlayer = !isActiveFlyPlayer;
    EnvironmentSettings& air = Environment::Current();
    if (isActiveFlyPlayer) {
        // Left over from a cut scene or a landing that this take-off cancels, they would leave the next landing
        // with no hero, camera or buttons.
        isFlyPlayerSuddenlyOff = EnteredInWater = false;
        // Turned before the event below is raised, so that its listeners find the new mode.
        isPlayerFlyingAbility = true;
        if (FlyPlayer) UpdatePlayerInMinimap(*FlyPlayer);
        CurrentActiveCamera();
        Show(player, false);
        ShowAll(controllerbtns, false);
        if (FlyPlayer && player) {
            FlyPlayer->SetPose({player->Position() + Vec3{0, takeOffHeight, 0}, player->Rotation()});
        }
        // The camera goes live first: the flying body looks for it among the shown objects when it is shown.
        Show(cam, true);
        Show(FlyPlayer, true);
        Show(playerCamera, false);
        if (ZisFlyingController) Show(ZisFlyingController->Self(), true);
        Show(FlySprintButton, true);
        Show(flyBtn, true);
        Show(SimpleSprintButton, false);
        CurrentPlayer();
        // Kept for the landing. The density is then scaled by 250/350: 0.014 becomes 0.010, which
        // gives at 350 m the haze that 0.014 gives at 250 m.
        walkingFogDensity = air.fogDensity;
        air.fogDensity = walkingFogDensity * walkFogEnd / flightFogEnd;
        // A take-off within 1.5 s of a landing finds that landing's swap still due. Left to run,
        // it would hide the flying body and its camera in mid-flight.
        if (IsCallPending(&GameplayController::DisableFlyPlayer)) {
            Log::Error("CancelInvoke of DisableFlyPlayer: ");
            CancelCalls(&GameplayController::DisableFlyPlayer);
        }
        return;
    }
    EnableOtherFlyButtons(false);
    Show(flyBtn, false);
    if (player) UpdatePlayerInMinimap(*player);
    isPlayerFlyingAbility = false;
    CurrentActiveCamera();
    CallAfter(flyPlayerOffDelay, &GameplayController::DisableFlyPlayer);
    if (ZisFlyingController) Show(ZisFlyingController->Self(), false);
    // Any burst under way ends with the flight, so that the next take-off starts from a clear view.
    if (const Ref<drone::TeleportEffect> effect =
            FlyCamera ? FlyCamera->Self().Get<drone::TeleportEffect>() : nullptr) {
        effect->StartEffect();
        effect->StopEffect();
    }
    Show(FlySprintButton, false);
    CurrentPlayer();
    // Given back now and not after the delay, so that a quick new take-off saves the walking
    // density rather than the thinned one.
    air.fogDensity = walkingFogDensity;
    Show(flyBtn, true);
}

// The second half of a landing: the walker takes over the flying body's place before that body and
// its camera are hidden.
void GameplayController::DisableFlyPlayer() {
    // A hero who came down in the water swims by now, and gets the button back on leaving it.
    Show(SimpleSprintButton, !isPlayerInWater);
    if (!EnteredInWater) ShowAll(controllerbtns, true);
    if (!isFlyPlayerSuddenlyOff && FlyPlayer && playerLocomotion && player) {
        Log::Error("{} :fly Positions changed:{}", FlyPlayer->Name(), EulerAngles(FlyPlayer->Rotation()).y);
        // Only the yaw carries over: a body that comes down pitched by 40 degrees and heading 90
        // leaves the walker upright, heading 90.
        playerLocomotion->SetPositionAndRotation(FlyPlayer->Position(), YawRotation(FlyPlayer->Yaw()));
        Show(player, true);
        Show(playerCamera, !isActiveFlyPlayer);
        if (cameraController) cameraController->Snap();
    }
    // Both marks hold for one landing, so they are cleared only after the checks above have read
    // them.
    EnteredInWater = false;
    isFlyPlayerSuddenlyOff = false;
    Show(FlyPlayer, false);
    Show(cam, false);
    if (player) UpdatePlayerInMinimap(*player);
    CallAfter(checkCamDelay, &GameplayController::CheckCam);
}

// Works at once, without DisableFlyPlayer, and leaves the walker's pose as it was. The event comes
// last, when the bodies and cameras are already switched.
void GameplayController::ForceExitFlightToTPS(bool enableUi) {
    isPlayerFlying = false;
    Show(FlyPlayer, false);
    Show(flyingCamera, false);
    Show(player, true);
    if (Camera_Player) Show(Camera_Player->Self(), true);
    EnableThirdPersonPlayerMeshes(true);
    if (enableUi && MissionManager::instance) MissionManager::instance->EnableDisabelActiveUi(true);
    CurrentActiveCamera();
}

// The objects are shown whatever `isActive` says; only the skin renderers follow it. With false
// the hero is therefore undrawn but still active in the scene.
void GameplayController::EnableThirdPersonPlayerMeshes(bool isActive) {
    if (!player) return;
    if (!playerMesh) {
        if (const Ref<SkinnedMeshRenderer> skin = player->GetInChildren<SkinnedMeshRenderer>())
            playerMesh = skin->Self();
    }
    Show(playerMesh, true);
    if (const Ref<SprintParticles> run = player->Get<SprintParticles>()) Show(run->Weapons, true);
    if (!playerMesh) return;
    // The body and what it wears over it, such as a cape, which has a skin of its own.
    for (const Ref<SkinnedMeshRenderer>& skin : player->GetAllInChildren<SkinnedMeshRenderer>())
        skin->SetEnabled(isActive);
}

// Only reports, and changes nothing. In the modes of the first line the walking camera is not
// expected to be live, so they are passed over.
void GameplayController::CheckCam() {
    if (isPlayerFlying || isPlayerFlyingAbility || isPlayerInCar || isPlayerOnBike) return;
    if (!playerCamera || !playerCamera->IsActiveInScene())
        Log::Error("Player Camera Captured:---------------------???");
}

void GameplayController::EnableOtherFlyButtons(bool isActive) { ShowAll(otherFlyButtons, isActive); }

void GameplayController::EnableDisableControllerBtns(bool isActive) { ShowAll(controllerbtns, isActive); }

// Touches buttons 4 to 8 as far as the list reaches: with six entries, only 4 and 5. In the water
// or after a sprint crash it neither shows nor hides them.
void GameplayController::TryEnablePowersOnly(bool isEnable) {
    if (isPlayerInWater || IsDamagedInSprint) return;
    for (int i = firstPowerButton; i <= lastPowerButton && i < int(controllerbtns.size()); ++i) {
        Show(controllerbtns[i], isEnable);
    }
}

void GameplayController::PlaySprintParticles(bool isRun) {
    if (isPlayerInWater) return;
    isSprinting = isRun;
    // BlendLaserCamera reads the same timer as its progress, so this also puts that blend back at
    // its start.
    timerSpeed = 0;
    // A run asked for while sprinting is barred is still noted in `isSprinting`, but its effects
    // are switched off.
    const bool on = CanPlayerSprint && isRun;
    if (player) {
        if (const Ref<SprintParticles> effects = player->Get<SprintParticles>()) effects->StartStopSprintParticles(on);
    }
    if (Camera_Player) Camera_Player->radialBlur = on ? sprintBlur : 0;
    Show(NitroEffectPlayerCam, on);
    if (on) Log::Error("-----FastRun-----");
    // Only a request to stop goes on to end the speed ability, and only if it is active.
    if (!playerLocomotion || isRun) return;
    if (const Ref<walker::SpeedChange> sprint = playerLocomotion->GetAbility<walker::SpeedChange>();
        sprint && sprint->IsActive()) {
        Log::Error("Stop Ability:::::::::");
        playerLocomotion->TryStopAbility(*sprint);
    }
}

// Raises the camera's pivot from 1.6 to 2.2 on water and puts it back after. BlendLaserCamera
// writes the same offset.
void GameplayController::SprintOnWaterCamera(bool isSprintOnWater) {
    if (cameraController) cameraController->anchorOffset = isSprintOnWater ? SprintAngle : angle1;
}

// Unlike the two swim methods below, it does not ask for `isPlayerInWater`, so it can still clear
// up once the hero has left the water.
void GameplayController::SetDefaultSwimCredentials() {
    if (playerLocomotion) playerLocomotion->speedScale = playerLocomotion->airForceScale = 1;
    if (playerAnimator) playerAnimator->SetFloat("SwimSpeed", 1);
    if (player) {
        if (const Ref<SprintParticles> effects = player->Get<SprintParticles>()) Show(effects->SwimParticles, false);
    }
    if (swimCam) swimCam->SetEnabled(false);
    Show(SwimBlurScreen, false);
}

// Movement and stroke animation get the same factor, so they stay in step. It replaces the last
// one: 2 given twice is still 2, not 4.
void GameplayController::UpdateSwimSpeed(float Speedx) {
    if (!isPlayerInWater) {
        Log::Error("Return from SwimSpeed: ");
        return;
    }
    if (playerLocomotion) playerLocomotion->speedScale = playerLocomotion->airForceScale = Speedx;
    if (playerAnimator) playerAnimator->SetFloat("SwimSpeed", Speedx);
    Log::Error("SwimSpeed: {}", Speedx);
}

void GameplayController::PlayFastSwimParticles(bool isEnabled) {
    // Holds for switching off too: out of the water, SetDefaultSwimCredentials is what puts these
    // effects away.
    if (!isPlayerInWater) return;
    if (player) {
        if (const Ref<SprintParticles> effects = player->Get<SprintParticles>())
            Show(effects->SwimParticles, isEnabled);
    }
    if (swimCam) swimCam->SetEnabled(isEnabled);
    Show(SwimBlurScreen, isEnabled);
}

// `duration` is in seconds, counted from this call.
void GameplayController::EnableWaterSplashes(float duration) {
    Show(WaterSplashes, true);
    CallAfter(duration, &GameplayController::DisableWaterSplashes);
}

void GameplayController::DisableWaterSplashes() { Show(WaterSplashes, false); }

}  // namespace kestrun::game
