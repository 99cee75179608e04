/*
 * Runs a helicopter mission from the pilot's side, on top of the shared reserved-vehicle logic.
 * Loading waits for the mission root to choose a route, then takes that route's checkpoint
 * controller. Trigger contacts advance the controller, which calls back `MissionComplete` at the
 * last checkpoint. Losing the helicopter or running out the countdown leads to
 * `HelicopterMissionStopped`, which gives up the route and drops the controller.
 */
#include "game/missions/heli_mission_player.h"

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "game/core/showing.h"
#include "game/missions/heli_mission_routes.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_controller.h"

namespace kestrun::game {
Ref<DecideHelicopterMissions> HelicopterPlayer::Chooser() const {
    const Ref<MissionManager>& manager = MissionManager::instance;
    const Ref<Object> root = manager ? manager->HelicopterMission : Ref<Object>();
    return root ? root->Get<DecideHelicopterMissions>() : Ref<DecideHelicopterMissions>();
}

void HelicopterPlayer::Enabled() {
    VehiclePlayer::Enabled();
    const Ref<Object> mission = CurrentMission();
    missionController = mission ? mission->Get<MissionController>() : Ref<MissionController>();
}

void HelicopterPlayer::Disabled() {
    VehiclePlayer::Disabled();
    // An unloading scene also disables the helicopter, and that must not count as losing it.
    if (!isStartMission || Self().IsSceneUnloading()) return;
    // Wrecked, or sent back to its pool far from the player: nothing is left to get back into.
    if (const Ref<HelicopterMsgTimeCounter> counter = Countdown<HelicopterMsgTimeCounter>()) {
        // The counter stops the mission through `CurrentHeli`, so it has to know this helicopter
        // before it is told of the loss.
        counter->CurrentHeli = *this;
        counter->OnHeliDestroyed();
    } else {
        HelicopterMissionStopped();
    }
    if (const Ref<MissionManager>& manager = MissionManager::instance) manager->DisableMsgScreen();
}

void HelicopterPlayer::LoadHelicopterMission() {
    // The 0.2 s wait must stay longer than the chooser's `searchDelay` of 0.1 s; with a shorter
    // one, `GetCheckpoint` would look before a route has been chosen.
    if (LoadReserved()) CallAfter(checkpointDelay, &HelicopterPlayer::GetCheckpoint);
}

void HelicopterPlayer::GetCheckpoint() {
    // The mission may have been stopped during the delay.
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
    // Only an active checkpoint inside the route being flown counts, so the triggers of other
    // routes do nothing.
    if (!point || !point->IsActive() || point->Tag() != checkpointTag || !isStartMission || !manager ||
        !manager->isHelicopterMissions || !checkpointController || !point->IsWithin(checkpointController->Self())) {
        return;
    }
    // Hidden points fail the check above, so a checkpoint counts once until `ResetCheckpoints`
    // shows it again.
    point->Hide();
    // Set before the controller moves on, because at the last checkpoint it calls
    // `MissionComplete` through this reference.
    checkpointController->HeliPlayer = *this;
    checkpointController->GoToNextCheckpoint();
    EnableEffect();
}

void HelicopterPlayer::EnableEffect() {
    Show(Effect, true);
    CallAfter(effectTime, &HelicopterPlayer::DisableEffect);
}

void HelicopterPlayer::DisableEffect() { Show(Effect, false); }

// The mission manager must exist here; `TriggerEntered` has checked it before the controller calls
// this. The route is saved as flown at once, but it stays switched on for `duration` until
// `ResetForNextMission` puts it away.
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
    // With the root off, switching it on for the next mission runs its `Enabled` again, and with
    // it a new search.
    if (const Ref<MissionManager>& manager = MissionManager::instance) Show(manager->HelicopterMission, false);
    if (checkpointController) checkpointController->ResetCheckpoints();
}

void HelicopterPlayer::OnLeaveHelicopterDuringMission() { LeaveReserved(); }

void HelicopterPlayer::CountOn() {
    if (const Ref<HelicopterMsgTimeCounter> counter = Countdown<HelicopterMsgTimeCounter>())
        counter->CurrentHeli = *this;
}

void HelicopterPlayer::HelicopterMissionStopped() {
    // When there was nothing to stop, the chooser's route is left alone.
    if (!StopReserved()) return;
    if (const Ref<DecideHelicopterMissions> chooser = Chooser()) chooser->OnStopHeliMission();
    // Without a controller, `TriggerEntered` ignores further checkpoints.
    checkpointController = {};
}

void HelicopterPlayer::Abandon() { HelicopterMissionStopped(); }

void HelicopterPlayer::StopMission() {
    StopShared();
    if (const Ref<MissionManager>& manager = MissionManager::instance) Show(manager->HelicopterMission, false);
    ShowOnMap(true);
}

void HelicopterMsgTimeCounter::OnHeliDestroyed() { Fail(); }

void HelicopterMsgTimeCounter::CountedOut() {
    Log::Info("HelicopterMsgTimer: 3");
    // `CurrentHeli` was set by `CountOn` or by the helicopter's `Disabled`.
    if (CurrentHeli) CurrentHeli->HelicopterMissionStopped();
}

}  // namespace kestrun::game
