/// The drive sources of the car kit's vehicles: cars of every kind (traffic, police, ambulance, cheat and the
/// player's own) and the armed tank, which shares the car's controller and camera.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/vehicles/drive_source.h"
#include "game/vehicles/traffic_hand_over.h"

namespace kestrun {
class Animator;
class BoxCollider;
class Rigidbody;
}  // namespace kestrun

namespace kestrun::car {
class CarCamera;
class CarCameraConfig;
class CarController;
}  // namespace kestrun::car

namespace kestrun::traffic {
class TSSimpleCar;
class TSTrafficAI;
}  // namespace kestrun::traffic

namespace kestrun::game {

class TankWheels;

/// What the car and the tank share: the controller, the camera, the in-car body and the door.
class CarKitDriveSource : public DriveSource {
public:
    bool m_UseCarCameraController = true;
    Ref<Animator> m_Animator;
    static constexpr const char* s_OpenCloseDoorParameter = "OpenCloseDoor";
    Ref<car::CarController> m_CarController;
    Ref<car::CarCamera> m_Camera;
    bool m_AutoFocus = true;
    bool m_OpenedDoor = false;
    Ref<Rigidbody> rigid;
    Ref<car::CarCameraConfig> vkc_Config;
    /// Shown while nobody drives it.
    Ref<Object> idleCollider;
    std::string activeScene;
    /// Where the hero's in-car body sits.
    Ref<Object> enterLocation;

    void OpenCloseDoor();
    void DisableCarController();

protected:
    void Created() override;
    /// The error logged when there is no controller.
    virtual const char* MissingController() const;
    void EnableDisableVehicle(bool on);
    void TakeControls(bool on);
    void SetUpCamera(bool on);
    void HearDoor(Object& character, bool hear);
};

class VKC_CarControllerDriveSource : public CarKitDriveSource, public TrafficSeat {
public:
    bool isAmbulanceCar = false;
    bool isCheatCar = false;
    bool IsEnterVehicleEvent = false;
    Event<> EnterVehicleEvent;
    Event<> ExitVehicleEvent;

    void EnterVehicle(Object& character) override;
    void EnteredVehicle(Object& character) override;
    void ExitVehicle(Object& character) override;
    void ExitedVehicle(Object& character) override;
    void ResetIsEnterVehicleEvent(bool value) { IsEnterVehicleEvent = value; }
    /// A traffic car waits only while the hero stands in its way: walking round it would let it drive off.
    bool WalkedTo() const override { return !isTrafficCar; }
    bool DrivesInTraffic() const override { return isTrafficCar; }
    void AddToTrafficSpawner();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void ReturnToPool() override;

private:
    void SeatDriver();
    void SwitchWheels(bool on);
};

class ArmedTankDriveSource : public CarKitDriveSource {
public:
    Ref<TankWheels> tankWheels;
    Ref<Object> cursor;
    Ref<Object> firingPoint;
    float threshold = 1;
    Ref<Object> fireButton, fireButton2, brakeButton;

    void GoingForVehicle(Object& character) override;
    void EnterVehicle(Object& character) override;
    void EnteredVehicle(Object& character) override;
    void ExitVehicle(Object& character) override;
    void ExitedVehicle(Object& character) override;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void ReturnToPool() override;
    void ShowFireControls(bool on);
};

}  // namespace kestrun::game
