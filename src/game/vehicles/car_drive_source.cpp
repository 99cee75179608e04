/*
 * Takes cars from parked, police or traffic use into the hero's hands and back. The shared base
 * switches controller, controls, camera and door; the car class adds the seated driver, the tags
 * and the choice of pool. The drive ability calls EnterVehicle, EnteredVehicle, ExitVehicle and
 * ExitedVehicle in that order, the middle two switching the car on and off through
 * EnableDisableVehicle. What EnterVehicle sets up on the hero, such as the door listener and the
 * ignored collisions, ExitedVehicle takes down.
 */
#include "game/vehicles/car_drive_source.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scenes.h"
#include "game/ads/ads_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/core/showing.h"
#include "game/hero/sprint_particles.h"
#include "game/police/wanted_level.h"
#include "game/vehicles/traffic_drivers.h"
#include "kits/car/car_camera.h"
#include "kits/car/car_camera_config.h"
#include "kits/car/car_controller.h"
#include "kits/traffic/simple_car.h"
#include "kits/traffic/traffic_ai.h"
#include "kits/walker/event_hub.h"

namespace kestrun::game {
namespace {

constexpr const char* doorEvent = "OnAnimatorOpenCloseDoor";

void ResetHealth(Object& vehicle) {
    if (const Ref<Health> health = vehicle.Get<Health>()) health->ResetMe();
}

}  // namespace

// What the car and the tank share.

const char* CarKitDriveSource::MissingController() const {
    return "Error: The VKCDriveSource must be attached to a vehicle with the VKC_CarController attached to it.";
}

void CarKitDriveSource::Created() {
    DriveSource::Created();
    rigid = Self().Get<Rigidbody>();
    if (!m_Animator) m_Animator = Self().Get<Animator>();
    if (!m_CarController) m_CarController = Self().Get<car::CarController>();
    if (!m_CarController) {
        Log::Info("{}", MissingController());
        return;
    }
    // Reached only with a controller present; otherwise the camera is not fetched from the hub
    // here.
    if (GameplayController* hub = Hub()) m_Camera = hub->vkcCamera;
}

// Listens on the hero's own event hub, so each call with true needs a later one with false: a car
// still listening would work its door when the hero gets into another.
void CarKitDriveSource::HearDoor(Object& character, bool hear) {
    walker::EventHub& events = walker::EventHub::Of(character);
    if (hear) {
        events.Named(doorEvent).Add(*this, &CarKitDriveSource::OpenCloseDoor);
    } else {
        events.Remove(doorEvent, *this);
    }
}

void CarKitDriveSource::TakeControls(bool on) {
    if (GameplayController* hub = Hub()) SwapControls(hub->carController, on);
}

void CarKitDriveSource::SetUpCamera(bool on) {
    GameplayController* hub = Hub();
    if (!m_UseCarCameraController || !m_Camera || !hub) return;
    Show(hub->playerCamera, !on);
    if (vkc_Config) {
        vkc_Config->SetEnabled(on);
        if (on) vkc_Config->Apply(*m_Camera);
    }
    if (on) {
        m_Camera->autoFocus = m_AutoFocus;
        m_Camera->Self().Show();
        m_Camera->SetTarget(Self());
    } else {
        m_Camera->SetTarget({});
        // The camera's setting is saved before it is cleared, and given back at the next entry. If
        // it was true on leaving, m_AutoFocus keeps true while the camera goes to false, and line
        // by line the entry branch restores true.
        m_AutoFocus = m_Camera->autoFocus;
        m_Camera->autoFocus = false;
        m_Camera->Self().Hide();
    }
}

void CarKitDriveSource::EnableDisableVehicle(bool on) {
    TakeControls(on);
    // Drops a switch-off still pending from the last exit, which would otherwise stop the
    // controller of a car taken again within controllerOffDelay.
    CancelCalls(&CarKitDriveSource::DisableCarController);
    if (!m_CarController) return;
    m_CarController->readsControls = on;
    if (on) {
        m_CarController->SetEnabled(true);
        m_CarController->StartEngine();
    } else {
        m_CarController->KillEngine();
        // Plays only when the car is left while moving faster than frictionSpeed.
        if (rigid && Length(rigid->Velocity()) > frictionSpeed && ZAudioManager::Instance) {
            ZAudioManager::Instance->PlayExitCarFrictionClip();
        }
        // The controller stays on for controllerOffDelay after the engine is killed, and is then
        // disabled unless the hero has come back.
        CallAfter(controllerOffDelay, &CarKitDriveSource::DisableCarController);
    }
    SetUpCamera(on);
}

void CarKitDriveSource::DisableCarController() {
    if (m_CarController) m_CarController->SetEnabled(false);
}

// One trigger both opens and closes the door, so m_OpenedDoor is the only record of which way it
// goes. It is flipped first: from false it becomes true and the opening sound plays.
void CarKitDriveSource::OpenCloseDoor() {
    m_OpenedDoor = !m_OpenedDoor;
    if (ZAudioManager::Instance) {
        if (m_OpenedDoor) {
            ZAudioManager::Instance->OpenCarDoorClip();
        } else {
            ZAudioManager::Instance->CloseCarDoorClip();
        }
    }
    if (m_Animator) m_Animator->SetTrigger(s_OpenCloseDoorParameter);
}

// Cars.

void VKC_CarControllerDriveSource::Created() {
    CarKitDriveSource::Created();
    if (isTrafficCar) {
        if (!m_TSTrafficAI) m_TSTrafficAI = Self().Get<traffic::TSTrafficAI>();
        if (!m_TSSimpleCar) m_TSSimpleCar = Self().Get<traffic::TSSimpleCar>();
    } else {
        // Gathered once, on creation: colliders added to the car later are not in the list.
        m_IgnoreColliders = Self().GetAllInChildren<Collider>();
    }
}

void VKC_CarControllerDriveSource::SeatDriver() {
    GameplayController* hub = Hub();
    // Does nothing while a driver is still held, so enabling the car again does not put a second
    // one in the seat.
    if (!hub || tDriver || !trafficDriverLocation) return;
    const Ref<Object>& pool = isPoliceCar ? hub->policeDriverPool : hub->trafficDriverPool;
    const std::vector<Template>& templates = isPoliceCar ? hub->policeDrivers : hub->drivers;
    if (isPoliceCar) Log::Info("Driver of Police Car");
    bool madeAnew = false;
    // The qualifier picks the free function over this method of the same name. It reports through
    // madeAnew whether the driver was created rather than taken from the pool.
    tDriver = game::SeatDriver(pool, templates, *trafficDriverLocation, &madeAnew);
    // A police driver made anew counts among the wanted level's men.
    if (madeAnew && isPoliceCar && PoliceWantedLevelController::instance) {
        PoliceWantedLevelController::instance->AddDriverAgent(*tDriver);
    }
}

void VKC_CarControllerDriveSource::Enabled() {
    if (isTrafficCar || isPoliceCar) SeatDriver();
    // The police crew swings its door open on its own, which the door's animator would hold shut; it takes the door
    // over once the hero takes the car.
    if (isPoliceCar) Switch(m_Animator, false);
    ResetHealth(Self());
    // Remembered for EnterVehicle, which tags the hero as a driver only in the gameplay scene.
    activeScene = Scenes::ActiveName();
}

void VKC_CarControllerDriveSource::Disabled() {
    if (reservedPos && !isPoliceCar) CallAfter(releaseDelay, &DriveSource::DeReservedPos);
    ReturnLostTraffic(*this);
}

void VKC_CarControllerDriveSource::SwitchWheels(bool on) {
    if (!m_CarController) return;
    for (const car::CarWheel& wheel : m_CarController->wheels) Switch(wheel.collider, on);
}

void VKC_CarControllerDriveSource::EnterVehicle(Object& character) {
    GameplayController* hub = Hub();
    StopReturnWatch();
    if (activeScene == GameplayController::gameplayScene) TagPlayer(driverTag);
    Obstruct(true);
    // Lifts whatever freeze the body was under; a frozen axis would hold the car still however
    // hard the engine pulled.
    if (rigid) {
        rigid->FreezePosition(Rigidbody::none);
        rigid->FreezeRotation(Rigidbody::none);
    }
    // Taken by the hero, a police car is no longer the police's: the end of their chase would clear it from under him.
    if (isPoliceCar && PoliceWantedLevelController::instance) PoliceWantedLevelController::instance->RemoveCar(Self());
    if (isTrafficCar) {
        Log::Info("is tarfficCar{}", isTrafficCar ? "True" : "False");
        LeaveTraffic(Self(), *this);
    }
    // The door's animator is off on a police car since Enabled, and on a traffic car since it was
    // last put back in traffic. It has to run before the hero's door event sets its trigger.
    if (isTrafficCar || isPoliceCar) Switch(m_Animator, true);
    SwitchWheels(true);
    StopSprint();
    Self().SetTag(drivenTag);
    Self().SetLayer(drivenLayer);
    if (isTrafficCar) {
        // The driver's own behaviour starts now, but tDriver is held until EnteredVehicle clears
        // it, which frees the seat for SeatDriver.
        if (tDriver) {
            if (const Ref<ZTrafficDriver> driver = tDriver->Get<ZTrafficDriver>()) driver->SetEnabled(true);
        }
    } else {
        // The idle collider stands in for a car nobody drives; ExitedVehicle shows it again.
        // Traffic cars leave theirs untouched both ways.
        Show(idleCollider, false);
        Log::Info("is not traffic car");
    }
    HearDoor(character, true);
    IgnoreCharacter(character, true);
    if (hub) hub->EnableActionButton(true);
}

void VKC_CarControllerDriveSource::EnteredVehicle(Object& character) {
    GameplayController* hub = Hub();
    if (hub) {
        hub->isPlayerInCar = true;
        Show(hub->radio, true);
        Show(hub->boostButton, m_CarController && m_CarController->useNitro);
        hub->CurrentActiveCamera();
        if (hub->CarDrive && enterLocation) {
            // Parenting keeps the body where it was in the world, so the next call is what puts it
            // on the seat.
            hub->CarDrive->SetParent(*enterLocation, Object::Keep::WorldPose);
            hub->CarDrive->SetPose(enterLocation->WorldPose());
            hub->CarDrive->Show();
        }
    }
    // Physics takes the car over here: a kinematic body would not answer to the controller's
    // forces.
    if (rigid) {
        rigid->SetKinematic(false);
        rigid->SetUseGravity(true);
    }
    m_Character = character;
    EnableDisableVehicle(true);
    if (isTrafficCar) tDriver = {};
    if (IsEnterVehicleEvent) EnterVehicleEvent.Raise();
    if (Ads_Manager::instance) Ads_Manager::instance->ShowMaxInterstitial();
}

void VKC_CarControllerDriveSource::ExitVehicle(Object&) {
    Log::Error("Exit From VKC DriveSource");
    if (GameplayController* hub = Hub()) {
        hub->CanPlayerSprint = true;
        Show(hub->radio, false);
        hub->isPlayerInCar = false;
        if (hub->CarDrive) {
            hub->CarDrive->Hide();
            // The in-car body belongs to the hub and serves whichever car is driven, so it is
            // taken off this one before the car can be hidden or pooled.
            hub->CarDrive->SetParent({}, Object::Keep::WorldPose);
        }
        hub->CurrentActiveCamera();
    }
    EnableDisableVehicle(false);
    m_Character = {};
    if (GameplayController* hub = Hub()) hub->EnableActionButton(false);
}

void VKC_CarControllerDriveSource::ExitedVehicle(Object& character) {
    Log::Info("Exited Vehicle");
    // While IsEnterVehicleEvent is set, the car keeps the tag it was driven with.
    if (!IsEnterVehicleEvent) Self().SetTag(parkedTag);
    Self().SetLayer(parkedLayer);
    TagPlayer(drivenTag);
    HearDoor(character, false);
    IgnoreCharacter(character, false);
    // The door listener is already gone, so a late door event cannot flip the door again. A door
    // left open is closed here, with its sound; a closed one is left alone.
    if (m_OpenedDoor) OpenCloseDoor();
    if (!isTrafficCar) Show(idleCollider, true);
    // A car with IsEnterVehicleEvent set gets no return watch unless it is an ambulance.
    if (!IsEnterVehicleEvent || isAmbulanceCar) StartReturnWatch(1);
    LevelCharacter();
    if (IsEnterVehicleEvent) ExitVehicleEvent.Raise();
}

// A traffic car goes back to the traffic even without a hub; any other car then stays as it is,
// neither moved nor hidden.
void VKC_CarControllerDriveSource::ReturnToPool() {
    GameplayController* hub = Hub();
    if (isTrafficCar) return AddToTrafficSpawner();
    if (!hub) return;
    // Police is asked first, so a car marked both police and cheat goes to the police pool. If the
    // pool is unset, the car is hidden under its present parent.
    const Ref<Object>& pool = isPoliceCar ? hub->policeCarPool : isCheatCar ? hub->CheatsPool : hub->playerCarPool;
    if (pool) Self().SetParent(*pool, Object::Keep::WorldPose);
    Self().Hide();
}

// Undoes what EnterVehicle switched on, wheels and door animator, and moves the car far away
// before hiding it.
void VKC_CarControllerDriveSource::AddToTrafficSpawner() {
    Log::Info("Back to traffic");
    Obstruct(false);
    JoinTraffic(Self(), *this);
    SwitchWheels(false);
    Switch(m_Animator, false);
    Self().SetPosition({50000, 50000, 50000});
    Self().Hide();
}

}  // namespace kestrun::game
