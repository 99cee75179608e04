// The mission controller's hand-overs of the camera and the HUD, and what the hero carries during a mission.
#include "engine/render/camera.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/hero/flying_controller.h"
#include "game/hero/sprint_particles.h"
#include "game/missions/intro_missions.h"
#include "game/missions/mission_controller.h"
#include "game/vehicles/drive_abilities.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {
namespace {

// Null while no manager is registered, so callers test the result before using it.
MissionManager* Manager() { return MissionManager::instance ? MissionManager::instance.Get() : nullptr; }

/// The gear picked by `which` on the walking and on the flying body.
void ShowGear(Ref<Object> SprintParticles::*walking, Ref<Object> FlyingController::*flying, bool shown) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    // Each body is looked up by itself, so a missing one does not stop the other's gear from
    // switching. With both present, the gear stays the same when the hero changes between walking
    // and flying.
    if (const Ref<SprintParticles> run = hub->player ? hub->player->Get<SprintParticles>() : nullptr) {
        Show((*run).*walking, shown);
    }
    if (const Ref<FlyingController> fly = hub->FlyPlayer ? hub->FlyPlayer->Get<FlyingController>() : nullptr) {
        Show((*fly).*flying, shown);
    }
}

}  // namespace

void MissionController::EnablePlayerUiCamera() {
    // This test lets `MissionComplete` schedule the call for any mission; without it, one that
    // never took the view away would still have the hero and camera switched.
    if (!isLastCutScene) return;
    ActivePlayerUiCamera(true);
    ShowAll(LastCutSceneObjects, false);
}

void MissionController::DisablePlayerUiCamera() {
    if (!isLastCutScene) return;
    // The gameplay view goes before the cut scene's objects show, and on the way back it returns
    // before they go.
    ActivePlayerUiCamera(false);
    ShowAll(LastCutSceneObjects, true);
}

void MissionController::ActivePlayerUiCamera(bool a) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    MissionManager* manager = Manager();
    // In a car or on a bike only the HUD is switched, since showing the player and its camera
    // would bring up the hero on foot in the middle of a ride.
    if (hub && (hub->isPlayerInCar || hub->isPlayerOnBike)) {
        if (manager) manager->EnableDisabelActiveUi(a);
        return;
    }
    if (hub) {
        hub->isFlyPlayerSuddenlyOff = true;
        hub->ForceExitFlightToTPS(a);
    }
    if (manager) manager->EnableDisabelActiveUi(a);
    if (hub) {
        // Set after the flight is left, so that whatever that exit switched, the hero and his
        // camera end as `a` asks.
        Show(hub->player, a);
        if (hub->Camera_Player) hub->Camera_Player->Self().SetActive(a);
    }
}

void MissionController::StoppedAbilitesPlayer() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->playerLocomotion) return;
    // Only a drive in progress is stopped; for a hero on foot nothing happens.
    if (const Ref<Drive> drive = hub->playerLocomotion->GetAbility<Drive>(); drive && drive->IsActive()) {
        hub->playerLocomotion->TryStopAbility(*drive);
    }
}

void MissionController::EnableShoulderBag(bool b) { ShowGear(&SprintParticles::Bag, &FlyingController::Bag, b); }

void MissionController::EnableBombBag(bool b) { ShowGear(&SprintParticles::bomb, &FlyingController::bomb, b); }

void MissionController::OpenStoreButton() {
    if (MissionManager* manager = Manager()) manager->PlayOpenStoreAnimation();
}

void MissionController::PlayBlankScreen() {
    BlankScreen::Start(BlankPanelScreen);
    // The blank ends by itself after `blankTime`. `Disabled` calls `KillGunAnim` as well, even
    // when no blank was started, so ending one must stay harmless at any time.
    CallAfter(BlankScreen::blankTime, &MissionController::KillGunAnim);
}

void MissionController::KillGunAnim() { BlankScreen::End(BlankPanelScreen); }

}  // namespace kestrun::game
