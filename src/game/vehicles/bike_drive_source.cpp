/*
 * Carries a motorbike from parked or in traffic to ridden by the hero and back. The drive ability
 * calls EnterVehicle as the hero starts to get on, EnteredVehicle once it sits, ExitVehicle as it
 * starts to get off and ExitedVehicle once it stands. The first and last change tags, layers and
 * collisions; the middle two hand over engine, controls and camera through EnableDisableVehicle.
 * ReturnToPool then puts the bike away, and Enabled makes it ready for its next use.
 */
#include "game/vehicles/bike_drive_source.h"

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/core/showing.h"
#include "game/hero/sprint_particles.h"
#include "game/vehicles/drive_abilities.h"
#include "game/vehicles/follow_camera.h"
#include "game/vehicles/traffic_drivers.h"
#include "kits/bike/bike_control.h"
#include "kits/traffic/simple_car.h"
#include "kits/traffic/traffic_ai.h"

namespace kestrun::game {

void MotobikeDriveSource::Created() {
    DriveSource::Created();
    rigid = Self().Get<Rigidbody>();
    if (!m_BikeController) m_BikeController = Self().Get<bike::BikeControl>();
    if (isTrafficCar) {
        if (!m_TSTrafficAI) m_TSTrafficAI = Self().Get<traffic::TSTrafficAI>();
        if (!m_TSSimpleCar) m_TSSimpleCar = Self().Get<traffic::TSSimpleCar>();
    } else {
        m_IgnoreColliders = Self().GetAllInChildren<Collider>();
    }
    if (!m_BikeController) {
        Log::Info("Error: The VKCDriveSource must be attached to a vehicle with the Bike Controller attached to it.");
        return;
    }
    if (GameplayController* hub = Hub()) m_Camera = hub->bikeCamera;
}

void MotobikeDriveSource::Enabled() {
    if (isTrafficCar || isPoliceCar) SeatDriver();
    // Health is reset each time the bike is shown, since a pooled bike comes back with whatever
    // its last use left it.
    if (const Ref<Health> health = Self().Get<Health>()) health->ResetMe();
}

void MotobikeDriveSource::SeatDriver() {
    GameplayController* hub = Hub();
    // A bike that still holds a driver gets no second one, so being enabled twice in a row is
    // harmless to the seat.
    if (!hub || tDriver || !trafficDriverLocation) return;
    const Ref<Object>& pool = isPoliceCar ? hub->policeDriverPool : hub->bikeTrafficDriverPool;
    const std::vector<Template>& templates = isPoliceCar ? hub->policeDrivers : hub->bikeDrivers;
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    tDriver = game::SeatDriver(pool, templates, *trafficDriverLocation);
}

// Switches on the rider's own behaviour, then forgets the rider, which leaves the seat free for
// SeatDriver to fill when the bike is next enabled.
void MotobikeDriveSource::OpenCloseDoor() {
    if (!isTrafficCar || !tDriver) return;
    if (const Ref<ZBikeTrafficDriver> driver = tDriver->Get<ZBikeTrafficDriver>()) driver->SetEnabled(true);
    tDriver = {};
}

void MotobikeDriveSource::Disabled() {
    if (reservedPos && !isPoliceCar) CallAfter(releaseDelay, &DriveSource::DeReservedPos);
    ReturnLostTraffic(*this);
}

void MotobikeDriveSource::EnterVehicle(Object& character) {
    // The latch is shared by the whole bike ability: cleared here and set again in ExitVehicle, it
    // makes a second call during the same ride do nothing.
    if (!BikeDrive::isvalid) return;
    BikeDrive::isvalid = false;
    Log::Info("Going For Bike");
    StopReturnWatch();
    TagPlayer(driverTag);
    Obstruct(true);
    // Its traffic mind would otherwise drive on under the hero.
    if (isTrafficCar) LeaveTraffic(Self(), *this);
    // ReturnToPool switches both wheel colliders off on a traffic bike, so they have to come back
    // before physics carries it.
    if (m_BikeController) {
        for (const Ref<WheelCollider>& wheel : {m_BikeController->frontWheel, m_BikeController->rearWheel}) {
            if (wheel) wheel->SetEnabled(true);
        }
    }
    StopSprint();
    GameplayController* hub = Hub();
    Self().SetTag(drivenTag);
    Self().SetLayer(drivenLayer);
    OpenCloseDoor();
    IgnoreCharacter(character, true);
    if (hub) hub->EnableActionButton(true);
}

void MotobikeDriveSource::EnteredVehicle(Object& character) {
    if (GameplayController* hub = Hub()) {
        hub->isPlayerOnBike = true;
        Show(hub->radio, true);
        Show(hub->boostButton, m_BikeController && m_BikeController->useNitro);
        hub->CurrentActiveCamera();
    }
    // Undoes the kinematic state a traffic bike is given in ReturnToPool; without this the
    // engine's forces would not move the body.
    if (rigid) {
        rigid->SetKinematic(false);
        rigid->SetUseGravity(true);
    }
    m_Character = character;
    // Once the hero is on: while it gets on, it is seen doing so itself.
    if (m_BikeController) Show(m_BikeController->player, true);
    EnableDisableVehicle(true);
}

void MotobikeDriveSource::EnableDisableVehicle(bool on) {
    GameplayController* hub = Hub();
    if (hub) SwapControls(hub->carController, on);
    // A switch-off may still be pending from the last exit. Left in place, it would stop the
    // controller under a hero who got back on within controllerOffDelay.
    CancelCalls(&MotobikeDriveSource::DisableCarController);
    if (!m_BikeController) return;
    if (on) {
        m_BikeController->readsControls = true;
        m_BikeController->activeControl = true;
        // Got back on before the controller went off: it is not switched on again, so its rider is told here.
        if (m_BikeController->IsRunning()) m_BikeController->onSwitched.Raise(true);
        m_BikeController->SetEnabled(true);
        m_BikeController->StartEngine();
    } else {
        m_BikeController->activeControl = false;
        m_BikeController->KillEngine();
        // Only a bike left while still rolling faster than frictionSpeed makes the sound; one that
        // has come to rest is left quietly.
        if (rigid && Length(rigid->Velocity()) > frictionSpeed && ZAudioManager::Instance) {
            ZAudioManager::Instance->PlayExitCarFrictionClip();
        }
        // The controller outlives the exit by controllerOffDelay, and getting back on within that
        // time cancels the call.
        CallAfter(controllerOffDelay, &MotobikeDriveSource::DisableCarController);
    }
    if (m_Camera && hub) {
        // The follow camera gets its target before it is shown, and keeps it when the hero gets
        // off.
        if (const Ref<VKM_Camera> follow = m_Camera->Get<VKM_Camera>(); follow && on) follow->SetTarget(Self());
        Show(hub->playerCamera, !on);
        Show(m_Camera, on);
    }
}

void MotobikeDriveSource::DisableCarController() {
    if (m_BikeController) m_BikeController->SetEnabled(false);
}

void MotobikeDriveSource::ExitVehicle(Object&) {
    GameplayController* hub = Hub();
    if (hub) hub->CanPlayerSprint = true;
    // Opens the latch that EnterVehicle closed, so that a bike can be taken again.
    BikeDrive::isvalid = true;
    Log::Info("isvalid==={}", BikeDrive::isvalid ? "True" : "False");
    if (hub) {
        Show(hub->radio, false);
        hub->isPlayerOnBike = false;
        hub->CurrentActiveCamera();
    }
    EnableDisableVehicle(false);
    if (m_BikeController) Show(m_BikeController->player, false);
    m_Character = {};
    if (hub) hub->EnableActionButton(false);
}

void MotobikeDriveSource::ExitedVehicle(Object& character) {
    Log::Info("Exited Vehicle");
    Self().SetTag(parkedTag);
    Self().SetLayer(parkedLayer);
    // The tag passes back from bike to hero: the bike wore it during the ride, while the hero went
    // by driverTag.
    TagPlayer(drivenTag);
    IgnoreCharacter(character, false);
    StartReturnWatch(1);
    LevelCharacter();
}

void MotobikeDriveSource::ReturnToPool() {
    // A traffic bike goes back to the traffic, far off and hidden, with its wheels off and its
    // body kinematic; any other is hidden under the hub's pool, or under its present parent when
    // there is no pool.
    if (isTrafficCar) {
        JoinTraffic(Self(), *this);
        if (m_BikeController) {
            for (const Ref<WheelCollider>& wheel : {m_BikeController->frontWheel, m_BikeController->rearWheel}) {
                if (wheel) wheel->SetEnabled(false);
            }
        }
        // Its traffic body moves it by hand again.
        if (rigid) rigid->SetKinematic(true);
        Self().SetPosition({50000, 50000, 50000});
        Self().Hide();
        return;
    }
    GameplayController* hub = Hub();
    if (hub && hub->playerCarPool) Self().SetParent(*hub->playerCarPool, Object::Keep::WorldPose);
    Self().Hide();
}

}  // namespace kestrun::game
