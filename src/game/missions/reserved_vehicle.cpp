#include "game/missions/reserved_vehicle.h"

#include "engine/core/log.h"
#include "game/core/showing.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_controller.h"

namespace kestrun::game {

void ReservedVehiclePlayer::Returned() { Log::Info("{}", lines.backAboard); }

bool ReservedVehiclePlayer::LoadReserved() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return false;
    if (SeriesDone()) {
        // The last was the series' last: nothing runs now, and leaving brings the story missions back.
        Reserve(false);
        manager.Get()->*kind.running = false;
        return false;
    }
    missionController = CurrentMission()->Get<MissionController>();
    Reserve(true);
    Log::Info("{}", lines.started);
    BeginLoad();
    ClearPolice();
    return true;
}

bool ReservedVehiclePlayer::StopReserved() {
    if (!isStartMission) return false;
    isStartMission = false;
    StopMission();
    if (const Ref<MissionManager>& manager = MissionManager::instance) {
        // A completed mission's next one would start with the player gone: the series waits until he gets in again.
        manager->CancelCalls(kind.start);
        manager.Get()->*resetNext = false;
        manager->LoadMissionAfterDuration();
    }
    return true;
}

void ReservedVehiclePlayer::StopShared() {
    Reserve(false);
    // Also when the player gets out after a completion, which no countdown follows.
    ShowOnMap(true);
    const Ref<MissionManager>& manager = MissionManager::instance;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub) hub->DestroyIndicators();
    if (manager) {
        manager.Get()->*kind.running = false;
        Show(manager.Get()->*kind.popup, false);
    }
    if (hub && hub->timer) hub->timer->Self().Hide();
}

void ReservedVehiclePlayer::LeaveReserved() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return;
    if (manager.Get()->*resetNext) {
        StopReserved();
        Log::Info("{}", lines.returnedAfterEnd);
        return;
    }
    if (RunsHere()) Log::Info("{}", lines.leftAboardMission);
    LeaveDuringMission();
    // The series ended while aboard: the story missions need not wait for anything more.
    if (!RunsHere()) StopReserved();
}

}  // namespace kestrun::game
