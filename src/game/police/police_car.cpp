/*
 * Takes police cars from chase to stop, and busts a player who drives slowly near one. Enabling a
 * car starts its watch and, after a delay, the chase; the watch tests path and distance and ends
 * the chase when a player on foot is near. The stop then plays out through delayed calls that let
 * the driver out and at last switch the component off. One kind of car counts the holders of the
 * player in a shared number that sets the hub's busting flag, and the popup turns that flag into a
 * bar.
 */
#include "game/police/police_car.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/police/wanted_level.h"
#include "game/vehicles/car_drive_source.h"
#include "game/vehicles/follow_camera.h"
#include "game/world/npc_activator.h"
#include "kits/car/ai_car_controller.h"
#include "kits/car/car_camera.h"
#include "kits/car/car_controller.h"

namespace kestrun::game {
namespace {

constexpr size_t straightCorners = 3;  ///< a path with fewer corners than this counts as straight
constexpr float constraintsDelay = 2;  // s of game time that a stopped twin stays pinned

}  // namespace

// Tries the car camera's target first, then the bike camera's own body reference, then the body of
// the car that camera follows. The result is null when the player is on foot, so callers must
// check it.
Ref<Rigidbody> PoliceCar::PlayerVehicleBody(const GameplayController& hub) {
    if (hub.isPlayerInCar && hub.vkcCamera && hub.vkcCamera->target) return hub.vkcCamera->target->Get<Rigidbody>();
    if (!hub.isPlayerOnBike || !hub.bikeCamera) return {};
    const Ref<VKM_Camera> follow = hub.bikeCamera->Get<VKM_Camera>();
    if (!follow) return {};
    if (follow->playerRigid) return follow->playerRigid;
    return follow->playerCar ? follow->playerCar->Self().Get<Rigidbody>() : Ref<Rigidbody>();
}

void PoliceCar::Enabled() {
    rigid = Self().Get<Rigidbody>();
    GameplayController::onPoliceActivate.Add(*this, &PoliceCar::OnPoliceActivated);
    GameplayController::onPoliceDActivate.Add(*this, &PoliceCar::OnPoliceDeActivated);
    if (const Ref<GameplayController> hub = GameplayController::Instance) playerRigidbody = PlayerVehicleBody(*hub);
    if (!isActivated) CallAfter(startDelay, &PoliceCar::OnPoliceActivated);
    ReseedFromClock();
    stoppingDistance = Random().Int(stoppingDistanceMinimam, stoppingDistanceMaximam);
    Run(PlayerWatch(), "Watch");
}

void PoliceCar::Disabled() {
    GameplayController::onPoliceActivate.Remove(*this);
    GameplayController::onPoliceDActivate.Remove(*this);
    StopRoutines("Watch");
}

void PoliceCar::OnPoliceActivated() {
    isActivated = true;
    Self().SetLayer(chasingLayer);
    if (rigid) rigid->SetKinematic(false);
    Switch(vKCDriveSource, false);
    if (vKC_CarController) {
        vKC_CarController->readsControls = false;
        vKC_CarController->SetEnabled(true);
        vKC_CarController->StartEngine();
    }
    if (vKC_AICarController) {
        if (const Ref<GameplayController> hub = GameplayController::Instance) vKC_AICarController->target = hub->player;
        vKC_AICarController->SetEnabled(true);
    }
    Show(policeObjects, true);
}

void PoliceCar::TestPath() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    if (!vKC_AICarController || !hub || !hub->player) return;
    isPathStraight = vKC_AICarController->PathTo(hub->player->Position()).corners.size() < straightCorners;
}

Routine PoliceCar::PlayerWatch() {
    while (true) {
        TestPath();
        // The path is tested before the wait and the distance after it, so the hub and player are
        // looked up again: either may have gone meanwhile.
        co_await Seconds{watchStep};
        const Ref<GameplayController> hub = GameplayController::Instance;
        if (!hub || !hub->player) continue;
        const bool onFoot = !hub->isPlayerInCar && !hub->isPlayerOnBike && !hub->isPlayerFlying;
        const float distance = Distance(Self().Position(), hub->player->Position());
        if (onFoot && distance < static_cast<float>(stoppingDistance) && isPathStraight) {
            OnPoliceDeActivated();
            co_return;
        }
    }
}

// Ends the chase on a timetable: the engine is killed at once, the driver gets out at 1 s, the car
// controller goes off at 2 s, and the car turns inert at 3 s, counted from the driver's moment.
// Changing one delay can reorder these steps.
void PoliceCar::OnPoliceDeActivated() {
    isActivated = false;
    // A car that stops before its start delay is over stays stopped.
    CancelCalls(&PoliceCar::OnPoliceActivated);
    StopRoutines("Watch");
    Switch(vKC_AICarController, false);
    if (vKC_CarController) vKC_CarController->KillEngine();
    CallAfter(controllerOffDelay, &PoliceCar::DisableCarController);
    Switch(vKCDriveSource, true);
    Show(policeObjects, false);
    if (anim) anim->SetTrigger("PoliceOpen");
    CallAfter(crewDelay, &PoliceCar::GetOutFromCar);
    onCarStopped.Raise();
    if (!radiochatterSounds.empty() && ZAudioManager::Instance) {
        ZAudioManager::Instance->PlayAudioClip(Random().Pick(radiochatterSounds), Self().Position());
    }
    Stopped();
}

void PoliceCar::DisableCarController() { Switch(vKC_CarController, false); }

void PoliceCar::GetOutFromCar() {
    if (vKCDriveSource && vKCDriveSource->tDriver) {
        if (const Ref<NpcActivator> crew = vKCDriveSource->tDriver->Get<NpcActivator>()) crew->ActivateDriverNPC();
        // Cleared so that a second call cannot let the same driver out twice.
        vKCDriveSource->tDriver = {};
    }
    CallAfter(inertDelay, &PoliceCar::ChangeLayer);
}

void PoliceCar::ChangeLayer() {
    Self().SetLayer(inertLayer);
    SetEnabled(false);
}

void PoliceCar::OpenDoor() {
    onDoorOpen.Raise();
    CallAfter(doorDelay, &PoliceCar::SwingDoor);
}

void PoliceCar::SwingDoor() {
    if (doorObject) doorSwing = tween::RotateLocalTo(*doorObject, {0, doorAngle, 0}, doorOpenTime).Play();
}

void PoliceCar::CloseDoor() {
    onDoorClose.Raise();
    // Shutting wins over an opening still on its way, which would swing the door open again after it.
    CancelCalls(&PoliceCar::SwingDoor);
    // An opening already under way would go on turning the door against the closing.
    doorSwing.Cancel();
    if (doorObject) tween::RotateLocalTo(*doorObject, {0, 0, 0}, doorCloseTime).Play();
}

void MPoliceCar::CloseDoor() {
    Log::Error("Closing Door");
    PoliceCar::CloseDoor();
}

void MPoliceCar::Disabled() {
    // Gives up its hold; otherwise the shared count would stay one too high and keep the hub
    // busting.
    Hold(false);
    PoliceCar::Disabled();
}

void MPoliceCar::Hold(bool holds) {
    // Counts only a change, so it must compare before the field is overwritten. With two cars
    // holding, the count is 2; one letting go makes it 1 and the flag stays up.
    if (holds != bustsPlayer) holdingCars += holds ? 1 : -1;
    bustsPlayer = holds;
    if (const Ref<GameplayController> hub = GameplayController::Instance) hub->Busting(holdingCars > 0);
}

void MPoliceCar::Tick() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    if (!hub || !hub->player) return;
    // A player who got out, or a car that goes, would otherwise leave the busted bar full for good.
    if (!hub->isPlayerInCar && !hub->isPlayerOnBike) return Hold(false);
    // Whatever the player drives now, not what was driven when this car came.
    playerRigidbody = PlayerVehicleBody(*hub);
    const Vec3 player = playerRigidbody ? playerRigidbody->Position() : hub->player->Position();
    // The body is tested before its velocity is read, and without one there is no bust. At 20 m
    // and 29 m/s it busts; at 30 m/s it does not.
    Hold(Distance(Self().Position(), player) <= bustingReach && playerRigidbody &&
         Length(playerRigidbody->Velocity()) < bustingSpeed);
}

// Before activation or off the mesh the path is not asked for: the road counts as straight, and
// distance alone decides whether a player on foot stops the car.
void ZPoliceCar::TestPath() {
    if (isActivated && vKC_AICarController && vKC_AICarController->IsOnMesh()) return PoliceCar::TestPath();
    Log::Error("**************************Police Gaddi Problem**************************");
    isPathStraight = true;
}

void ZPoliceCar::Stopped() {
    if (rigid) {
        rigid->FreezePosition(Rigidbody::all);
        rigid->FreezeRotation(Rigidbody::all);
    }
    Ref<EnableConstraints> freeing = Self().Get<EnableConstraints>();
    if (!freeing) freeing = Self().Add<EnableConstraints>();
    freeing->SettingConstraints(constraintsDelay);
}

void ZPoliceCar::RemoveFromPoliceController() {
    if (const Ref<PoliceWantedLevelController> control = PoliceWantedLevelController::instance) {
        control->RemoveCar(Self());
    }
    if (vKCDriveSource) vKCDriveSource->IsEnterVehicleEvent = false;
}

// Frees every axis, including any that was frozen before the car stopped.
void EnableConstraints::load() {
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) {
        body->FreezePosition(Rigidbody::none);
        body->FreezeRotation(Rigidbody::none);
    }
}

void BustedPopup::Tick() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    if (!bustedBar || !hub) return;
    const float step = bustedSpeed * Time::Delta();
    // At the default 0.2 a second an empty bar fills in 5 s. The step is added before the empty
    // test, so a bar that starts at zero during a bust is not hidden at once.
    bustedBar->fillAmount = Clamp01(bustedBar->fillAmount + (hub->isBusting ? step : -step));
    if (bustedBar->fillAmount <= 0) Self().Hide();
}

}  // namespace kestrun::game
