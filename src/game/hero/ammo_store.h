/// The ammunition store, which opens when the hero pulls the trigger on an empty gun: twenty rounds of every kind for
/// coins or for watching a rewarded ad. It sits on the store's screen.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class Coins_Manager;

class AmmoController : public Component {
public:
    static constexpr int price = 250;          ///< coins
    static constexpr int rounds = 20;          ///< of every kind, for coins or an ad
    static constexpr float closeDelay = 0.2f;  // s of game time after a reward, so the player sees it land

    Ref<Object> AmmoRewardScreen;
    Ref<Coins_Manager> CoinsManager;

    void WatchVideoToBuyAmmo();
    /// The grant of the rewarded ad.
    void RewardGranted();
    void BuyAmmoForCoins();
    /// Closing without buying lets the next empty trigger open the store again.
    void CloseScreen();
    void EnableRewardScreen(bool on);
};

}  // namespace kestrun::game
