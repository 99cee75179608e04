/*
 * Each behaviour here starts itself when its object starts or is switched on and then needs no
 * outside calls. The pose lasts until its component is switched off, the turn repeats in a
 * routine, and the run ends on a timer that hides the object.
 */
#include "game/world/small_npc_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {

void GundaAnimCustomise::Enabled() {
    animator = Self().GetInChildren<Animator>();
    EnableThuddaAnim();
}

void GundaAnimCustomise::Disabled() { DisableThuddaAnim(); }

void GundaAnimCustomise::EnableThuddaAnim() {
    if (animator) animator->SetLayerWeight(thugLayer, 1);
}

void GundaAnimCustomise::DisableThuddaAnim() {
    if (animator) animator->SetLayerWeight(thugLayer, 0);
}

void LookAtSmoth::Started() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) lookTarget = hub->player;
    Run(Look());
}

Routine LookAtSmoth::Look() {
    while (IsRunning()) {
        if (lookTarget) {
            // Upright: a body turns, it does not lean toward a hero above it.
            const Quat wanted = LookRotation(Flat(lookTarget->Position() - Self().Position()));
            // The share is of the turn still left, so the body slows as it comes to face the
            // target: 5 * 0.02 s turns it a tenth of the way.
            Self().SetRotation(Slerp(Self().Rotation(), wanted, lookSpeed * Time::Delta()));
        }
        co_await Seconds{performantDelayedFrames * Time::Delta()};
    }
    co_await NextFrame{};
}

void RunGirl::Enabled() {
    animator = Self().GetInChildren<Animator>();
    agent = Self().Get<NavAgent>();
    if (agent && target) agent->SetDestination(target->Position());
    if (animator) animator->SetBool("run", true);
    // Runs by time alone: the runner is hidden even if it has no target or has not reached it.
    CallAfter(lifetime, &RunGirl::Deactive);
}

void RunGirl::Deactive() { Self().Hide(); }

}  // namespace kestrun::game
