/*
 * Carries a taxi mission from pick-up to drop-off. Touching the pick-up freezes the taxi and sends
 * the passenger walking; the passenger's arrival opens the door, which frees the taxi a moment
 * later. Touching the drop point freezes it again, lets the passenger out and starts the delayed
 * completion. The steps are tied together by delayed calls whose lengths depend on each other, and
 * stopping the mission has to undo whatever the pick-up changed.
 */
#include "game/missions/taxi_player.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/tween.h"
#include "game/core/showing.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_controller.h"
#include "game/missions/taxi_passenger.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void TaxiPlayer::Enabled() {
    // The base goes first, so its subscriptions are made even when the taxi hides itself below;
    // Disabled removes them.
    VehiclePlayer::Enabled();
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (manager && manager->isTaxiMissions) {
        Self().Hide();
        return;
    }
    const Ref<Object> mission = CurrentMission();
    // May stay empty when there is no current mission, so each use checks it.
    missionController = mission ? mission->Get<MissionController>() : Ref<MissionController>();
}

void TaxiPlayer::Disabled() {
    VehiclePlayer::Disabled();
    // Nothing is put back while the scene is being torn down.
    if (!Self().IsSceneUnloading()) TaxiMissionStopped();
}

void TaxiPlayer::LoadTaxiMission() { LoadReserved(); }

void TaxiPlayer::OnLeaveTaxiDuringMission() { LeaveReserved(); }

// Tells the countdown which taxi to stop if it runs out.
void TaxiPlayer::CountOn() {
    if (const Ref<TaxiMsgTimeCounter> counter = Countdown<TaxiMsgTimeCounter>()) counter->CurrentTaxi = *this;
}

void TaxiPlayer::TaxiMissionStopped() { StopReserved(); }

void TaxiPlayer::Abandon() { TaxiMissionStopped(); }

// Also undoes the pick-up's other changes: the door spot shows again, the taxi can be hurt and it
// can drive.
void TaxiPlayer::StopMission() {
    // A passenger aboard would ride on with the taxi to its stand, and a drop still to show would greet the next fare.
    ResetPassenger();
    CancelCalls(&TaxiPlayer::EnableDropPoint);
    StopShared();
    Show(CurrentMission(), false);
    Show(EntryPointPassenger, true);
    Invincible(false);
    EnableControlTaxi(true);
}

void TaxiPlayer::TriggerEntered(const Contact& contact) {
    const Ref<MissionManager>& manager = MissionManager::instance;
    // A point is hidden once used, so the activity check drops further contacts with it. PickUp
    // and DropOff use the manager unchecked and rely on this test.
    if (!contact.other || !contact.other->IsActive() || !isStartMission || !manager || !manager->isTaxiMissions) return;
    if (contact.other->Tag() == pickUpTag) PickUp(*contact.other);
    if (contact.other->Tag() == dropTag) DropOff(*contact.other);
}

// The taxi stays frozen until OpenTaxiDoor's delayed call frees it.
void TaxiPlayer::StopAt(Object& point) {
    Self().SetPose(point.WorldPose());
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    EnableControlTaxi(false);
}

void TaxiPlayer::PickUp(Object& point) {
    StopAt(point);
    const Ref<TaxiTrigger> trigger = point.Get<TaxiTrigger>();
    if (!trigger) return;
    TaxiPassenger = trigger->TaxiPassenger;
    DropPoint = trigger->DropPoint;
    point.Hide();
    if (TaxiPassenger) {
        // Enabling the passenger clears its walking flag, and StartFollowingTaxi does nothing
        // without a target, so showing and setting the target both come before the start.
        TaxiPassenger->Self().Show();
        TaxiPassenger->target = EntryPointPassenger;
        TaxiPassenger->taxiPlayer = *this;
        TaxiPassenger->StartFollowingTaxi();
    }
    CallAfter(dropPointDelay, &TaxiPlayer::EnableDropPoint);
    if (missionController) missionController->PlayBlankScreen();
    MissionManager::instance->ThrowMessageToScreen("Drop this Passenger to Dentination.");
    Invincible(true);
}

void TaxiPlayer::DropOff(Object& point) {
    point.Hide();
    StopAt(point);
    if (TaxiPassenger) {
        if (TaxiPassenger->animator) TaxiPassenger->animator->SetTrigger("CarExit");
        // Taken off the taxi, or the passenger would drive away with it once it is freed.
        TaxiPassenger->Self().SetParent(missionController ? Ref<Object>(missionController->Self()) : Ref<Object>(),
                                        Object::Keep::WorldPose);
    }
    OpenTaxiDoor();
    // Gone at 3.5 s, before ResetForNextMission hides the whole mission at 4 s.
    CallAfter(passengerLeaves, &TaxiPlayer::DisablePassengerAtExit);
    MissionComplete(completeDelay);
    if (missionController) missionController->PlayBlankScreen();
    MissionManager::instance->IsResetTaxiNextMission = true;
    // Must follow MissionComplete, which switches the button on; ResetForNextMission switches it
    // on again 4 s later.
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->EnableActionButton(false);
}

// The popup and the reset share the same delay. The manager must exist.
void TaxiPlayer::MissionComplete(float duration) {
    MissionManager& missions = *MissionManager::instance;
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->EnableActionButton(true);
    missions.LevelComplete_JustPopup(duration);
    MissionManager::completeType = MissionManager::CompleteType::TaxiMission;
    Show(EntryPointPassenger, true);
    Log::Info("MissionManager.instance.TaxiMissionNo: {}", missions.TaxiMissionNo);
    CallAfter(duration, &TaxiPlayer::ResetForNextMission);
}

void TaxiPlayer::ResetForNextMission() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->EnableActionButton(true);
    Invincible(false);
    Show(CurrentMission(), false);
}

// Undoes what FollowTarget did at the door. Does nothing when no passenger is held, so calling it
// twice does no harm.
void TaxiPlayer::ResetPassenger() {
    if (!TaxiPassenger) return;
    Object& passenger = TaxiPassenger->Self();
    if (missionController) passenger.SetParent(missionController->Self(), Object::Keep::WorldPose);
    if (const Ref<CapsuleCollider> capsule = passenger.Get<CapsuleCollider>()) capsule->SetEnabled(true);
    // A passenger stopped before reaching the door still has a body and must not get a second one.
    if (!passenger.Get<Rigidbody>()) {
        auto& body = passenger.Add<Rigidbody>();
        body.SetKinematic(true);
        body.FreezeRotation(Rigidbody::all);
    }
    passenger.Hide();
    TaxiPassenger = {};
}

void TaxiPlayer::EnableControlTaxi(bool enable) {
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) body->SetKinematic(!enable);
}

// The door swings out and back in 2 × 0.5 = 1 s, so it is shut when the taxi is freed at 1.2 s.
void TaxiPlayer::OpenTaxiDoor() {
    if (TaxiDoor) tween::RotateLocalTo(*TaxiDoor, rott, doorSwing).PingPong(2).Play();
    CallAfter(doorDriveOff, &TaxiPlayer::KillDoorAnim);
}

// Leaves the door's tween alone and only lets the taxi drive.
void TaxiPlayer::KillDoorAnim() { EnableControlTaxi(true); }

void TaxiPlayer::EnableDropPoint() { Show(DropPoint, true); }

// Drops the reference too, so a later ResetPassenger leaves this passenger alone.
void TaxiPlayer::DisablePassengerAtExit() {
    if (TaxiPassenger) TaxiPassenger->Self().Hide();
    TaxiPassenger = {};
}

void TaxiPlayer::Invincible(bool on) {
    if (const Ref<walker::Health> health = Self().Get<walker::Health>()) health->invincible = on;
}

void TaxiMsgTimeCounter::CountedOut() {
    Log::Info("TaxiMsgTimer: 3");
    if (!CurrentTaxi) return;
    // Clears the held passenger, so a later reset in StopMission returns at once.
    CurrentTaxi->ResetPassenger();
    CurrentTaxi->TaxiMissionStopped();
}

}  // namespace kestrun::game
