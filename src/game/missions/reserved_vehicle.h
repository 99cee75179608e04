/// A vehicle that holds its series' mission for itself while the mission runs (the taxi, the helicopter): getting out
/// once the mission is complete, or once the series ended aboard, stops it at once; otherwise the get-back countdown
/// runs, and its end stops the mission.
#pragma once

#include "game/missions/vehicle_mission.h"

namespace kestrun::game {

class ReservedVehiclePlayer : public VehiclePlayer {
public:
    /// Ends the mission here: the mission and its popup hidden, the indicators and the clock gone.
    virtual void StopMission() = 0;

protected:
    /// `resetNext`: set on completion until the next mission starts. `returnedLine`: logged on leaving after it.
    ReservedVehiclePlayer(const VehicleMissionKind& kind, bool MissionManager::*resetNext, const char* returnedLine)
        : VehiclePlayer(kind), resetNext(resetNext), returnedLine(returnedLine) {}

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
    const char* returnedLine;
};

}  // namespace kestrun::game
