/*
 * Lets objects placed in the city move a mission along. Trigger handlers first check that the
 * player touched them, then report to the gameplay hub, which completes the mission. Stunt points
 * share one counter in the game manager, and the point that brings it to the total ends the
 * mission. Stunt points and completion markers listen for the give-up events while enabled and
 * destroy their own object when one is raised.
 */
#include "game/missions/objective_markers.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "game/missions/mission_setups.h"
#include "game/missions/pausing_popups.h"

namespace kestrun::game {
namespace {

/// The hero, or the vehicle the hero drives, which carries the hero's tag meanwhile.
bool IsPlayer(const Contact& contact) {
    if (contact.other && contact.other->HasTag(tag::player)) return true;
    // A touching part without the tag still counts when the rigid body it belongs to has it.
    return contact.body && contact.body->Self().HasTag(tag::player);
}

}  // namespace

void StuntPoint::Belong(CStuntMission& setUp) {
    owner = setUp;
    ownerRun = setUp.RunCount();
}

void StuntPoint::Enabled() {
    for (Event<>* giveUp : missionGiveUps) giveUp->Add(*this, &StuntPoint::OnDisableMe);
}

void StuntPoint::Disabled() {
    for (Event<>* giveUp : missionGiveUps) giveUp->Remove(*this);
}

void StuntPoint::OnDisableMe() { Self().Destroy(); }

void StuntPoint::TriggerEntered(const Contact& contact) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !IsPlayer(contact)) return;
    // The hero on foot turns back here before `taken` is set, so the point stays for a later pass
    // in a vehicle.
    if (taken || (!hub->isPlayerInCar && !hub->isPlayerOnBike && !hub->isPlayerFlying)) return;
    taken = true;
    Self().Destroy();
    // A stale point still disappears but counts nothing: made in run 1 and touched in run 2, it
    // returns before the counter moves.
    if (!owner || !owner->IsRunning() || owner->RunCount() != ownerRun) return;
    owner->MarkNext();
    if (ZAudioManager::Instance) ZAudioManager::Instance->PlayObjectCollectedAudio();
    BaseGameManager& state = BaseGameManager::Instance();
    // Equality completes once: with a total of 3, counts 1 and 2 pass by and the third ends the
    // mission.
    if (++state.stuntCapturePointCount == state.totalPointsToCapture) hub->MissionComplete();
}

void ZMissionCompleteEvent::Enabled() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->InitScreenIndicator(Self());
    for (Event<>* giveUp : missionGiveUps) giveUp->Add(*this, &ZMissionCompleteEvent::DestroyMe);
}

void ZMissionCompleteEvent::Disabled() {
    for (Event<>* giveUp : missionGiveUps) giveUp->Remove(*this);
}

void ZMissionCompleteEvent::MissionDone() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->MissionComplete();
}

void ZMissionCompleteEvent::DestroyMe() { Self().Destroy(); }

void ZLift::Enabled() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->InitScreenIndicator(Self());
}

void MParkingPoint::TriggerEntered(const Contact& contact) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->isPlayerInCar || hub->currentActiveMisson != stolenCarMission || !IsPlayer(contact)) return;
    hub->MissionComplete();
    Self().Destroy();
}

void ZObjectiveCamera::SetTarget(Object& t, Object& p) {
    target = t;
    camPosition = p;
}

void ZObjectiveCamera::Enabled() {
    if (camPosition) Self().SetPosition(camPosition->Position());
    const Ref<Object> self = Self();
    // `upValue` is the height to reach, not an offset: from 4 m the camera rises to 10 m in 5 s,
    // then sinks back. It must already stand at `camPosition`, where the hover begins.
    tween::Value(
        Self(), [self] { return self->Position().y; },
        [self](float height) {
            self->SetPosition({self->Position().x, height, self->Position().z});
        },
        upValue, time)
        .PingPong()
        .Play();
}

void ZObjectiveCamera::Disabled() { tween::CancelAll(Self()); }

void ZObjectiveCamera::LateTick() {
    if (!target) return;
    const Vec3 toward = target->Position() - Self().Position();
    Self().SetRotation(LookRotation(toward));
}

}  // namespace kestrun::game
