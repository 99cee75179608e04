/// The taxi's series of missions: a passenger waits at a pick-up near the player, walks to the taxi's door and gets
/// in, and gets out again at a drop point far off. There is no clock.
#pragma once

#include "engine/math/vector.h"
#include "game/missions/reserved_vehicle.h"

namespace kestrun::game {

class FollowTarget;

class TaxiPlayer final : public ReservedVehiclePlayer {
public:
    static constexpr float completeDelay = 4;       // s of game time from the drop-off to the complete popup
    static constexpr float dropPointDelay = 2;      // s after the pick-up
    static constexpr float doorSwing = 0.5f;        // s each way
    static constexpr float doorDriveOff = 1.2f;     // s from the door's opening until the taxi may go
    static constexpr float passengerLeaves = 3.5f;  // s from the drop-off until the passenger is gone
    static constexpr const char* pickUpTag = "dealermover";
    static constexpr const char* dropTag = "async";

    /// The spot at the door that the passenger walks to; shown while nobody rides.
    Ref<Object> EntryPointPassenger;
    Ref<FollowTarget> TaxiPassenger;
    /// Where the passenger is going.
    Ref<Object> DropPoint;
    Ref<Object> TaxiDoor;
    Vec3 rott{0, -45, 0};  ///< the door's open local rotation, degrees
    /// This taxi runs the series' mission.
    bool isTaxiReserved = false;

    TaxiPlayer()
        : ReservedVehiclePlayer(
              taxiMissions, &MissionManager::IsResetTaxiNextMission,
              {"Start Taxi Mission", "TaxiMsgTimer: 1", "TaxiMsgTimer: 2", "Player Returned from taxi"}) {}

    void OnLeaveTaxiDuringMission();
    void LoadTaxiMission();
    void StopMission() override;
    void MissionComplete(float duration);
    void ResetForNextMission();
    void TaxiMissionStopped();
    /// The passenger goes back to the mission, hidden.
    void ResetPassenger();
    /// Free to drive, or frozen where it stands.
    void EnableControlTaxi(bool enable);
    void OpenTaxiDoor();
    void KillDoorAnim();
    void EnableDropPoint();
    void DisablePassengerAtExit();

protected:
    void Enabled() override;
    void Disabled() override;
    void TriggerEntered(const Contact& contact) override;
    bool IsReserved() const override { return isTaxiReserved; }
    void Reserve(bool held) override { isTaxiReserved = held; }
    void Load() override { LoadTaxiMission(); }
    void CountOn() override;
    void Abandon() override;

private:
    void PickUp(Object& point);
    void DropOff(Object& point);
    void StopAt(Object& point);
    void Invincible(bool on);
};

/// The taxi's get-back countdown. Its end puts the passenger back and stops the mission.
class TaxiMsgTimeCounter final : public VehicleMsgTimeCounter {
public:
    static constexpr int countFrom = 8;  // s

    Ref<TaxiPlayer> CurrentTaxi;

    TaxiMsgTimeCounter() : VehicleMsgTimeCounter(countFrom) {}

protected:
    void CountedOut() override;
};

class TaxiDilogPopup final : public VehicleDilogPopup {
public:
    Ref<Object> TaxiMissionButton;

protected:
    Ref<Object> MissionButton() const override { return TaxiMissionButton; }
};

}  // namespace kestrun::game
