/*
 * Keeps one stamina value between empty and full with two per-frame routines, one adding to it and
 * one taking from it. Both test `IsStaminaLoadAgain` on each pass, so flipping that flag ends the
 * one and lets the other run; the flag must be set before the matching routine starts. The
 * sprint's start and stop hooks flip it through the shared `Instance`, and the refill dialog's
 * reward writes the value directly.
 */
#include "game/hero/stamina.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"

namespace kestrun::game {

void StaminaController::Created() { Instance = Ref(*this); }

void StaminaController::Enabled() { StartLoadingStaminaMethod(); }

void StaminaController::ShowFill() {
    // The value may overshoot by a frame's step, so it is clamped here for the picture and left as
    // it is for the loops' tests.
    if (StaminaFiller) StaminaFiller->fillAmount = Clamp01(smoothValue);
}

void StaminaController::OnRewardComplete() {
    smoothValue = 1;
    ShowFill();
}

void StaminaController::StopStaminaSuddenly() {
    IsStaminaLoadAgain = false;
    StartLoadingStaminaMethod();
}

void StaminaController::StartLoadingStaminaMethod() { Run(Refill()); }

void StaminaController::RunStarted() {
    IsStaminaLoadAgain = true;
    // While the hero swims the flag is still raised, which ends a refill, but nothing drains.
    if (!IsStaminaNotRunning) Run(Drain());
}

void StaminaController::RunStopped() {
    IsStaminaLoadAgain = false;
    StartLoadingStaminaMethod();
}

Routine StaminaController::Refill() {
    // Game time: a paused game holds the bar where it is.
    while (smoothValue < 1 && !IsStaminaLoadAgain) {
        // From half full the bar takes 0.5 * 80 = 40 s to fill.
        smoothValue += Time::Delta() / refillTime;
        ShowFill();
        co_await EndOfFrame{};
    }
}

Routine StaminaController::Drain() {
    while (smoothValue > 0 && IsStaminaLoadAgain) {
        smoothValue -= Time::Delta() / drainTime;
        ShowFill();
        co_await EndOfFrame{};
    }
    // The loop ends either because the run stopped with some bar left, which needs nothing more,
    // or because the bar ran out.
    if (smoothValue > 0) co_return;
    Show(StaminaPanel, true);
    Show(RunButton, false);
    CallAfter(runButtonDelay, &StaminaController::ActiveRunButton);
    OnStminaEnd.Raise();
}

void StaminaController::ActiveRunButton() {
    // A hero who has taken off or fallen into the water meanwhile gets the button back on foot and dry.
    const Ref<GameplayController> hub = GameplayController::Instance;
    // With no hub to ask, the hero counts as on foot.
    const bool onFoot = !hub || (!hub->isPlayerInWater && !hub->isActiveFlyPlayer);
    if (onFoot && RunButton && !RunButton->IsActive()) RunButton->Show();
    Show(StaminaPanel, false);
}

void StaminaController::CloseStaminaPanel() { Show(StaminaPanel, false); }

void StaminaController::EnableDisableStaminaPanel(bool show) { Show(StaminaPanel, show); }

void SpeedChange::Started() {
    walker::SpeedChange::Started();
    if (const Ref<StaminaController> stamina = StaminaController::Instance) stamina->RunStarted();
}

void SpeedChange::Stopped(bool forced) {
    walker::SpeedChange::Stopped(forced);
    if (const Ref<StaminaController> stamina = StaminaController::Instance) stamina->RunStopped();
}

void StaminaDialog::Created() { Instance = Ref(*this); }

void StaminaDialog::WatchVideo() {
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Stamina;
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &StaminaDialog::OnReward});
}

void StaminaDialog::OnReward() {
    if (const Ref<StaminaController> stamina = StaminaController::Instance) stamina->OnRewardComplete();
    // The panel closes after the delay even when there is no bar to fill.
    CallAfter(closeDelay, &StaminaDialog::ClosePanel);
}

void StaminaDialog::ClosePanel() { Self().Hide(); }

void StaminaLowMsg::Enabled() { CallAfter(shownTime, &StaminaLowMsg::HideSelf); }

void StaminaLowMsg::HideSelf() { Self().Hide(); }

}  // namespace kestrun::game
