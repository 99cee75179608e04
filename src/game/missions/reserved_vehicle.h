/// A vehicle that holds its series' mission for itself while the mission runs (the taxi, the helicopter): getting out
/// once the mission is complete, or once the series ended aboard, stops it at once; otherwise the get-back countdown
/// runs, and its end stops the mission.
#pragma once

#include "game/missions/vehicle_mission.h"

namespace kestrun::game {

/// What a reserved vehicle logs, word for word.
struct ReservedVehicleLines {
    const char* started;            ///< its mission loaded
    const char* backAboard;         ///< back in before the countdown ran out
    const char* leftAboardMission;  ///< out while its mission runs
    const char* returnedAfterEnd;   ///< out after its mission completed
};

class ReservedVehiclePlayer : public VehiclePlayer {
public:
    /// Ends the mission here: the mission and its popup hidden, the indicators and the clock gone.
    virtual void StopMission() = 0;

protected:
    /// `resetNext`: set on completion until the next mission starts.
    ReservedVehiclePlayer(const VehicleMissionKind& kind, bool MissionManager::*resetNext,
                          const ReservedVehicleLines& lines)
        : VehiclePlayer(kind), resetNext(resetNext), lines(lines) {}

    /// This vehicle holds the series' mission.
    virtual bool IsReserved() const = 0;
    virtual void Reserve(bool held) = 0;
    /// Loads the mission of the saved index and holds it here; false once the series is done, when nothing runs.
    bool LoadReserved();
    /// The stop: true when the mission ran here and has now been stopped, the story missions to come back.
    bool StopReserved();
    /// The shared part of `StopMission`, which lets the mission go.
    void StopShared();
    /// Getting out: stops the mission or starts the countdown.
    void LeaveReserved();

    bool RunsHere() const override { return VehiclePlayer::RunsHere() && IsReserved(); }
    void Returned() override;

private:
    bool MissionManager::*resetNext;
    ReservedVehicleLines lines;
};

}  // namespace kestrun::game
