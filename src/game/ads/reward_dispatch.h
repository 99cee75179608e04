/// The kinds of reward that a watch-ad button asks for, and the city scene's dispatcher that maps the last kind
/// asked for to its grant, for authored bindings and for the wheel's second prize.
#pragma once

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class AmmoController;
class Coins_Manager;
class DeadPopup;
class GrenadeEquipAndFire;
class MissionPassedPopup;
class MyCheatsSystem;
class OutOfTimePopup;
class StaminaDialog;
class SuperPowersRewardedHandler;
class WeaponSelection;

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
    /// The first in the city, which the wheel's scene on top of it hands its ad to.
    static inline Static<Ref<GameplayRewardedHandler>> Instance;

    // The owners of the grants.
    Ref<StaminaDialog> staminaDialog;
    Ref<SuperPowersRewardedHandler> superPowersRewardedHandler;
    Ref<GrenadeEquipAndFire> grenadeEquipAndFire;
    Ref<Coins_Manager> coinsManager;
    Ref<WeaponSelection> weaponSelection;
    Ref<AmmoController> ammoController;
    Ref<DeadPopup> deadPopup;
    Ref<OutOfTimePopup> outOfTimePopup;
    Ref<MissionPassedPopup> missionPassedPopup;
    Ref<MyCheatsSystem> cheatsSystem;
    Ref<Object> BannerBg;  ///< behind the banner; hidden when there is no network

    /// Grants the reward of the last kind asked for.
    void RewardedMethod();

protected:
    void Created() override;
    void Enabled() override;
};

}  // namespace kestrun::game
