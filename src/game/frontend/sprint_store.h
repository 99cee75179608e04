/// The powers page of the main menu: it plays each super power on the menu's hero under a second view, and sells the
/// three super-speed effects, each shown on a running hero. An owned effect can be chosen for the city; a locked
/// one can be tried there for an ad, or owned for one through the menu's reward dispatch. Effect 0 is always owned.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun::game {

class MenuCameraLerping;
class MenuManager;

class SuperPowersStore : public Component {
public:
    static constexpr const char* sprintKey = "sprintNo";  ///< int: the effect the city uses; + k: 1 once k is owned
    static constexpr int effectCount = 3;
    static constexpr int previewLayer = 13;  ///< of the hero's animator, which holds the laser pose
    static constexpr const char* laserParameter = "laser";
    static constexpr float laserDelay = 1;               // s of game time from the press to the beam
    static constexpr float previewTime = 5;              // s of game time that a power's preview lasts
    static constexpr float rewardPopupHideDelay = 0.2f;  // s of game time after the effect is owned

    /// The menu's hero models, and the previews of the laser (0) and powers 1 to 3, by hero number.
    std::vector<Ref<Object>> Player, power0, power1, power2, power3;
    std::vector<Ref<Object>> PowerBtns;
    Ref<Object> RunBtns;
    /// The menu's view, its two poses, and the camera of the effects' preview.
    Ref<Object> CamView, Cam;
    Ref<Object> cam1Pos, cam2Pos;
    Ref<MenuCameraLerping> menuCameraLerping;
    std::vector<Ref<Object>> sprintParticles_0, sprintParticles_1, sprintParticles_2;
    std::vector<Ref<Object>> sprintParticles;  ///< the set in use
    Ref<Object> SprintPlayer;                  ///< the running hero
    std::vector<Ref<Object>> HighLighter;      ///< one frame for each effect
    std::vector<Ref<Object>> WornMarks;        ///< one for each effect, shown on the one the city uses
    int SprintEffectNo = 0;
    Ref<Object> select, BuyObjects, SelectRunBtn, BuyRunObjects, BackRunBtn, RewardPopup;
    /// The menu's, for its black flash.
    Ref<MenuManager> menu;

    /// A power button: 0 the laser, 1 to 3 the powers.
    void PlaySuperPowerSelection(int num);
    void PlayLaser();
    void ResetPlayer();
    /// An effect button.
    void StartSprintEffect(int effect);
    void CheckingAndSelectionSprint(int effect);
    void EnableDisableSrint() { StartSprintEffect(SprintEffectNo); }
    /// The watch button: a rewarded ad whose grant is `selectSprintEffect`.
    void WatchAd();
    /// Makes the effect shown the city's, without owning it.
    void selectSprintEffect();
    /// Owns the effect shown.
    void Buy_SprintEffect();
    void BackFromSprintEffect();
    void EnableDisableButtons(bool on);
    void EnableRewardPopup(bool on);
    void DisableRewardPopup() { EnableRewardPopup(false); }

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    /// Hero `hero`'s entry of a by-hero list, if it has one.
    static Ref<Object> OfHero(const std::vector<Ref<Object>>& list, int hero);
    Ref<Object> Hero() const;
    void Drift(bool on);
    void Flash();
    void Laser(bool on);
    void PlaceView(const Ref<Object>& pose);
    void HideRewardPopup() { EnableRewardPopup(false); }
    /// Marks the effect that the city uses, which is the first when the saved one is none of them.
    void ShowWorn();
};

}  // namespace kestrun::game
