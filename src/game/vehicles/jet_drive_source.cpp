/*
 * Lets the hero board, fly and leave a drone-controlled body, with isJetPack choosing between two
 * lives. EnableDisableVehicle is the switch that EnteredVehicle and ExitVehicle share: it swaps
 * the controls, the views, the drone controller and the camera's target. The static
 * JetPackDrive::isvalid spans a whole ride, cleared by GoingForVehicle and set again by
 * ExitedVehicle. A helicopter also carries health, which Collided spends on hard impacts, while a
 * jetpack skips that and goes back to its marker.
 */
#include "game/vehicles/jet_drive_source.h"

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/core/showing.h"
#include "game/hero/sprint_particles.h"
#include "game/vehicles/drive_abilities.h"
#include "kits/drone/drone_camera.h"
#include "kits/drone/drone_controller.h"

namespace kestrun::game {
namespace {

void Kill(walker::Health& health, Object& vehicle) { health.Die(vehicle.Position(), {}, Ref<Object>(vehicle)); }

}  // namespace

void JetDriveSource::Created() {
    DriveSource::Created();
    rigid = Self().Get<Rigidbody>();
    if (!health) health = Self().Get<Health>();
    m_IgnoreColliders = Self().GetAllInChildren<Collider>();
    // Without a controller the set-up ends below, so no camera is taken from the hub and no return
    // marker is made; the later methods test both before using them.
    if (!m_DroneController) m_DroneController = Self().Get<drone::DroneController>();
    if (!m_DroneController) {
        Log::Info("Error: The VKCDriveSource must be attached to a vehicle with the VKC_CarController attached to it.");
        return;
    }
    if (GameplayController* hub = Hub()) m_Camera = hub->droneCamera;
    // A parked vehicle must not answer the flight controls; EnableDisableVehicle turns the
    // controller on for a ride.
    m_DroneController->SetEnabled(false);
    if (isJetPack) {
        m_DroneController->ignoreMask = ignoreMask;
        jetPackInitPosition = NewObject("jetPackInitPosition", Self().WorldPose());
    }
}

void JetDriveSource::Enabled() {
    if (!isJetPack && health) health->ResetMe();
}

// Releasing the reserved place concerns both kinds, so it comes before the jetpack's early return.
// The rest readies a helicopter for its next use: health reset, no motion left, and a rotation
// that drops its heading as well as its tilt.
void JetDriveSource::Disabled() {
    if (reservedPos) CallAfter(releaseDelay, &DriveSource::DeReservedPos);
    if (isJetPack) return;
    if (health) health->ResetMe();
    if (rigid) {
        rigid->SetVelocity({});
        rigid->SetKinematic(true);
    }
    Self().SetRotation({});
}

void JetDriveSource::GoingForVehicle(Object&) {
    // While one ride is under way, a request for another changes nothing, neither the hub's fire
    // point nor the tag.
    if (!JetPackDrive::isvalid) return;
    JetPackDrive::isvalid = false;
    if (GameplayController* hub = Hub()) hub->firePoint = firePoint;
    TagPlayer(driverTag);
}

void JetDriveSource::EnterVehicle(Object& character) {
    StopSprint();
    GameplayController* hub = Hub();
    if (!isJetPack) Show(heliBlade, true);
    Self().SetTag(drivenTag);
    Self().SetLayer(drivenLayer);
    // Undone in ExitedVehicle, so the character and the vehicle ignore each other for the whole
    // ride.
    IgnoreCharacter(character, true);
    if (hub) {
        hub->threshold = threshold;
        hub->EnableActionButton(true);
    }
}

// The body is made once and kept: ExitVehicle only hides it, and later rides show it again. If no
// template has the player's name plus "JetDriver", `player` stays empty and the next ride looks
// again.
void JetDriveSource::SeatRider() {
    if (player) return player->Show();
    const Ref<Object>& seat = m_DriverLocation;
    const Pose pose = seat && seat->ChildCount() > 0 ? seat->Child(0).WorldPose() : Self().WorldPose();
    if (const Template body = Templates::Find(BaseGameManager::Instance().playerName + "JetDriver")) {
        player = Instantiate(body, pose, Self());
        player->Show();
    }
}

void JetDriveSource::EnteredVehicle(Object& character) {
    Log::Info("is going for jetpack{}", ++mycounter);
    EnableDisableVehicle(true);
    if (flyingAudioSource) flyingAudioSource->Play();
    GameplayController* hub = Hub();
    if (hub) {
        hub->isPlayerFlying = true;
        hub->CurrentActiveCamera();
    }
    // From here until ExitVehicle clears it, a hard enough impact in Collided kills this character
    // too.
    m_Character = character;
    if (isJetPack) {
        SeatRider();
    } else if (health) {
        health->AssignePlayer(character);
    }
    LoadCameraReset();
    if (IsEnterHelicopterEvent) EnterHelicopterEvent.Raise();
}

void JetDriveSource::EnableDisableVehicle(bool on) {
    GameplayController* hub = Hub();
    if (hub) {
        SwapControls(hub->droneControls, on);
        Show(hub->playerCamera, !on);
    }
    Show(heliIcon, !on);
    // Only boarding touches the body. After leaving, it stays dynamic until Disabled (helicopter)
    // or ReturnToPool (jetpack) makes it kinematic.
    if (rigid && on) rigid->SetKinematic(false);
    if (m_DroneController) {
        m_DroneController->SetEnabled(on);
        if (m_Camera) m_DroneController->view = on ? Ref<Object>(m_Camera->Self()) : Ref<Object>();
    }
    if (!m_Camera) return;
    m_Camera->Self().SetActive(on);
    m_Camera->distance = cameraDistance;
    m_Camera->height = cameraHeight;
    m_Camera->angle = cameraAngle;
    m_Camera->SetTarget(on ? Ref<Object>(Self()) : Ref<Object>());
}

void JetDriveSource::LoadCameraReset() {
    if (m_Camera) m_Camera->offset = {};
}

void JetDriveSource::ExitVehicle(Object&) {
    GameplayController* hub = Hub();
    if (hub) hub->CanPlayerSprint = true;
    if (!isJetPack) Show(heliBlade, false);
    EnableDisableVehicle(false);
    if (flyingAudioSource) flyingAudioSource->Stop();
    if (hub) {
        hub->isPlayerFlying = false;
        hub->CurrentActiveCamera();
    }
    if (isJetPack) Show(player, false);
    Self().SetLayer(parkedLayer);
    m_Character = {};
    if (hub) hub->EnableActionButton(false);
}

void JetDriveSource::ExitedVehicle(Object& character) {
    IgnoreCharacter(character, false);
    if (Self().IsActiveInScene()) StartReturnWatch(watchInterval);
    JetPackDrive::isvalid = true;
    if (!isJetPack && health) health->playerCharacter = {};
    TagPlayer(drivenTag);
    LevelCharacter();
    if (IsEnterHelicopterEvent) ExitHelicopterEvent.Raise();
}

void JetDriveSource::ReturnToPool() {
    Log::Info("Far Dist");
    if (isJetPack) {
        // Kinematic first, so that physics does not carry the jetpack off its marker while it
        // waits there, still visible. A helicopter is hidden instead, even when the hub has no
        // pool to put it under.
        if (rigid) rigid->SetKinematic(true);
        if (jetPackInitPosition) Self().SetPose(jetPackInitPosition->WorldPose());
        return;
    }
    GameplayController* hub = Hub();
    if (hub && hub->heliPool) Self().SetParent(*hub->heliPool, Object::Keep::WorldPose);
    Self().Hide();
}

void JetDriveSource::Collided(const Contact& contact) {
    if (isJetPack || !health) return;
    // The step has already stopped the body: the impact is judged by the speed from before it.
    const float speed = Length(contact.relativeVelocity);
    // With a pilot aboard, what was hit does not matter here. At 13 m/s both die; at 9 m/s this
    // test fails (9 < 12), but the one below passes (9 > 7) and wrecks the helicopter alone.
    if (m_Character && speed > pilotDeathSpeed) {
        Log::Error("Death Player Heli 01");
        StopReturnWatch();
        Kill(*health, Self());
        if (const Ref<walker::Health> pilot = m_Character->Get<walker::Health>()) Kill(*pilot, Self());
    }
    GameplayController* hub = Hub();
    const Ref<Object>& other = contact.other;
    const bool ownHero = other && hub && hub->player && other->IsWithin(*hub->player);
    // Bumping the hero or something tagged as a driver does not count as a crash, nor does a
    // contact that names no other object.
    if (other && !other->HasTag(driverTag) && !ownHero && speed > crashSpeed) {
        Log::Error("Death Player Heli 02");
        Kill(*health, Self());
    }
}

}  // namespace kestrun::game
