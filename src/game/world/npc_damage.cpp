/*
 * Carries a person through being hurt and dying. Both `Die` methods share the steps of
 * `NpcDamageBase`: a random death clip is put in place, then `StopAndFall` starts the fall and
 * shuts down the motor, gun and navigation. The clip has to be swapped before the fall begins.
 * `AnimationClipOverrides` does the swap by clip name, while the two small components at the end
 * add the effects around a death: fire, a frozen pose and cries.
 */
#include "game/world/npc_damage.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/world/ai_fire_brain.h"
#include "game/world/ai_player_motor.h"
#include "kits/walker/health.h"

namespace kestrun::game {

AnimationClipOverrides AnimationClipOverrides::Of(const Animator& animator) {
    AnimationClipOverrides made;
    const AnimatorController* controller = animator.Controller();
    if (!controller) return made;
    // Empty clips are left out here, which is why `Get`, `Set` and `ApplyTo` can read the base
    // clip's name without a test. A clip used by several states is listed once for each use.
    const auto add = [&](const ClipRef& clip) {
        if (clip) made.pairs.emplace_back(clip, nullptr);
    };
    for (const AnimatorLayer& layer : controller->layers) {
        for (const AnimatorState& state : layer.states) {
            add(state.clip);
            for (const BlendPoint& point : state.blend) add(point.clip);
        }
    }
    return made;
}

// A null result has two meanings: the name is unknown, or the clip has no replacement yet.
ClipRef AnimationClipOverrides::Get(std::string_view name) const {
    for (const auto& [base, replacement] : pairs) {
        if (base->name == name) return replacement;
    }
    return nullptr;
}

// Only the first entry of that name is changed, and an unknown name is ignored.
void AnimationClipOverrides::Set(std::string_view name, ClipRef replacement) {
    for (auto& [base, current] : pairs) {
        if (base->name == name) {
            current = std::move(replacement);
            return;
        }
    }
}

void AnimationClipOverrides::ApplyTo(Animator& animator) const {
    for (const auto& [base, replacement] : pairs) {
        // Entries without a replacement are skipped, so those states keep their own clips.
        if (replacement) animator.OverrideClip(base->name, replacement);
    }
}

void NpcDamageBase::Enabled() {
    myTransform = Self();
    if (!AIComponent) AIComponent = Self().Get<AIPlayerMotor>();
}

// The motor's animator comes first because it may belong to another object; the search among the
// children is the fallback.
Ref<Animator> NpcDamageBase::MotorAnimator() const {
    if (AIComponent && AIComponent->AnimatorComponent) return AIComponent->AnimatorComponent;
    return Self().GetInChildren<Animator>();
}

void NpcDamageBase::SetUpRandomDeathAnimation() {
    const Ref<Animator> animator = MotorAnimator();
    // With no clips to choose from, the controller and its root motion setting both stay as they
    // were.
    if (!animator || possibleDeathAnimation.empty()) return;
    if (rootMotionForDeath) animator->applyRootMotion = true;
    clipOverrides = AnimationClipOverrides::Of(*animator);
    // The table is rebuilt for each death, so the pick is fresh. `deathState` has to match the
    // name of a base clip, or nothing is replaced.
    clipOverrides.Set(deathState, Random().Pick(possibleDeathAnimation));
    clipOverrides.ApplyTo(*animator);
}

// The motor's routines stop first, so none of them gives another move or fire order while the
// parts it drives are switched off.
void NpcDamageBase::StopAndFall() {
    if (AIComponent) AIComponent->StopAllRoutines();
    if (const Ref<Animator> animator = MotorAnimator()) {
        animator->SetLayerWeight(deathLayer, 1);
        animator->SetBool("Die", true);
    }
    if (const Ref<AIFireBrain> gun = Self().Get<AIFireBrain>()) gun->SetEnabled(false);
    if (const Ref<NavAgent> agent = Self().Get<NavAgent>()) {
        // The agent is told to stop only while it stands on the mesh; switching it off needs no
        // such test.
        if (agent->IsOnMesh()) agent->Stop();
        agent->SetEnabled(false);
    }
    if (AIComponent) {
        AIComponent->SetEnabled(false);
        AIComponent->StopRoutines("InitiateAIBehavior");
    }
    // This also drops a `ResetDamage` still waiting from a last hit, so `DamageComponent::Die` has
    // to clear the "Damage" value itself before it comes here.
    StopAllRoutines();
}

void NpcDamageBase::DestroyBody() { Self().Destroy(bodyRemoval); }

void DamageComponent::Enabled() {
    NpcDamageBase::Enabled();
    anim = Self().GetInChildren<Animator>();
}

// The animator is looked up again if it is still empty, since a hit may come before `Enabled` has
// found it. The hurt layer keeps its weight afterwards; `ResetDamage` clears just the value.
void DamageComponent::DamageNPC() {
    if (!anim) anim = Self().GetInChildren<Animator>();
    if (!anim) return;
    anim->SetLayerWeight(hurtLayer, 1);
    anim->SetInteger("Damage", Random().Int(1, 3));
    Run(ResetDamage());
}

Routine DamageComponent::ResetDamage() {
    co_await RealSeconds{hurtTime};
    if (anim) anim->SetInteger("Damage", 0);
}

void DamageComponent::Die() {
    if (destroyAfterdeath) SetUpRandomDeathAnimation();
    if (!anim) anim = Self().GetInChildren<Animator>();
    if (anim) {
        // The hurt layer is taken off so that it doesn't cover the death pose.
        anim->SetLayerWeight(hurtLayer, 0);
        anim->SetInteger("Damage", 0);
    }
    StopAndFall();
    // Raised after the shutdown, so listeners find the motor and the gun already off.
    onDie.Raise();
    if (destroyAfterdeath) {
        DestroyBody();
        Log::Error("Police Car destroyed by death");
    }
}

void CharacterDamage::Die() {
    SetUpRandomDeathAnimation();
    // The collider goes first, so the falling body no longer blocks or takes hits.
    if (const Ref<Collider> collider = Self().Get<Collider>()) collider->SetEnabled(false);
    StopAndFall();
    DestroyBody();
}

void DisableAnimator::Enabled() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub && hub->isMonsterFired && FireEffect) FireEffect->Show();
    CallAfter(freezeDelay, &DisableAnimator::DisableAnimatorMethod);
}

void DisableAnimator::DisableAnimatorMethod() {
    if (const Ref<Animator> animator = Self().GetInChildren<Animator>()) animator->SetEnabled(false);
}

void DisableAnimator::Disabled() {
    // The fire flag belongs to the hub, so clearing it here keeps the next body from burning
    // unless it is set again.
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->isMonsterFired = false;
    if (FireEffect) FireEffect->Hide();
}

void DisableSound::CryHurt() {
    const Ref<walker::Health> health = Self().Get<walker::Health>();
    const Ref<ZAudioManager>& audio = ZAudioManager::Instance;
    // A steady hurt, such as the laser's, cries once a pose rather than each frame.
    if (!audio || (health && health->HealthValue() <= 0) || Time::Now() < lastHurtCry + hurtCryGap) return;
    lastHurtCry = Time::Now();
    if (isFemale) {
        audio->PlayWomenHurtAudio(Self().Position());
    } else {
        audio->PlayMenHurtAudio(Self().Position());
    }
}

void DisableSound::Disabled() {
    // Once: a pooled body that comes back to life is quiet until its next death switches this on.
    SetEnabled(false);
    const Ref<ZAudioManager>& audio = ZAudioManager::Instance;
    if (!audio) return;
    if (isFemale) {
        audio->PlayWomenDieAudio();
    } else {
        audio->PlayMenDieAudio();
    }
}

}  // namespace kestrun::game
