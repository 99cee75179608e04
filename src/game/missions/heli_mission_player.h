/// The helicopter's series of missions: the one mission root picks the nearest route not yet flown, whose
/// checkpoints are then flown through one by one. Losing the helicopter on the way fails the mission at once.
#pragma once

#include "game/missions/reserved_vehicle.h"

namespace kestrun::game {

class CheckpointController;
class DecideHelicopterMissions;

class HelicopterPlayer final : public ReservedVehiclePlayer {
public:
    static constexpr float completeDelay = 0.5f;    // s of game time from the last checkpoint to the complete popup
    static constexpr float checkpointDelay = 0.2f;  // s after the load, once the route has been chosen
    static constexpr float effectTime = 1;          // s that the pass-through effect shows
    static constexpr const char* checkpointTag = "Stop";

    /// The route being flown.
    Ref<CheckpointController> checkpointController;
    /// Shown for a moment as a checkpoint is passed.
    Ref<Object> Effect;
    /// This helicopter flies the series' mission.
    bool isHelicopterReserved = false;

    HelicopterPlayer()
        : ReservedVehiclePlayer(helicopterMissions, &MissionManager::IsResetHelicopterNextMission,
                                {"Start Helicopter Mission", "HelicopterMsgTimer: 1", "HelicopterMsgTimer: 2",
                                 "Player Returned from Helicopter"}) {}

    void OnLeaveHelicopterDuringMission();
    void LoadHelicopterMission();
    void StopMission() override;
    void MissionComplete(float duration);
    void ResetForNextMission();
    /// Stops the mission if it runs here; the story missions come back a while later.
    void HelicopterMissionStopped();
    /// Takes the route that the mission root chose, or gives up when it found none.
    void GetCheckpoint();
    void EnableEffect();
    void DisableEffect();

protected:
    void Enabled() override;
    void Disabled() override;
    void TriggerEntered(const Contact& contact) override;
    bool IsReserved() const override { return isHelicopterReserved; }
    void Reserve(bool held) override { isHelicopterReserved = held; }
    void Load() override { LoadHelicopterMission(); }
    void CountOn() override;
    void Abandon() override;

private:
    Ref<DecideHelicopterMissions> Chooser() const;
};

/// The helicopter's get-back countdown. Its end stops the mission.
class HelicopterMsgTimeCounter final : public VehicleMsgTimeCounter {
public:
    static constexpr int countFrom = 8;  // s

    Ref<HelicopterPlayer> CurrentHeli;

    HelicopterMsgTimeCounter() : VehicleMsgTimeCounter(countFrom) {}

    /// The helicopter is gone: the mission fails now, without a count.
    void OnHeliDestroyed();

protected:
    void CountedOut() override;
};

}  // namespace kestrun::game
