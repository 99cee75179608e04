/// The kinds of reward that a watch-ad button asks for, and the city scene's dispatcher that maps the last kind
/// asked for to its grant, for authored bindings.
#pragma once

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class Coins_Manager;
class DeadPopup;
class MissionPassedPopup;
class MyCheatsSystem;
class OutOfTimePopup;

class GameplayRewardedHandler : public Component {
public:
    enum class RewardType {
        Stamina = 0,
        Superpowers = 1,
        Grenade = 2,
        Coins = 3,
        Dead = 4,
        weapon = 5,
        OutOfTime = 6,
        DoubleReward = 7,
        Missions = 8,
        SpinReward = 9,
        Ammo = 10,
        Cheats = 11,
    };

    /// Written by every watch-ad press in the city, before the ad manager looks at anything.
    static inline Static<RewardType> rewardType;

    Ref<DeadPopup> deadPopup;
    Ref<Coins_Manager> coinsManager;
    Ref<OutOfTimePopup> outOfTimePopup;
    Ref<MissionPassedPopup> missionPassedPopup;
    Ref<MyCheatsSystem> cheatsSystem;
    Ref<Object> BannerBg;  ///< behind the banner; hidden when there is no network

    /// Grants the reward of the last kind asked for.
    void RewardedMethod();

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
