/*
 * Turns the traffic kit's advice into an animated walk. The kit's callbacks write and read the
 * atomics `speed` and `direction`, and Tick passes these through the locomotion blend to the
 * animator. A hit raises `isHit`, which puts the running speed in place of the throttle until
 * RunFromHit or the next Enabled lowers it. Death stops the kit's mind, and Enabled readies the
 * walker to walk again.
 */
#include "game/world/pedestrian_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/world/npc_activator.h"
#include "kits/traffic/traffic_ai.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

// Closes the share seconds / damping of the gap: with a damping of 0.25 s, a frame of 0.05 s
// closes a fifth. The clamp makes a frame longer than the damping land on the goal, not beyond it.
float Ease(float from, float to, float damping, float seconds) { return Lerp(from, to, Clamp01(seconds / damping)); }

}  // namespace

void LocomotionBlend::Do(float wantedSpeed, float wantedDirection, float seconds) {
    if (!animator) return;
    // The step is kept apart because AngularSpeed needs it per second: from 0 toward 45 degrees in
    // 0.05 s it is 9 degrees, so 180 degrees/s. A frame of no length gives 0 instead of a division
    // by zero.
    const float turned = Ease(direction, wantedDirection, directionDamping, seconds) - direction;
    speed = Ease(speed, wantedSpeed, speedDamping, seconds);
    direction += turned;
    animator->SetFloat("Speed", speed);
    animator->SetFloat("Direction", direction);
    animator->SetFloat("AngularSpeed", seconds > 0 ? turned / seconds : 0);
}

void PedestrianController::Started() {
    body = Self().Get<Rigidbody>();
    animator = Self().GetInChildren<Animator>();
    locomotion.emplace(animator);
    if (const Ref<traffic::TSTrafficAI> ai = Self().Get<traffic::TSTrafficAI>()) {
        // The kit's thread calls these; they touch only this walker's atomics.
        ai->OnAIUpdate = [this](float steering, float brake, float throttle, bool upsideDown) {
            OnAIUpdate(steering, brake, throttle, upsideDown);
        };
        ai->UpdateSpeed = [this] { return UpdateSpeed(); };
    }
    if (const Ref<walker::Health> health = Self().Get<walker::Health>()) {
        health->onDeath.Add(*this, [this] { StopWalking(); });
    }
}

void PedestrianController::Enabled() {
    if (const Ref<walker::Health> health = Self().Get<walker::Health>()) health->ResetMe();
    speed = 1;
    isHit = false;
    anim = Self().GetInChildren<Animator>();
    // Needs `anim` from the line before, as it does nothing without one.
    ResetDamageNPC();
    // Up again after a death, for its next walk.
    if (anim) {
        anim->SetBool("Die", false);
        anim->SetLayerWeight(deathLayer, 0);
    }
}

void PedestrianController::OnAIUpdate(float steering, float brake, float throttle, bool /*isUpSideDown*/) {
    // Throttle 0.8 with brake 0.2 gives 0.6 * 1.5 = 0.9 m/s; more brake than throttle gives 0,
    // never a step backwards. During a hit both are ignored.
    speed = isHit ? hitSpeed : Clamp01(throttle - brake) * speedMultiplier;
    direction = steering;
}

Vec3 PedestrianController::UpdateSpeed() const { return {0, 0, speed.load()}; }

void PedestrianController::Tick() {
    if (!animator || !locomotion) return;
    // Puts the constraints back whenever they differ: physics may move the walker but not tip it
    // over.
    if (body && (body->FrozenRotation() != Rigidbody::all || body->FrozenPosition() != Rigidbody::none)) {
        body->FreezeRotation(Rigidbody::all);
        body->FreezePosition(Rigidbody::none);
    }
    locomotion->Do(speed.load(), direction.load() * turnScale, Time::Delta());
}

void PedestrianController::IAmHit() {
    // A further hit during the run replays the hurt pose but does not lengthen the run. On an
    // inactive walker no timer starts, and Enabled lowers the flag.
    if (!isHit) {
        if (Self().IsActiveInScene()) Run(RunFromHit(), "RunFromHit");
        isHit = true;
    }
    DamageNPC();
}

Routine PedestrianController::RunFromHit() {
    co_await Seconds{runTime};
    isHit = false;
}

void PedestrianController::OnHit() {
    isHit = true;
    if (const Ref<NpcActivator> activator = Self().Get<NpcActivator>()) activator->ActivateNPCBehavior();
}

void PedestrianController::DamageNPC() {
    if (!anim) return;
    anim->SetLayerWeight(hurtLayer, 1);
    anim->SetInteger("Damage", Random().Int(1, 3));
    Run(EndHurtPose());
}

Routine PedestrianController::EndHurtPose() {
    // Real time, so slow motion does not stretch the pose. The layer keeps its weight afterwards;
    // ResetDamageNPC takes that off.
    co_await RealSeconds{hurtTime};
    if (anim) anim->SetInteger("Damage", 0);
}

void PedestrianController::ResetDamageNPC() {
    if (!anim) return;
    anim->SetLayerWeight(hurtLayer, 0);
    anim->SetInteger("Damage", 0);
}

void PedestrianController::StopWalking() {
    speed = 0;
    // Without this the kit's next advice would write a new speed over the zero.
    if (const Ref<traffic::TSTrafficAI> ai = Self().Get<traffic::TSTrafficAI>()) ai->Disable(true);
}

}  // namespace kestrun::game
