/*
 * Runs an ambulance mission from loading to its reset. The trigger at the pick-up, and later the
 * one at the hospital, leads to `Reached`, which parks the ambulance, sets the cut scene up and
 * freezes the driving; the hospital also completes the mission and schedules the reset. Two flags
 * steer this: `isStartMission` says that this ambulance has begun a mission, and the manager's
 * `isAmbulanceMissions` that one is still under way. Switching the ambulance off or abandoning the
 * mission goes through `StopMission` and then has the manager load its own mission again.
 */
#include "game/missions/ambulance_player.h"

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/showing.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_controller.h"
#include "kits/car/car_camera.h"

namespace kestrun::game {

Ref<AmbulanceMissionController> AmbulancePlayer::AmbuMissionContrlTemp() const {
    const Ref<Object> mission = CurrentMission();
    return mission ? mission->Get<AmbulanceMissionController>() : Ref<AmbulanceMissionController>();
}

void AmbulancePlayer::RememberControllers() {
    const Ref<Object> mission = CurrentMission();
    missionController = mission ? mission->Get<MissionController>() : Ref<MissionController>();
    ambulanceMissionController = AmbuMissionContrlTemp();
}

void AmbulancePlayer::Enabled() {
    VehiclePlayer::Enabled();
    const Ref<MissionManager>& manager = MissionManager::instance;
    // Only the mission's ambulance is about while one runs.
    if (manager && manager->isAmbulanceMissions) {
        Self().Hide();
        return;
    }
    RememberControllers();
}

void AmbulancePlayer::Disabled() {
    VehiclePlayer::Disabled();
    // Without a started mission there is nothing to undo, and while the scene unloads the objects
    // that the stop would touch are going away too.
    if (!isStartMission || Self().IsSceneUnloading()) return;
    isStartMission = false;
    StopMission();
    if (const Ref<MissionManager>& manager = MissionManager::instance) manager->LoadMission();
}

void AmbulancePlayer::Abandon() {
    // Cleared first, so that switching the ambulance off later does not stop the mission a second
    // time.
    isStartMission = false;
    StopMission();
    // The ambulance stays in use here, unlike in `Disabled`, so a freeze left by a cut scene has
    // to be lifted.
    DrivingView(true);
    if (const Ref<MissionManager>& manager = MissionManager::instance) manager->LoadMission();
}

void AmbulancePlayer::LoadAmbulanceMission() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager || SeriesDone()) return;
    // The current mission may have changed since the ambulance was enabled, so the controllers are
    // fetched again before the load.
    RememberControllers();
    Log::Info("AmbuMission: {}", manager->AmbulanceMissionNo);
    Log::Info("Start Ambulance Mission");
    BeginLoad();
    StartTimer(clockMinutes);
}

void AmbulancePlayer::StartTimer(int minuts) {
    // The 59 s come on top of the minutes: 3 gives 3:59, or 239 s.
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->SetTime(minuts, 59);
}

void AmbulancePlayer::OnLeaveAmbulanceDuringMission() {
    LeaveDuringMission();
    const Ref<MissionManager>& manager = MissionManager::instance;
    // Completed, or the series is over: the story missions need not wait for the next start.
    if (isStartMission && manager && !manager->isAmbulanceMissions) {
        isStartMission = false;
        manager->LoadMission();
    }
}

void AmbulancePlayer::CountOn() {
    if (const Ref<AmbulanceMsgTimeCounter> counter = Countdown<AmbulanceMsgTimeCounter>()) {
        counter->CurrentAmbulance = Self();
    }
}

void AmbulancePlayer::StopMission() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (manager) manager->isAmbulanceMissions = false;
    // Puts the markers back as they were before the pick-up, so that the mission can be played
    // again from its start.
    if (ambulanceMissionController) {
        Show(ambulanceMissionController->StartPoint, true);
        Show(ambulanceMissionController->Patient, true);
        Show(ambulanceMissionController->FinishPoint, false);
    }
    // Stopped during a cut scene, its camera would go on showing the ambulance from the kerb, its doors open.
    PutCutSceneAway();
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub) hub->DestroyIndicators();
    Show(CurrentMission(), false);
    if (manager) Show(manager->AmbuMissionPopup, false);
    if (hub && hub->timer) hub->timer->Self().Hide();
}

void AmbulancePlayer::TriggerEntered(const Contact& contact) {
    const Ref<MissionManager>& manager = MissionManager::instance;
    // Completion clears the manager's flag at once, so touching a marker during the closing cut
    // scene does nothing.
    if (!contact.other || !contact.other->IsActive() || !isStartMission || !manager || !manager->isAmbulanceMissions)
        return;
    if (contact.other->Tag() == pickUpTag) Reached(*contact.other, false);
    if (contact.other->Tag() == hospitalTag) Reached(*contact.other, true);
}

void AmbulancePlayer::Reached(Object& point, bool hospital) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    const Ref<Object> location = missionController ? missionController->MissionLocation : Ref<Object>();
    // At the pick-up the mission's own parking place is preferred, with the marker as fallback; at
    // the hospital the marker's pose is used.
    Self().SetPose(hospital || !location ? point.WorldPose() : location->WorldPose());
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) {
        // Moving the ambulance does not take its speed away, so both velocities are cleared before
        // the body is frozen below.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    ShowPatient();
    if (hospital) {
        Show(CameraGroup1, false);
        Show(CameraGroup2, true);
        // The rig is moved before it is shown, so that it does not appear at the pick-up first.
        if (CutScene1 && CutScene2Pos) CutScene1->SetPose(CutScene2Pos->WorldPose());
    }
    Show(CutScene1, true);
    ActiveVkcCamera(false);
    // A hidden point fails the active test in `TriggerEntered`, so it is not reached twice.
    point.Hide();
    if (hospital) {
        MissionComplete(completeDelay);
        if (hub && hub->timer) hub->timer->Self().Hide();
        return;
    }
    if (hub) hub->DestroyIndicators();
    if (ambulanceMissionController) {
        Show(ambulanceMissionController->Patient, false);
        Show(ambulanceMissionController->StartPoint, false);
        Show(ambulanceMissionController->FinishPoint, true);
    }
    // The manager is used unchecked because `TriggerEntered`, which calls this, has already tested
    // it.
    MissionManager::instance->ThrowMessageToScreen("Drop this Patient to Hospital");
}

void AmbulancePlayer::ShowPatient() {
    if (!ambulanceMissionController) return;
    const int number = ambulanceMissionController->PatientNo;
    // A number outside the list shows no figure and the cut scene goes on without one; with three
    // figures, 0 to 2 are valid.
    if (number >= 0 && number < static_cast<int>(Patients.size())) Show(Patients[number], true);
}

// Adds the blank screen to `DrivingView`; abandoning and resetting call that one directly and so
// change the view without it.
void AmbulancePlayer::ActiveVkcCamera(bool a) {
    if (missionController) missionController->PlayBlankScreen();
    DrivingView(a);
}

void AmbulancePlayer::DrivingView(bool a) {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        if (hub->vkcCamera) hub->vkcCamera->Self().SetActive(a);
        Show(hub->carController, a);
        Show(hub->radio, a);
        hub->EnableActionButton(a);
    }
    // The body is kinematic exactly while the driving view is off, so physics does not move the
    // ambulance during a cut scene.
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) body->SetKinematic(!a);
}

void AmbulancePlayer::MissionComplete(float duration) {
    // The manager must exist when this is called.
    MissionManager& missions = *MissionManager::instance;
    missions.isAmbulanceMissions = false;
    missions.LevelComplete_JustPopup(duration);
    MissionManager::completeType = MissionManager::CompleteType::AmbulanceMission;
    Log::Info("MissionManager.instance.AmbulanceMissionNo: {}", missions.AmbulanceMissionNo);
    // The reset waits as long as the popup, so from the hospital the cut scene stays up for 4 s
    // before the driving view returns.
    CallAfter(duration, &AmbulancePlayer::ResetForNextMission);
}

void AmbulancePlayer::ResetForNextMission() {
    PutCutSceneAway();
    Show(CurrentMission(), false);
    DrivingView(true);
}

void AmbulancePlayer::PutCutSceneAway() {
    Show(CameraGroup1, true);
    Show(CameraGroup2, false);
    // Undoes the hospital's move, since `Reached` does not place the rig for a pick-up and relies
    // on finding it there.
    if (CutScene1 && CutScene1Pos) CutScene1->SetPose(CutScene1Pos->WorldPose());
    Show(CutScene1, false);
    ShowAll(Patients, false);
    for (const Ref<Object>& door : {Door1, Door2}) {
        if (door) door->SetLocalRotation({});
    }
}

// Hiding the ambulance runs its `Disabled`, and the mission is stopped there.
void AmbulanceMsgTimeCounter::CountedOut() { Show(CurrentAmbulance, false); }

void AmbulanceMissionPopup::Enabled() {
    if (!cGroup) return;
    // Starts from clear, so that the fade covers the whole range whatever alpha was left.
    cGroup->SetAlpha(0);
    tween::Fade(*cGroup, 1, fadeTime).Play();
}

void AmbulanceMissionPopup::Disabled() {
    if (cGroup) cGroup->SetAlpha(0);
}

}  // namespace kestrun::game
