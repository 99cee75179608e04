/*
 * Switches the menu's screens by turning their objects on and off, often with a timed step
 * between. A button's operation may raise the loading cover and queue a follow-up, which lifts the
 * cover and shows the next screen. `CurrentScreen` and `leaving` are shared: DisableScreen records
 * the one screen on its way out, and ShowHeroScreen takes it back if the player returns in time.
 * The hero on the stage follows the static `PlayerNumber`.
 */
#include "game/frontend/menu_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/core/base_game_manager.h"
#include "game/core/coins_manager.h"
#include "game/core/showing.h"
#include "game/frontend/sprint_store.h"
#include "game/frontend/weapon_selection.h"
#include "kits/loading/loading_screen.h"

namespace kestrun::game {
namespace {

void Show(const Ref<ui::CanvasGroup>& screen, bool shown) {
    if (screen) screen->Self().SetActive(shown);
}

void Play(const Ref<AudioSource>& source, const AudioClip& clip) {
    if (source) source->PlayOneShot(clip);
}

/// Asks the ad manager, which lasts from the splash on, when there is one.
void WithAds(void (Ads_Manager::*ask)()) {
    if (Ads_Manager::instance) (*Ads_Manager::instance.*ask)();
}

}  // namespace

void MenuManager::Enabled() {
    WithAds(&Ads_Manager::ShowSmallBanner);
    // The index and the game manager's name are reset together, so that the hero on the stage and
    // the one named agree.
    PlayerNumber = 0;
    BaseGameManager::Instance().playerName = firstHero;
}

void MenuManager::Started() {
    // Only a stored 1 counts as done; any other value opens the avatar selection.
    const bool onboarded = Prefs::Int(firstRunKey) == 1;
    Show(MainMenuScreen, onboarded);
    Show(avatarSelection, !onboarded);
    if (!onboarded) return;
    Show(playerDataSelection, false);
    Show(flagSelection, false);
    if (!PlayerName || !Prefs::Has(playerNameKey)) return;
    // The name stands as the player typed it, marks and all.
    PlayerName->style.marks = false;
    PlayerName->text = Prefs::String(playerNameKey);
}

void MenuManager::FocusChanged(bool focused) {
    // Full speed returns with the focus, whatever the scale was before. The waits that count game
    // time, such as `longLoading`, would not end at a scale of 0.
    if (focused) Time::SetScale(1);
}

void MenuManager::GamePlayedFirstTime() {
    Prefs::SetInt(firstRunKey, 1);
    Prefs::Flush();
}

void MenuManager::StartMainMenu() {
    Show(fakeLoadingScreen, true);
    // The main screen stays active under the cover until ShowModeScreen swaps it for the mode
    // screen.
    CallAfter(longLoading, &MenuManager::ShowModeScreen);
}

void MenuManager::ShowModeScreen() {
    Show(fakeLoadingScreen, false);
    NextButtonAudio();
    EnableBlackScreen();
    Show(modeSelectionScreen, true);
    Show(MainMenuScreen, false);
}

void MenuManager::ActiveModeSelection() {
    NextButtonAudio();
    Show(modeSelection, true);
}

void MenuManager::GoBack() {
    Show(modeSelection, false);
    BackButtonAudio();
    // The hero is back at once, while its screen follows `settleSeconds` later.
    playeron();
    CallAfter(settleSeconds, &MenuManager::ShowHeroScreen);
}

void MenuManager::ShowHeroScreen() {
    // Back before the page had gone: it stays.
    if (CurrentScreen && CurrentScreen == characterSelectionGroup) {
        // Both have to stop: the pending hide would switch the screen off after it is shown again,
        // and the old fade would pull its alpha to 0 against the new one. Going back 0.4 s after
        // the weapon screen opened cancels a hide due at 1 s; once that hide has run, there is
        // nothing left to cancel.
        CancelCalls(&MenuManager::HideCurrentScreen);
        leaving.Cancel();
    }
    Show(characterSelectionGroup, true);
    FadeIn(characterSelectionGroup);
}

void MenuManager::startCharacterSelection() {
    Show(fakeLoadingScreen, false);
    NextButtonAudio();
    EnableBlackScreen();
    Show(characterSelectionGroup, true);
    Show(modeSelectionScreen, false);
}

void MenuManager::WeaponSelection() {
    Show(fakeLoadingScreen, true);
    CallAfter(longLoading, &MenuManager::ShowWeaponScreen);
}

void MenuManager::ShowWeaponScreen() {
    Show(fakeLoadingScreen, false);
    Show(WeaponSelectionScreen, true);
    FadeIn(WeaponSelectionScreen);
    playeroff();
    // The hero screen leaves over 1 s, the same time that the weapon screen takes to fade in.
    DisableScreen(characterSelectionGroup, settleSeconds);
}

void MenuManager::BackFromWeaponSelection() {
    ShowHeroScreen();
    playeron();
    Show(WeaponSelectionScreen, false);
}

void MenuManager::playerSelectfun() {
    Show(WeaponSelectionScreen, false);
    Show(fakeLoadingScreen, true);
    playeroff();
    // Already active under the cover, so lifting the cover is all that is left to do after
    // `shortLoading`.
    Show(timeSelectionScreen, true);
    NextButtonAudio();
    Run(HideLoadingAfter(shortLoading));
}

void MenuManager::StartDaySelection() {
    Show(timeSelectionScreen, false);
    Show(fakeLoadingScreen, true);
    NextButtonAudio();
    // Here the next screen is switched on only when the wait is over, by ShowSpawnPoints.
    CallAfter(shortLoading, &MenuManager::ShowSpawnPoints);
}

void MenuManager::ShowSpawnPoints() {
    Show(fakeLoadingScreen, false);
    playeroff();
    Show(WeaponSelectionScreen, false);
    Show(SpawnPointPanel, true);
    NextButtonAudio();
}

void MenuManager::BackFromCpawnpoint() {
    Show(SpawnPointPanel, false);
    Show(timeSelectionScreen, true);
    BackButtonAudio();
}

void MenuManager::LoadGampleyScene() { Run(LoadCity()); }

Routine MenuManager::LoadCity() {
    // Real time, so the wait runs on whatever the game's time scale is.
    co_await RealSeconds{cityDelay};
    Show(fakeLoadingScreen, true);
    NextButtonAudio();
    loading::LoadingScreen::LoadScene(gameplayScene);
}

void MenuManager::StartGame() {
    NextButtonAudio();
    // Until the key exists, the button leads to the tutorial scene.
    loading::LoadingScreen::LoadScene(Prefs::Has(tutorialKey) ? gameplayScene : tutorialScene);
}

void MenuManager::EnableLoadingScreenWithDelayOff() {
    Show(fakeLoadingScreen, true);
    Run(HideLoadingAfter(shortLoading));
}

Routine MenuManager::HideLoadingAfter(float seconds) {
    co_await RealSeconds{seconds};
    Show(fakeLoadingScreen, false);
}

void MenuManager::EnableBlackScreen() {
    Show(BlackScreen, true);
    CallAfter(flashSeconds, &MenuManager::HideBlackScreen);
}

void MenuManager::HideBlackScreen() { Show(BlackScreen, false); }

void MenuManager::OpenSettingScreen() {
    Show(SettingScreen, true);
    playeroff();
    NextButtonAudio();
}

void MenuManager::CloseSettingScreen() {
    Show(SettingScreen, false);
    BackButtonAudio();
    if (!WeaponScreenShown()) playeron();
}

void MenuManager::OpenExitScreen() {
    Show(ExitScreen, true);
    BackButtonAudio();
    playeroff();
}

void MenuManager::EnableDisableCoinsRewardScreen(bool isEnable) {
    Show(CoinsRewardScreen, isEnable);
    if (isEnable) {
        playeroff();
    } else if (!WeaponScreenShown()) {
        playeron();
    }
}

// Tells whether closing a pop-up may bring the hero back. Settings and the coin reward both hide
// the hero, but over the weapon screen it was hidden before they opened and has to stay so.
bool MenuManager::WeaponScreenShown() const {
    return WeaponSelectionScreen && WeaponSelectionScreen->Self().IsActive();
}

void MenuManager::playeron() { ShowHero(true); }
void MenuManager::playeroff() { ShowHero(false); }

// At most one model is shown: with `PlayerNumber` 1 the first goes off and the second on, and with
// `shown` false both go off. The number is read at the call, so a change of it shows only at the
// next one.
void MenuManager::ShowHero(bool shown) {
    Show(Kestrun_01, shown && PlayerNumber == 0);
    Show(Kestrun_02, shown && PlayerNumber == 1);
}

void MenuManager::NextButtonAudio() { Play(audioSource, nextButton); }
void MenuManager::BackButtonAudio() { Play(audioSource, backButton); }

void MenuManager::RateUS() { BaseGameManager::Instance().RateUS(); }
void MenuManager::MoreApps() { BaseGameManager::Instance().MoreApps(); }
void MenuManager::PrivacyPolicy() { BaseGameManager::Instance().PrivacyPolicy(); }
void MenuManager::Youtube() { BaseGameManager::Instance().Youtube(); }

void MenuManager::ShowInter_1() {
    if (Device::IsOnline()) ShowInter();
}
void MenuManager::ShowInter_2() { ShowInter_1(); }
void MenuManager::ShowInter() { WithAds(&Ads_Manager::ShowMaxInterstitial); }

void MenuManager::FirstMenuAd() { WithAds(&Ads_Manager::FirstMenuAd); }
void MenuManager::SecondMenuAd() { WithAds(&Ads_Manager::SecondMenuAd); }
void MenuManager::ThirdMenuAd() { WithAds(&Ads_Manager::ThirdMenuAd); }
void MenuManager::FourthMenuAd() { WithAds(&Ads_Manager::FourthMenuAd); }
void MenuManager::FifthMenuAd() { WithAds(&Ads_Manager::FifthMenuAd); }
void MenuManager::SixthMenuAd() { WithAds(&Ads_Manager::SixthMenuAd); }

void MenuManager::RewardedMethod() {
    // The call carries no argument, so `rewardType` must hold the right kind before it comes.
    switch (rewardType) {
        case RewardType::Coins:
            if (coinsManager) coinsManager->OnRewardedAdCompleted();
            break;
        case RewardType::weapon:
            if (weaponSelection) weaponSelection->WatchToUnlock();
            break;
        case RewardType::SprintEffect:
            // Owns the effect, where the watch button's own grant only tries it.
            if (superPowersStore) superPowersStore->Buy_SprintEffect();
            break;
    }
}

void MenuManager::DisableScreen(Ref<ui::CanvasGroup> screen, float seconds) {
    // It fades out while the next screen fades in over it, so that their titles never stand over each other. The
    // screen recorded before is no longer hidden: it stays whole.
    leaving.Cancel();
    // A cancelled fade leaves the alpha where it had got to, say 0.4, and the screen would stay
    // half transparent.
    if (CurrentScreen) CurrentScreen->SetAlpha(1);
    if (screen) leaving = tween::Fade(*screen, 0, seconds).Play();
    // `screen` is moved from here, so the fade has to be started first. A null one clears the
    // record, and the hide queued below then finds nothing to do.
    CurrentScreen = std::move(screen);
    CallAfter(seconds, &MenuManager::HideCurrentScreen);
}

void MenuManager::HideCurrentScreen() {
    // The fade lasts as long as the wait and may still be running; stopped first, it cannot write
    // over the alpha of 1 set below.
    leaving.Cancel();
    Show(CurrentScreen, false);
    // Whole again for the next time it is shown.
    if (CurrentScreen) CurrentScreen->SetAlpha(1);
}

void MenuManager::FadeIn(const Ref<ui::CanvasGroup>& screen) {
    if (screen) tween::Fade(*screen, 1, fadeSeconds).Play();
}

}  // namespace kestrun::game
