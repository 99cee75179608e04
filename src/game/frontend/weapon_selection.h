/// The weapon store: the gun that the hero carries into the city, each gun owned or locked. Guns 0 and 1 are always
/// owned. The same store serves the main menu and, paused, the city.
#pragma once

#include "game/frontend/store_ownership.h"

namespace kestrun {
class TweenPreset;
}

namespace kestrun::game {

class MenuManager;
class UnlockingSpecs;
class WeaponSpecification;

class WeaponSelection : public OwnershipStore {
public:
    static constexpr const char* ownedPrefix = "guns";          ///< + i: int, 1 once gun i is owned
    static constexpr const char* countPrefix = "watchtounock";  ///< + i: int, ads counted toward gun i
    static constexpr int firstGun = 1;                          ///< shown and chosen when the store first opens
    static constexpr float tweenSettle = 1;                     // s of real time before a gun's tween is completed
    static constexpr float lowCashTime = 2;                     // s of real time that the low-cash popup stays

    /// The gun models, each with a `TweenPreset`, and their highlight frames, by gun number.
    std::vector<Ref<Object>> Guns, GunsHighlighter;
    int GunNumer = firstGun;  ///< the gun shown
    Ref<Object> LowCashPopup, RewardedScreenWeapon;
    bool isGameplayScene = false;  ///< the city's copy
    /// Each gun's figures, by gun number, that the city's copy shows for the gun the hero carries when it opens.
    std::vector<Ref<UnlockingSpecs>> gunSpecs;
    std::vector<Ref<WeaponSpecification>> gunStats;
    /// The menu's, for its button sounds.
    Ref<MenuManager> menu;

    /// A gun button.
    void SelectGunIndex(int index);
    void UpdateUnlcokingSpecs_FromEachWeapon(int price, int adCount) { SetPrice(price, adCount); }
    void Check_WatchToUnlock() { RefreshCounter(true); }
    /// The watch button: a rewarded ad whose grant is `WatchToUnlock`.
    void WatchVideo();
    /// One watched ad toward the gun shown.
    void WatchToUnlock();
    /// Buys the gun shown; when it is owned already or the coins are too few, the low-cash popup says so.
    void Buy_A_Weapon();
    void EnableRewardedWeaponScreen(bool on);
    /// The city's copy closed without its gun being taken: an owned gun looked at stays unchosen, so that the hero
    /// comes back to the city with the gun he holds.
    void KeepCarriedGun();

protected:
    void Created() override;
    void Enabled() override;
    void Started() override;
    int Shown() const override { return GunNumer; }
    std::string OwnedKey(int gun) const override { return ownedPrefix + std::to_string(gun); }
    std::string CountKey(int gun) const override { return countPrefix + std::to_string(gun); }
    void Choose() override;

private:
    /// Only the highlight of the gun shown, and its tween played afresh.
    void ShowGun();
    /// The city's copy opens on the gun that the hero carries, with its figures, and so chooses nothing else.
    void ShowCarriedGun();
    void MenuSound(bool next);
    Routine ShowLowCash();
    Routine SettleTween(Ref<TweenPreset> preset);

    RoutineHandle lowCash;
    int carriedGun = firstGun;  ///< the city's copy: the gun the hero held when it opened
};

/// A gun's price and ads to unlock; its gun button hands them to the store.
class UnlockingSpecs : public Component {
public:
    Ref<WeaponSelection> weaponSelection;
    int price = 0;
    int WatchVideoCount = 0;

    void UpdateUnlcokingSpecs();
};

/// A gun's stat bars, each 0..1; its gun button hands them to the store.
class WeaponSpecification : public Component {
public:
    Ref<WeaponSelection> weaponSelection;
    float Damage = 0, FireRate = 0, Range = 0;

    void UpdateSliders();
};

}  // namespace kestrun::game
