/*
 * RollOver starts Roll, a timed routine that raises the roll layer, hides the button and finishes
 * in EndRoll. Disabled calls EndRoll as well, so the layer and the button return to rest either
 * way.
 */
#include "game/hero/roll_moves.h"

#include "engine/animation/animator.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/hero/flying_controller.h"

namespace kestrun::game {

void RollForwordBackword::Enabled() { CallAfter(loadDelay, &RollForwordBackword::LoadAnim); }

void RollForwordBackword::LoadAnim() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    if (!hub) return;
    if (!anim && hub->player) anim = hub->player->GetInChildren<Animator>();
    if (!flyControl && hub->FlyPlayer) flyControl = hub->FlyPlayer->Get<FlyingController>();
}

void RollForwordBackword::RollOver() {
    // Any index other than 1 starts the routine, the default 0 included.
    if (AnimIndex == noRoll) return;
    Run(Roll());
}

Routine RollForwordBackword::Roll() {
    if (anim) {
        anim->SetLayerWeight(rollLayer, 1);
        anim->SetInteger("roll", AnimIndex);
    }
    Show(RollOverBtn, false);
    co_await Seconds{rollStart};
    // The number is cleared at 0.3 s, but the layer keeps its weight until 0.85 s in all, so the
    // move can play out.
    if (anim) anim->SetInteger("roll", 0);
    co_await Seconds{rollFinish};
    EndRoll();
}

void RollForwordBackword::EndRoll() {
    if (anim) {
        anim->SetInteger("roll", 0);
        anim->SetLayerWeight(rollLayer, 0);
    }
    Show(RollOverBtn, true);
}

void RollForwordBackword::Disabled() { EndRoll(); }

}  // namespace kestrun::game
