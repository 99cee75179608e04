#include "game/missions/pausing_popups.h"

#include "engine/audio/audio_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/ads/rewarded_screen.h"
#include "game/core/audio_manager.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"
#include "game/missions/mission_manager.h"
#include "game/police/wanted_level.h"
#include "kits/drone/drone_camera.h"
#include "kits/loading/loading_screen.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/health.h"
#include "kits/walker/locomotion_handler.h"
#include "kits/walker/ragdoll.h"

namespace kestrun::game {
namespace {

using Kind = GameplayRewardedHandler::RewardType;

void AskForAd(Kind kind, Ads_Manager::RewardUserDelegate grant) {
    GameplayRewardedHandler::rewardType = kind;
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo(std::move(grant));
}

/// Heard as the popup fades in, before its pause quietens the game.
void PlayFailed() {
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) audio->PlayMissionFailedAudio();
}

}  // namespace

void PausingPopup::Enabled() {
    // Opened again before the hiding that its last leaving set off, it stays open.
    CancelCalls(&PausingPopup::DeActivateMe);
    if (cGroup) tween::Fade(*cGroup, 1, fadeTime).Play();
    CallAfter(pauseDelay, &PausingPopup::PauseGame);
}

void PausingPopup::Disabled() {
    // Gone before its pause, however it went, it stops nothing: the game would stand still with no button to go on.
    CancelCalls(&PausingPopup::PauseGame);
}

void PausingPopup::PauseGame() {
    Time::SetScale(0);
    AudioListener::SetVolume(0);
}

void PausingPopup::DeActivateMe() { Self().Hide(); }

void PausingPopup::GoHome() {
    GameplayController::isPlayerdied = false;
    Time::SetScale(1);
    AudioListener::SetVolume(Prefs::Float(saved::volume, 1));
    BaseGameManager::Instance().ResetMe();
    loading::LoadingScreen::LoadScene(menuScene);
}

void PausingPopup::Unpause() {
    // Left before the pause came, the popup would otherwise stop the game after it had gone.
    CancelCalls(&PausingPopup::PauseGame);
    Time::SetScale(1);
    AudioListener::SetVolume(Prefs::Float(saved::volume, 1));
}

void PausingPopup::Leave(float fadeSeconds) {
    Unpause();
    if (cGroup) tween::Fade(*cGroup, 0, fadeSeconds).Play();
    CallAfter(hideDelay, &PausingPopup::DeActivateMe);
}

void PausingPopup::GiveUp(float fadeSeconds, const Event<>& end) {
    Leave(fadeSeconds);
    BaseGameManager::Instance().ResetMe();
    end.Raise();
}

void DeadPopup::Enabled() {
    PausingPopup::Enabled();
    PlayFailed();
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->isPlayerFlying || !hub->droneCamera) return;
    Object& drone = hub->droneCamera->Self();
    if (DummyCamera) {
        DummyCamera->SetPose(drone.WorldPose());
        DummyCamera->Show();
    }
    drone.Hide();
}

void DeadPopup::RefillHealth() {
    GameplayController::isPlayerdied = false;
    AskForAd(Kind::Dead, {*this, &DeadPopup::OnRewardedAdCompleted});
}

void DeadPopup::OnRewardedAdCompleted() {
    HideRewardedScreenAfterReward(RewardedScreenPlayerDead);
    ResumeGame();
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->player) return;
    if (hub->isPlayerFlying) {
        // The vehicle that carries the hero goes back under physics, seen through the drone camera again.
        if (const Ref<Object> carrier = hub->player->Parent()) {
            carrier->Show();
            if (const Ref<Rigidbody> body = carrier->Get<Rigidbody>()) body->SetKinematic(false);
            carrier->SetParent({});
        }
        if (hub->droneCamera) hub->droneCamera->Self().Show();
        Show(DummyCamera, false);
    }
    StandUp(*hub->player);
    // Revived where he fell, he would be shot down again by the police who killed him.
    if (const Ref<PoliceWantedLevelController>& police = PoliceWantedLevelController::instance) {
        police->ClearPoliceObjects();
    }
}

void DeadPopup::StandUp(Object& hero) {
    // The death took the player's controls and laid the hero in the ragdoll; a reset of health alone leaves both.
    if (const Ref<walker::Health> health = hero.Get<walker::Health>()) health->ResetMe();
    if (const Ref<walker::CharacterLocomotion> locomotion = hero.Get<walker::CharacterLocomotion>()) {
        if (const Ref<walker::Ragdoll> ragdoll = locomotion->GetAbility<walker::Ragdoll>();
            ragdoll && ragdoll->IsActive()) {
            locomotion->TryStopAbility(*ragdoll, true);
        }
    }
    if (const Ref<walker::LocomotionHandler> input = hero.Get<walker::LocomotionHandler>()) input->SetEnabled(true);
}

void DeadPopup::ResumeGame() {
    Unpause();
    // The ad has just closed on the hero getting up: the popup goes with it, rather than stand alone over the game
    // until it is hidden, and no fade of its own that is still under way brings it back.
    if (cGroup) {
        tween::CancelAll(cGroup->Self());
        cGroup->SetAlpha(0);
    }
    Run(HideAfter(reviveHide));
}

Routine DeadPopup::HideAfter(float realSeconds) {
    co_await RealSeconds{realSeconds};
    DeActivateMe();
}

void DeadPopup::EnableRewardedWeaponScreen(bool on) { Show(RewardedScreenPlayerDead, on); }

void DeadPopup::CloseDialog() {
    Unpause();
    BaseGameManager::Instance().ResetMe();
    Run(HideAfter(reviveHide));
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (MissionManager::instance) MissionManager::instance->DefaultAbility();
    Show(DummyCamera, false);
    OnMissionFailed.Raise();
    GameplayController::isPlayerdied = false;
    if (hub && hub->player && hub->playerLocomotion && hub->playerSpawnPoint) {
        hub->Respawn();
        StandUp(*hub->player);
    }
}

void DeadPopup::Restart() {
    Unpause();
    loading::LoadingScreen::LoadScene(cityScene);
    GameplayController::isPlayerdied = false;
}

void OutOfTimePopup::Enabled() {
    PausingPopup::Enabled();
    PlayFailed();
}

void OutOfTimePopup::GetMoreTime() { AskForAd(Kind::OutOfTime, {*this, &OutOfTimePopup::OnRewardedAdCompleted}); }

void OutOfTimePopup::OnRewardedAdCompleted() {
    HideRewardedScreenAfterReward(RewardedScreenOutOfTime);
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->SetTime(extraMinutes, extraSeconds);
    ResumeGame();
}

void OutOfTimePopup::ResumeGame() { Leave(fadeTime); }

void OutOfTimePopup::CloseDialog() { GiveUp(fadeTime, OnMissionFailed); }

void OutOfTimePopup::EnableRewardedWeaponScreen(bool on) { Show(RewardedScreenOutOfTime, on); }

void OutOfTimePopup::Restart() {
    CloseDialog();
    loading::LoadingScreen::LoadScene(cityScene);
}

namespace {

/// Online with medium rectangles on, one shows in the advertisement's frame before the buttons; else the frame would
/// stand empty, and keep the player from the buttons for nothing.
bool AdvertisementFirst() {
    return Device::IsOnline() && Ads_Manager::instance && Ads_Manager::instance->MediumBannersOn();
}

}  // namespace

void PausePopup::Enabled() {
    PausingPopup::Enabled();
    Show(AdvertisementScreen, false);
    Show(PauseScreen, !AdvertisementFirst());
}

void PausePopup::PauseGame() {
    PausingPopup::PauseGame();
    // Reachability may have dropped since the popup opened: then the buttons come at once.
    if (!AdvertisementFirst()) {
        Show(PauseScreen, true);
        return;
    }
    Show(AdvertisementScreen, true);
    Run(ShowPauseScreenLater());
}

Routine PausePopup::ShowPauseScreenLater() {
    co_await RealSeconds{advertisementTime};
    Show(AdvertisementScreen, false);
    Show(PauseScreen, true);
}

void PausePopup::ResumeGam() { Leave(quickFade); }

void PausePopup::CloseDialog() { GiveUp(quickFade, OnMissionRestart); }

void PausePopup::Restart() {
    CloseDialog();
    loading::LoadingScreen::LoadScene(Scenes::ActiveName());
}

}  // namespace kestrun::game
