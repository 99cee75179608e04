/*
 * A crash is a sequence: TriggerEntered checks what was hit and how fast, swaps the animator for
 * loose ragdoll parts and lets the body drop, and ResetPlayer undoes this after resetDelay.
 * ScanPositions keeps refreshing the list of nearby colliders while the component is enabled, and
 * ResetPlayer takes its reset point from the latest one. SetPartsFree is the switch between the
 * posed and the falling body.
 */
#include "game/hero/ragdoll_helper.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "game/hero/fly_behaviour.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

bool IsCrashTag(const Object& object) {
    for (const char* crash : {tag::hurdle, tag::streetLight, tag::trafficLight, tag::hydrant, tag::trafficCar}) {
        if (object.HasTag(crash)) return true;
    }
    return false;
}

void SetAnimatorOn(Object& body, bool on) {
    if (const Ref<Animator> animator = body.GetInChildren<Animator>()) animator->SetEnabled(on);
}

}  // namespace

void RagdollHelper::Created() {
    rigid = Self().Get<Rigidbody>();
    audioSource = Self().Get<AudioSource>();
}

void RagdollHelper::Enabled() {
    // Starts with the parts' colliders off and their bodies kinematic, so physics does not pull at
    // the animated pose.
    SetPartsFree(false);
    CallRepeating(0, scanInterval, &RagdollHelper::ScanPositions);
}

void RagdollHelper::Disabled() { CancelCalls(&RagdollHelper::ScanPositions); }

void RagdollHelper::ScanPositions() { positions = OverlapSphere(Self().Position(), radius, ignoreMask); }

void RagdollHelper::SetPartsFree(bool free) {
    for (const Ref<Object>& part : RagdollObjects) {
        if (!part) continue;
        if (const Ref<Collider> shape = part->Get<Collider>()) shape->SetEnabled(free);
        if (const Ref<Rigidbody> body = part->Get<Rigidbody>()) body->SetKinematic(!free);
    }
}

void RagdollHelper::TriggerEntered(const Contact& contact) {
    if (!contact.other || !IsCrashTag(*contact.other) || !rigid) return;
    const float speed = Length(rigid->Velocity());
    Log::Info("Flying Hit: {}", speed);
    // A speed of exactly 2 does not count as a crash.
    if (speed <= crashSpeed) return;
    SetAnimatorOn(Self(), false);
    rigid->FreezeRotation(Rigidbody::all);
    // With x and z held only the height is free, so the body drops straight down where it struck.
    rigid->FreezePosition(Rigidbody::x | Rigidbody::z);
    rigid->SetUseGravity(true);
    SetPartsFree(true);
    CallAfter(resetDelay, &RagdollHelper::ResetPlayer);
    // Limits the choice to clips that exist: 5 clips give the first 3, 2 clips give both, and none
    // leaves the crash silent.
    const int sounds = std::min(crashSoundCount, static_cast<int>(audioClips.size()));
    if (audioSource && sounds > 0) audioSource->clip = audioClips[Random().Int(0, sounds)];
    const Ref<GameplayController> hub = GameplayController::Instance;
    if (hub && hub->player) {
        // The damage goes to the hub's player, whose health is separate from this flying body.
        if (const Ref<walker::Health> health = hub->player->Get<walker::Health>()) health->Damage(crashDamage);
    }
    if (audioSource && sounds > 0) audioSource->Play();
}

void RagdollHelper::ResetPlayer() {
    SetAnimatorOn(Self(), true);
    if (rigid) {
        rigid->FreezePosition(Rigidbody::none);
        rigid->FreezeRotation(Rigidbody::all);
        rigid->SetUseGravity(false);
        // Clears the speed gathered in the fall, which would otherwise carry on after the reset.
        rigid->SetVelocity({});
    }
    // With no reset point in reach the body is lifted where it fell.
    const Ref<FlyBehaviour> fly = Self().Get<FlyBehaviour>();
    // Takes the first collider found, not the nearest. An empty reference there counts as no find.
    const Ref<Collider> point = positions.empty() ? Ref<Collider>() : positions.front();
    if (fly) fly->ResetFlyingPlayer(point ? point->Self() : Self());
    SetPartsFree(false);
}

}  // namespace kestrun::game
