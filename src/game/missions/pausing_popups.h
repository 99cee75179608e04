/// The popups that stop play a moment after they open: the death popup (revive for an ad, or give up), the
/// out-of-time popup (more time for an ad, or give up) and the pause popup. Giving up raises their static
/// mission-end event, which mission set-ups, markers and enemies hear.
#pragma once

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class CanvasGroup;
}

namespace kestrun::game {

class PausingPopup : public Component {
public:
    static constexpr float fadeTime = 1;       // s of the fade in and of the usual fade out
    static constexpr float pauseDelay = 1.1f;  // s of game time from opening to the pause
    static constexpr float hideDelay = 1.1f;   // s of game time from leaving to hiding
    static constexpr float quickFade = 0.05f;  // s of the pause popup's fade out
    static constexpr float reviveHide = 0.5f;  // s of real time from a revive or a give-up to hiding
    static constexpr const char* cityScene = "ZGameplay";
    static constexpr const char* menuScene = "ZMainMenu";

    Ref<ui::CanvasGroup> cGroup;

    /// Stops the game and its sound.
    virtual void PauseGame();
    virtual void DeActivateMe();
    /// Back to the main menu, with time running and sound at the player's volume; every popup offers it.
    static void GoHome();

protected:
    void Enabled() override;
    void Disabled() override;
    /// Time runs and sound plays again at the player's volume, and a pause that is still to come is called off.
    void Unpause();
    /// Unpauses, fades out, and hides the popup `hideDelay` later.
    void Leave(float fadeSeconds);
    /// Leaves, forgets the mission, and tells whoever listens for `end`.
    void GiveUp(float fadeSeconds, const Event<>& end);
};

class DeadPopup final : public PausingPopup {
public:
    static inline Static<Event<>> OnMissionFailed;

    /// Takes the drone camera's place while the hero dies in a helicopter or on a jetpack.
    Ref<Object> DummyCamera;
    /// Offers the revive's ad.
    Ref<Object> RewardedScreenPlayerDead;

    void RefillHealth();
    void OnRewardedAdCompleted();
    /// Gives up: out of any vehicle, back at the spawn point with full health.
    void CloseDialog();
    void Restart();
    void ResumeGame();
    void EnableRewardedWeaponScreen(bool on);

protected:
    void Enabled() override;

private:
    Routine HideAfter(float realSeconds);
    /// Full health, out of the ragdoll and back in the player's hands.
    static void StandUp(Object& hero);
};

class OutOfTimePopup final : public PausingPopup {
public:
    static constexpr int extraMinutes = 1, extraSeconds = 11;  ///< the clock's new start after the ad

    static inline Static<Event<>> OnMissionFailed;

    /// Offers the ad for more time.
    Ref<Object> RewardedScreenOutOfTime;

    void GetMoreTime();
    void OnRewardedAdCompleted();
    void ResumeGame();
    void CloseDialog();
    void Restart();
    void EnableRewardedWeaponScreen(bool on);

protected:
    void Enabled() override;
};

class PausePopup final : public PausingPopup {
public:
    static constexpr float advertisementTime = 2;  // s of real time that the advertisement shows first, online

    static inline Static<Event<>> OnMissionRestart;

    Ref<Object> AdvertisementScreen;
    /// Holds the popup's buttons.
    Ref<Object> PauseScreen;

    void PauseGame() override;
    void ResumeGam();
    void CloseDialog();
    void Restart();

protected:
    void Enabled() override;

private:
    Routine ShowPauseScreenLater();
};

/// Each way of giving a mission up, for what goes with a mission however it was given up.
inline Event<>* const missionGiveUps[] = {&OutOfTimePopup::OnMissionFailed, &DeadPopup::OnMissionFailed,
                                          &PausePopup::OnMissionRestart};

}  // namespace kestrun::game
