/// The popup of a passed mission, which shows the reward, doubles it for an ad and pays it as it goes.
#pragma once

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class CanvasGroup;
class Text;
}  // namespace kestrun::ui

namespace kestrun::game {

class MissionManager;

class MissionPassedPopup final : public Component {
public:
    static constexpr float fadeTime = 1;       // s
    static constexpr float growTime = 2;       // s of the reward's swell
    static constexpr float grownScale = 1.2f;  ///< of the reward's words at the end of the swell
    static constexpr float hideDelay = 1.1f;   // s of game time from closing to hiding

    /// Raised as it opens and again as it closes.
    static inline Static<Event<>> MissionPassedEvent;

    Ref<ui::CanvasGroup> missionPassedText;
    Ref<ui::Text> rewardText;
    int reward = 0;  // coins
    Ref<MissionManager> _missionManager;
    /// Shown once the reward was doubled.
    Ref<Object> rewardGiven;
    Ref<Object> DoubleRewardButton;
    /// Offers the ad that doubles the reward.
    Ref<Object> RewardedScreenComplete;

    void WatchVideo();
    void OnReward();
    /// Acts once for each opening: a second tap would skip a mission.
    void NextMission();
    void CloseDialog();
    void DeActivateMe();
    void EnableRewardedWeaponScreen(bool on);

protected:
    void Enabled() override;
    /// Pays the reward, whatever hid the popup.
    void Disabled() override;

private:
    void ShowReward();

    bool nextTaken = false;
};

}  // namespace kestrun::game
