/// A coin counter: it shows the saved balance, changes it, and writes the first run's defaults.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class Coins_Manager : public Component {
public:
    static constexpr int firstCoins = 1000;
    static constexpr int rewardedCoins = 500;      ///< for watching an advert through
    static constexpr float panelHideDelay = 0.2f;  // s of real time after the reward, so the player sees it land

    Ref<ui::Text> coin;
    bool isGameplay = false;  ///< in the city, rather than the menu

    /// The watch-ad button: asks for a rewarded advert whose grant is `OnRewardedAdCompleted`.
    void watchad();
    /// The grant of a rewarded advert.
    void OnRewardedAdCompleted();
    void UpdateCoinsCounter_Increamental(int numb);
    /// Callers check the balance first: nothing stops it going below 0.
    void UpdateCoinsCounter_DeCreamental(int numb);
    /// The coin reward panel: the hub's in the city, the menu's (through the `MenuManager` above) in the menu.
    void EnableDisableCoinsRewardScreen(bool isEnable);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void ShowBalance();
    Routine HideRewardPanel();
};

}  // namespace kestrun::game
