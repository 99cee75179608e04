/// The super-speed stamina bar: it drains while the hero runs at super speed and refills while it does not. When it
/// runs empty the run button goes for a while and a panel offers a refill for a rewarded ad. The bar holds while the
/// game is paused.
#pragma once

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "kits/walker/movement_abilities.h"

namespace kestrun::ui {
class Image;
}

namespace kestrun::game {

class StaminaController : public Component {
public:
    static constexpr float refillTime = 80;     // s of game time from empty to full
    static constexpr float drainTime = 30;      // s of running that a full bar lasts
    static constexpr float runButtonDelay = 5;  // s of game time without the run button once empty

    static inline Static<Ref<StaminaController>> Instance;

    /// 1 full, 0 empty; it may pass either by one frame's step.
    float smoothValue = 1;
    Ref<ui::Image> StaminaFiller;
    /// True while super speed runs (the bar drains), false otherwise (it refills).
    bool IsStaminaLoadAgain = false;
    /// True while the hero swims: no drain starts.
    bool IsStaminaNotRunning = false;
    Ref<Object> StaminaPanel;
    Ref<Object> RunButton;
    Event<> OnStminaEnd;

    void OnRewardComplete();
    void StopStaminaSuddenly();
    void StartLoadingStaminaMethod();
    void ActiveRunButton();
    void CloseStaminaPanel();
    void EnableDisableStaminaPanel(bool show);
    /// The run started or stopped.
    void RunStarted();
    void RunStopped();

protected:
    void Created() override;
    void Enabled() override;

private:
    Routine Refill();
    Routine Drain();
    void ShowFill();
};

/// The kit's sprint, with the stamina bar hooked on its start and stop.
class SpeedChange : public walker::SpeedChange {
protected:
    void Started() override;
    void Stopped(bool forced) override;
};

/// The refill panel: a rewarded ad fills the bar.
class StaminaDialog : public Component {
public:
    static constexpr float closeDelay = 0.5f;  // s after the grant

    static inline Static<Ref<StaminaDialog>> Instance;

    /// Asks for a rewarded ad of the stamina kind, whose grant is `OnReward`.
    void WatchVideo();
    void OnReward();
    void ClosePanel();

protected:
    void Created() override;
};

/// A short notice that hides itself.
class StaminaLowMsg : public Component {
public:
    static constexpr float shownTime = 3;  // s of game time

protected:
    void Enabled() override;

private:
    void HideSelf();
};

}  // namespace kestrun::game
