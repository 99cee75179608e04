#include "game/missions/heli_mission_player.h"

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "game/core/showing.h"
#include "game/missions/heli_mission_routes.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_controller.h"

namespace kestrun::game {
namespace {

Ref<HelicopterMsgTimeCounter> Countdown() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    const Ref<Object> countdown = manager ? manager->HelicopterMsgTimer : Ref<Object>();
    return countdown ? countdown->Get<HelicopterMsgTimeCounter>() : Ref<HelicopterMsgTimeCounter>();
}

}  // namespace

Ref<DecideHelicopterMissions> HelicopterPlayer::Chooser() const {
    const Ref<MissionManager>& manager = MissionManager::instance;
    const Ref<Object> root = manager ? manager->HelicopterMission : Ref<Object>();
    return root ? root->Get<DecideHelicopterMissions>() : Ref<DecideHelicopterMissions>();
}

void HelicopterPlayer::Enabled() {
    const Ref<Object> mission = CurrentMission();
    missionController = mission ? mission->Get<MissionController>() : Ref<MissionController>();
}

void HelicopterPlayer::Disabled() {
    if (!isStartMission || Self().IsSceneUnloading()) return;
    // Wrecked, or sent back to its pool far from the player: nothing is left to get back into.
    if (const Ref<HelicopterMsgTimeCounter> counter = Countdown()) {
        counter->CurrentHeli = *this;
        counter->OnHeliDestroyed();
    } else {
        HelicopterMissionStopped();
    }
    if (const Ref<MissionManager>& manager = MissionManager::instance) manager->DisableMsgScreen();
}

bool HelicopterPlayer::RunsHere() const { return VehiclePlayer::RunsHere() && isHelicopterReserved; }

void HelicopterPlayer::Returned() { Log::Info("HelicopterMsgTimer: 1"); }

void HelicopterPlayer::LoadHelicopterMission() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return;
    if (SeriesDone()) {
        // The last route was the series' last: nothing runs now, and leaving brings the story missions back. Left
        // already, the player waits for them no longer: this start put off their return.
        isHelicopterReserved = false;
        manager->isHelicopterMissions = false;
        if (!isStartMission) manager->LoadMission();
        return;
    }
    missionController = CurrentMission()->Get<MissionController>();
    isHelicopterReserved = true;
    Log::Info("Start Helicopter Mission");
    BeginLoad();
    CallAfter(checkpointDelay, &HelicopterPlayer::GetCheckpoint);
    ClearPolice();
}

void HelicopterPlayer::GetCheckpoint() {
    if (!isStartMission) return;
    const Ref<DecideHelicopterMissions> chooser = Chooser();
    checkpointController = chooser && chooser->enableHeliMission ? chooser->enableHeliMission->GetCheckpointController()
                                                                 : Ref<CheckpointController>();
    // No route left near enough to find: the mission ends before it began.
    if (!checkpointController) HelicopterMissionStopped();
}

void HelicopterPlayer::TriggerEntered(const Contact& contact) {
    const Ref<MissionManager>& manager = MissionManager::instance;
    const Ref<Object>& point = contact.other;
    if (!point || !point->IsActive() || point->Tag() != checkpointTag || !isStartMission || !manager ||
        !manager->isHelicopterMissions || !checkpointController || !point->IsWithin(checkpointController->Self())) {
        return;
    }
    point->Hide();
    checkpointController->HeliPlayer = *this;
    checkpointController->GoToNextCheckpoint();
    EnableEffect();
}

void HelicopterPlayer::EnableEffect() {
    Show(Effect, true);
    CallAfter(effectTime, &HelicopterPlayer::DisableEffect);
}

void HelicopterPlayer::DisableEffect() { Show(Effect, false); }

void HelicopterPlayer::MissionComplete(float duration) {
    MissionManager& missions = *MissionManager::instance;
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->EnableActionButton(true);
    missions.LevelComplete_JustPopupHeli(duration);
    MissionManager::completeType = MissionManager::CompleteType::HelicopterMission;
    if (const Ref<DecideHelicopterMissions> chooser = Chooser()) chooser->OnCompleteMission();
    missions.IsResetHelicopterNextMission = true;
    Log::Info("MissionManager.instance.HelicopteMissionNo: {}", missions.HelicopterMissionNo);
    CallAfter(duration, &HelicopterPlayer::ResetForNextMission);
}

void HelicopterPlayer::ResetForNextMission() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->EnableActionButton(true);
    if (const Ref<MissionManager>& manager = MissionManager::instance) Show(manager->HelicopterMission, false);
    if (checkpointController) checkpointController->ResetCheckpoints();
}

void HelicopterPlayer::OnLeaveHelicopterDuringMission() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return;
    if (manager->IsResetHelicopterNextMission) {
        HelicopterMissionStopped();
        Log::Info("Player Returned from Helicopter");
        return;
    }
    if (RunsHere()) Log::Info("HelicopterMsgTimer: 2");
    LeaveDuringMission();
    // The series ended while aboard: the story missions need not wait for anything more.
    if (!RunsHere()) HelicopterMissionStopped();
}

void HelicopterPlayer::CountOn() {
    if (const Ref<HelicopterMsgTimeCounter> counter = Countdown()) counter->CurrentHeli = *this;
}

void HelicopterPlayer::HelicopterMissionStopped() {
    if (!isStartMission) return;
    isStartMission = false;
    StopMission();
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (manager) manager->LoadMissionAfterDuration();
    if (const Ref<DecideHelicopterMissions> chooser = Chooser()) chooser->OnStopHeliMission();
    checkpointController = {};
}

void HelicopterPlayer::StopMission() {
    isHelicopterReserved = false;
    const Ref<MissionManager>& manager = MissionManager::instance;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub) hub->DestroyIndicators();
    if (manager) {
        manager->isHelicopterMissions = false;
        Show(manager->HelicopterMission, false);
        Show(manager->HelicopterMissionPopup, false);
    }
    if (hub && hub->timer) hub->timer->Self().Hide();
    ShowOnMap(true);
}

void HelicopterMsgTimeCounter::OnHeliDestroyed() {
    Self().Hide();
    CountedOut();
    Show(FailPopup, true);
}

void HelicopterMsgTimeCounter::CountedOut() {
    Log::Info("HelicopterMsgTimer: 3");
    if (CurrentHeli) CurrentHeli->HelicopterMissionStopped();
}

}  // namespace kestrun::game
