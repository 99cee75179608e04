/*
 * Takes the passed mission's reward from the game manager when the popup opens and pays it into
 * the saved coins when the popup goes. In between, a rewarded video can double the sum held here.
 * Moving on asks the mission manager for the next story mission and then closes. Closing only
 * starts the fade and a delayed hide, and it is that hide which triggers the payment.
 */
#include "game/missions/mission_passed_popup.h"

#include "engine/audio/audio_listener.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/ads/rewarded_screen.h"
#include "game/core/audio_manager.h"
#include "game/core/base_game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"
#include "game/missions/mission_manager.h"

namespace kestrun::game {
void MissionPassedPopup::Enabled() {
    nextTaken = false;
    reward = BaseGameManager::Instance().reward;
    ShowReward();
    if (missionPassedText) tween::Fade(*missionPassedText, 1, fadeTime).Play();
    if (ZAudioManager::Instance) ZAudioManager::Instance->PlayMissionCompleteAudio();
    if (rewardText) tween::ScaleTo(rewardText->Self(), Vec3{grownScale}, growTime).Play();
    MissionPassedEvent.Raise();
}

void MissionPassedPopup::ShowReward() {
    if (rewardText) rewardText->text = "$" + std::to_string(reward);
}

void MissionPassedPopup::WatchVideo() {
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::DoubleReward;
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &MissionPassedPopup::OnReward});
}

// Doubles only the popup's own copy, so a reward of 500 shows as $1000 and reaches the saved coins
// once, in `Disabled`.
void MissionPassedPopup::OnReward() {
    HideRewardedScreenAfterReward(RewardedScreenComplete);
    reward *= 2;
    ShowReward();
    Time::SetScale(1);
    Show(rewardGiven, true);
    Show(DoubleRewardButton, false);
}

void MissionPassedPopup::NextMission() {
    if (nextTaken) return;
    nextTaken = true;
    Show(rewardGiven, false);
    if (MissionManager::completeType == MissionManager::CompleteType::MainStreamMission && _missionManager) {
        _missionManager->NextMission();
    }
    CloseDialog();
}

// The time scale goes back to 1 because the delayed hide counts game time and would not come while
// the game is paused. Its 1.1 s outlast the 1 s fade, so the words are gone before the object is
// hidden.
void MissionPassedPopup::CloseDialog() {
    Time::SetScale(1);
    AudioListener::SetVolume(Prefs::Float(saved::volume, 1));
    if (missionPassedText) tween::Fade(*missionPassedText, 0, fadeTime).Play();
    CallAfter(hideDelay, &MissionPassedPopup::DeActivateMe);
    MissionPassedEvent.Raise();
}

void MissionPassedPopup::DeActivateMe() {
    Show(DoubleRewardButton, true);
    Self().Hide();
}

void MissionPassedPopup::EnableRewardedWeaponScreen(bool on) { Show(RewardedScreenComplete, on); }

void MissionPassedPopup::Disabled() {
    if (missionPassedText) missionPassedText->SetAlpha(0);
    if (rewardText) rewardText->Self().SetLocalScale(Vec3{1});
    Prefs::AddInt(saved::coins, reward);
    reward = 0;
}

}  // namespace kestrun::game
