/*
 * Puts knocked or broken props back from stored poses after a wait in game time. The two broken
 * copies start their wait when enabled and then return to the hub's pool, while the loose prop
 * waits from its last hit and stays in the scene.
 */
#include "game/core/broken_props.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"

namespace kestrun::game {
namespace {

/// Back under the hub's root of broken props, hidden. Not while the scene goes, when the hub may be gone.
void ParkCopy(Object& copy) {
    if (copy.IsSceneUnloading()) return;
    copy.SetParent(GameplayController::Instance->streetLightPool);
    copy.Hide();
}

}  // namespace

void StreetLightBreaked::Created() {
    // Markers and pieces are paired by index, so breakedObjs needs at least as many entries as
    // resetPositions. Pieces beyond that count are never put back.
    for (size_t i = 0; i < resetPositions.size(); ++i) resetPositions[i]->SetPose(breakedObjs[i]->WorldPose());
}

void StreetLightBreaked::Enabled() { Run(ParkLater()); }

void StreetLightBreaked::Disabled() { Park(); }

Routine StreetLightBreaked::ParkLater() {
    co_await Seconds{wait};
    Park();
}

void StreetLightBreaked::Park() {
    for (size_t i = 0; i < resetPositions.size(); ++i) breakedObjs[i]->SetPose(resetPositions[i]->WorldPose());
    ParkCopy(Self());
}

void ResetPosition::Enabled() {
    HydrantObj->SetPose(hydrantPos->WorldPose());
    Object& jet = *GameplayController::Instance->hydrantWaterStream;
    // The one jet is shared through the hub, and parking this copy does not hide it.
    jet.Show();
    if (Ref<AudioSource> spray = jet.Get<AudioSource>()) spray->Play();
    Run(ParkLater());
}

void ResetPosition::Disabled() { Park(); }

Routine ResetPosition::ParkLater() {
    co_await Seconds{wait};
    Park();
}

void ResetPosition::Park() {
    HydrantObj->SetPose(hydrantPos->WorldPose());
    ParkCopy(Self());
}

void ZRigidObject::Created() {
    rigid = Self().Get<Rigidbody>();
    // The marker is a separate object, so it keeps the pose while the prop is knocked away.
    go = NewObject(Self().Name() + "Rest", Self().WorldPose());
    go->Hide();
}

void ZRigidObject::Enabled() { rigid->Sleep(); }

void ZRigidObject::Collided(const Contact& contact) {
    if (!contact.other->HasTag(tag::player) && !contact.other->HasTag(tag::trafficCar)) return;
    // Each hit restarts the wait: hits at 0 s and 5 s bring the prop back at 12 s, not at 7 s.
    pendingReset.Stop();
    pendingReset = Run(ReturnToRest());
}

Routine ZRigidObject::ReturnToRest() {
    isRunning = true;
    co_await Seconds{restDelay};
    isRunning = false;
    // Both velocities are cleared first, so the prop does not carry its old motion back to its
    // resting place.
    rigid->SetVelocity({});
    rigid->SetAngularVelocity({});
    rigid->Sleep();
    Self().SetPose(go->WorldPose());
}

}  // namespace kestrun::game
