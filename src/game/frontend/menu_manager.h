/// The main menu's driver: it opens on the first run's onboarding or on the main screen, switches the screens of the
/// chain that leads to the city (mode, hero, weapon, time of day, spawn point), covers some steps with a short
/// loading screen, plays the buttons' sounds, offers the menu's interstitial slots and loads the next scene. Its
/// operations are bound to the menu's buttons.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kestrun {
class AudioSource;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace kestrun

namespace kestrun::game {

class Coins_Manager;
class SuperPowersStore;
class WeaponSelection;

class MenuManager : public Component {
public:
    enum class RewardType { Coins = 0, weapon = 1, SprintEffect = 2 };

    static constexpr float longLoading = 6;    // s of game time of the loading before the mode and weapon screens
    static constexpr float shortLoading = 3;   // s of the loading between the weapon, time and spawn-point screens
    static constexpr float flashSeconds = 1;   // s that the black flash lasts
    static constexpr float fadeSeconds = 1;    // s that a screen takes to fade in
    static constexpr float settleSeconds = 1;  // s before a screen left behind is hidden
    static constexpr float cityDelay = 0.5f;   // s of real time before the city starts loading
    static constexpr const char* gameplayScene = "ZGameplay";
    static constexpr const char* tutorialScene = "ZTutorial";
    static constexpr const char* firstRunKey = "GamePlayedFirstTime";  ///< int, 1 once onboarding is done
    static constexpr const char* playerNameKey = "PlayerName";         ///< string
    static constexpr const char* tutorialKey = "Tutorial";             ///< only its presence counts
    static constexpr const char* firstHero = "Kestrun_0";

    /// The kind of the menu's pending rewarded ad, for `RewardedMethod`.
    static inline Static<RewardType> rewardType;
    /// The hero shown in the menu: 0 or 1.
    static inline Static<int> PlayerNumber;

    // Screens.
    Ref<ui::CanvasGroup> MainMenuScreen, avatarSelection, playerDataSelection, flagSelection;
    Ref<ui::CanvasGroup> characterSelectionGroup, WeaponSelectionScreen, ExitScreen, SettingScreen, CoinsRewardScreen;
    Ref<ui::CanvasGroup> modeSelectionScreen, timeSelectionScreen, fakeLoadingScreen, BlackScreen;
    /// The screen that a pending delayed hide will switch off.
    Ref<ui::CanvasGroup> CurrentScreen;

    Ref<Object> modeSelection;    ///< the mode pop-up
    Ref<Object> SpawnPointPanel;  ///< the spawn-point screen
    Ref<Object> Kestrun_01;       ///< hero 0 standing on the stage
    Ref<Object> Kestrun_02;       ///< hero 1, in hero 0's place when chosen
    Ref<ui::Text> PlayerName;

    Ref<AudioSource> audioSource;
    AudioClip nextButton, backButton;
    Ref<Coins_Manager> coinsManager;
    /// The stores whose grants `RewardedMethod` reaches.
    Ref<game::WeaponSelection> weaponSelection;
    Ref<SuperPowersStore> superPowersStore;

    // The chain, in its order; each is bound to a button.
    void StartMainMenu();
    void ActiveModeSelection();
    void GoBack();
    void startCharacterSelection();
    void WeaponSelection();
    void BackFromWeaponSelection();
    void playerSelectfun();
    void StartDaySelection();
    void BackFromCpawnpoint();
    void LoadGampleyScene();
    void StartGame();

    void EnableLoadingScreenWithDelayOff();
    void EnableBlackScreen();
    void OpenSettingScreen();
    void CloseSettingScreen();
    void OpenExitScreen();
    /// Also called by the menu's coin counter once its reward panel is done.
    void EnableDisableCoinsRewardScreen(bool isEnable);
    void playeron();
    void playeroff();
    void NextButtonAudio();
    void BackButtonAudio();
    /// Saves that onboarding is done, and writes it at once.
    void GamePlayedFirstTime();

    void RateUS();
    void MoreApps();
    void PrivacyPolicy();
    void Youtube();

    /// Second-network interstitials: the first two only while the device is online.
    void ShowInter_1();
    void ShowInter_2();
    void ShowInter();
    void FirstMenuAd();
    void SecondMenuAd();
    void ThirdMenuAd();
    void FourthMenuAd();
    void FifthMenuAd();
    void SixthMenuAd();

    /// Grants the reward of the kind asked for last.
    void RewardedMethod();

    /// Records `screen`, fades it out, and hides whatever screen is recorded when `seconds` are over.
    void DisableScreen(Ref<ui::CanvasGroup> screen, float seconds);

protected:
    void Enabled() override;
    void Started() override;
    void FocusChanged(bool focused) override;

private:
    void ShowModeScreen();
    void ShowWeaponScreen();
    void ShowSpawnPoints();
    void ShowHeroScreen();
    void HideBlackScreen();
    void HideCurrentScreen();
    void FadeIn(const Ref<ui::CanvasGroup>& screen);
    /// The fade of the screen that a pending delayed hide will switch off.
    TweenHandle leaving;
    /// Hero 0's model is shown only while it is the hero in the menu.
    void ShowHero(bool shown);
    bool WeaponScreenShown() const;
    Routine HideLoadingAfter(float seconds);
    Routine LoadCity();
};

}  // namespace kestrun::game
