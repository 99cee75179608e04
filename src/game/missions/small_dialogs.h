/// Small dialogs of the city: the quit confirmation, the cheats dialog that places a car or the tank by the hero for
/// an ad, the paged dialogue box that holds the game until the player starts, the coin-reward message, a delayed
/// end dialog and the cross-hair switch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "game/vehicles/kerb_spot.h"

namespace kestrun::ui {
class CanvasGroup;
class Text;
}  // namespace kestrun::ui

namespace kestrun::game {

class ExitPopup final : public Component {
public:
    static constexpr float fadeTime = 1;      // s
    static constexpr float hideDelay = 1.1f;  // s of game time

    Ref<ui::CanvasGroup> cg;

    void NoButton();
    void YesButton();
    void DeActivate();

protected:
    void Enabled() override;
};

class MyCheatsSystem final : public Component {
public:
    static constexpr int car = 0, tank = 1;          ///< values of `rewardno`
    static constexpr int nearest = 2, farthest = 6;  // m of each of the offsets across and ahead
    static constexpr float lift = 2;                 // m above the hero that the vehicle is dropped from
    static constexpr float grantDelay = 0.3f;        // s of game time

    static inline Static<int> rewardno;

    Ref<Object> cheatdialouge;
    Ref<Object> CheatsRewardScreen;
    /// The one cheat car and the one cheat tank: a second grant moves the same vehicle.
    Ref<Object> cars, tanks;
    float xRand = 0, zRand = 0;  // m
    /// Where by the street the vehicle is brought: a spot just beside the hero may be in a building or a yard.
    KerbSearch kerb;

    void EnableCheatsRewardScreen(int n);
    void DisableCheatsRewardScreen();
    void watchad();
    void GetReward();
    void OnRewardDone();
    void CloseCheatDialog();
};

class DilogController final : public Component {
public:
    static constexpr float startDelay = 2;  // s of game time from the last page to the start button

    std::vector<std::string> Dilouges;
    Ref<ui::Text> DilougContainer;
    Ref<Object> NextBtn, PreviousBtn, StartBtn;
    int counter = 0;
    Event<> OnStartGame;

    void OnNext();
    void OnPrevios();
    /// Shows the start button and holds the game until it is tapped.
    void ActivateStartBtn();
    void StartGame();

protected:
    void Started() override;

private:
    bool OnLastPage() const { return counter == static_cast<int>(Dilouges.size()) - 1; }
    void ShowPage();
    static void Click();
};

/// Flies a "+50" to the coins and pays them, each time it is shown.
class RewardCollectedMsg final : public Component {
public:
    static constexpr int coins = 50;
    static constexpr float flightTime = 2;    // s
    static constexpr float hideDelay = 2.1f;  // s of game time

    Ref<Object> SourcePos, DestinationPos;

    void DisableMe();

protected:
    void Enabled() override;
};

class EnableEndDialog final : public Component {
public:
    static constexpr float showDelay = 5;  // s of game time

    Ref<Object> endDialog;

    void Active();

protected:
    void Enabled() override;
};

class HideCursorScript final : public Component {
public:
    bool hideCursor = false;
    Ref<Object> crossHair;

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
