/// The drive source of the fliers: jetpacks, which wait where they were made and go back there, and helicopters,
/// which crash when they hit something hard and take their pilot with them.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "game/vehicles/drive_source.h"

namespace kestrun {
class Rigidbody;
}
namespace kestrun::drone {
class DroneCamera;
class DroneController;
}  // namespace kestrun::drone

namespace kestrun::game {

class Health;

class JetDriveSource : public DriveSource {
public:
    static constexpr float pilotDeathSpeed = 12;  // m/s of impact that kills the pilot too
    static constexpr float crashSpeed = 7;        // m/s of impact that wrecks the helicopter
    static constexpr float watchInterval = 2;     // s

    Ref<drone::DroneController> m_DroneController;
    Ref<drone::DroneCamera> m_Camera;
    bool isJetPack = true;
    float cameraDistance = 9;  // m
    float cameraHeight = 4;    // m
    float cameraAngle = 14;    // degrees down
    Ref<Rigidbody> rigid;
    Ref<Health> health;
    LayerMask ignoreMask = 0;
    float groundDistance = 5;  // m
    float threshold = 1;       ///< m above a found target that its rockets aim at; the hub's while flown
    /// Where its rockets leave; the hub's while flown.
    Ref<Object> firePoint;
    /// The jetpack's rider body, made on first use.
    Ref<Object> player;
    Ref<AudioSource> flyingAudioSource;
    Ref<Object> jetPackInitPosition;
    Ref<Object> heliBlade;
    /// Its icon on the maps, hidden while it is flown: the hero's own arrow shows where it is then.
    Ref<Object> heliIcon;
    int mycounter = 0;
    bool IsEnterHelicopterEvent = false;
    Event<> EnterHelicopterEvent;
    Event<> ExitHelicopterEvent;

    void GoingForVehicle(Object& character) override;
    void EnterVehicle(Object& character) override;
    void EnteredVehicle(Object& character) override;
    void ExitVehicle(Object& character) override;
    void ExitedVehicle(Object& character) override;
    void LoadCameraReset();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Collided(const Contact& contact) override;
    void ReturnToPool() override;
    bool PutsOutOnDeath() const override { return false; }

private:
    void EnableDisableVehicle(bool on);
    void SeatRider();
};

}  // namespace kestrun::game
