/*
 * Takes a tank from parked to driven and back as a character boards and leaves. Enabling holds the
 * body kinematic; GoingForVehicle prepares the wheels, EnterVehicle swaps tag, layer and buttons,
 * and EnteredVehicle frees the body and starts the drive. ExitVehicle and ExitedVehicle undo this
 * in two steps, the last starting the return watch that GoingForVehicle stops.
 */
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scenes.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/core/showing.h"
#include "game/vehicles/car_drive_source.h"
#include "game/vehicles/tank_wheels.h"
#include "kits/car/car_controller.h"

namespace kestrun::game {
void ArmedTankDriveSource::Created() {
    CarKitDriveSource::Created();
    m_IgnoreColliders = Self().GetAllInChildren<Collider>();
}

void ArmedTankDriveSource::Enabled() {
    if (rigid) rigid->SetKinematic(true);
    if (const Ref<Health> health = Self().Get<Health>()) health->ResetMe();
    activeScene = Scenes::ActiveName();
}

void ArmedTankDriveSource::Disabled() { DeReservedPos(); }

void ArmedTankDriveSource::GoingForVehicle(Object&) {
    StopReturnWatch();
    if (activeScene == GameplayController::gameplayScene) {
        if (GameplayController* hub = Hub()) hub->firePoint = firingPoint;
        TagPlayer(driverTag);
    }
    Obstruct(true);
    if (!m_CarController) return;
    // The wheel colliders come on before EnteredVehicle gives the body gravity, so that the tank
    // has wheels to rest on.
    for (const car::CarWheel& wheel : m_CarController->wheels) {
        if (wheel.collider) wheel.collider->SetEnabled(true);
    }
}

// The brake button shows exactly when the fire controls do not. The turret part runs along with
// them, so the gun of a parked tank does not follow the camera.
void ArmedTankDriveSource::ShowFireControls(bool on) {
    Show(brakeButton, !on);
    Show(fireButton, on);
    Show(fireButton2, on);
    Show(cursor, on);
    if (tankWheels) tankWheels->SetEnabled(on);
}

void ArmedTankDriveSource::EnterVehicle(Object& character) {
    ShowFireControls(true);
    Self().SetTag(drivenTag);
    Self().SetLayer(drivenLayer);
    GameplayController* hub = Hub();
    if (hub) {
        hub->EnableActionButton(true);
        hub->threshold = threshold;
    }
    Show(idleCollider, false);
    Log::Info("is not traffic car");
    HearDoor(character, true);
    IgnoreCharacter(character, true);
}

void ArmedTankDriveSource::EnteredVehicle(Object& character) {
    if (GameplayController* hub = Hub()) {
        hub->isPlayerInCar = hub->isPlayerInTank = true;
        Show(hub->radio, true);
        Show(hub->boostButton, m_CarController && m_CarController->useNitro);
        hub->CurrentActiveCamera();
    }
    if (rigid) {
        rigid->SetKinematic(false);
        rigid->SetUseGravity(true);
    }
    m_Character = character;
    EnableDisableVehicle(true);
}

void ArmedTankDriveSource::ExitVehicle(Object&) {
    ShowFireControls(false);
    if (GameplayController* hub = Hub()) {
        hub->EnableActionButton(false);
        Show(hub->radio, false);
        hub->isPlayerInCar = hub->isPlayerInTank = false;
        hub->CurrentActiveCamera();
    }
    EnableDisableVehicle(false);
    // Cleared only after EnableDisableVehicle, as EnteredVehicle sets it before: both calls run
    // with the character known.
    m_Character = {};
}

void ArmedTankDriveSource::ExitedVehicle(Object& character) {
    Log::Info("Exited Vehicle");
    Self().SetTag(parkedTag);
    Self().SetLayer(parkedLayer);
    // The tag the tank wore while driven goes back to the player, once the tank has taken the
    // parked one.
    TagPlayer(drivenTag);
    HearDoor(character, false);
    IgnoreCharacter(character, false);
    if (m_OpenedDoor) OpenCloseDoor();
    Show(idleCollider, true);
    StartReturnWatch(1);
}

void ArmedTankDriveSource::ReturnToPool() {
    GameplayController* hub = Hub();
    // Without a hub or a pool the tank keeps its parent and is just hidden.
    if (hub && hub->CheatsPool) Self().SetParent(*hub->CheatsPool, Object::Keep::WorldPose);
    Self().Hide();
}

}  // namespace kestrun::game
