/// The hero store: the two heroes one at a time, each owned or locked. The owned hero shown last is the one that
/// the city loads. Hero 0 is always owned.
#pragma once

#include "game/frontend/store_ownership.h"

namespace kestrun::game {

class PlayerSelection : public OwnershipStore {
public:
    static constexpr const char* ownedPrefix = "Kestrun_";            ///< + n: int, 1 once hero n is owned
    static constexpr const char* countPrefix = "watchtounockPlayer";  ///< + n: int, ads counted toward hero n

    /// The hero models, by hero number.
    std::vector<Ref<Object>> Players;

    /// The next-hero button: 0 and 1 take turns.
    void SelectPlayerIndex();
    void UpdateUnlcokingSpecs_FromEachPlayer(int price, int adCount);
    void Check_WatchToUnlock() { RefreshCounter(true); }
    /// The watch button: a rewarded ad whose grant is `WatchToUnlock`.
    void WatchVideo();
    /// One counted watch action toward the hero shown.
    void WatchToUnlock() { CountWatchedAd(); }
    /// Buys the hero shown; too few coins change nothing.
    void Buy_A_Weapon() { TryBuy(); }

protected:
    void Started() override;
    int Shown() const override;
    std::string OwnedKey(int hero) const override { return ownedPrefix + std::to_string(hero); }
    std::string CountKey(int hero) const override { return countPrefix + std::to_string(hero); }
    void Choose() override;
};

/// A hero's price and ads to unlock, handed to the store whenever it is shown.
class UnlockingSpecsPlayers : public Component {
public:
    Ref<PlayerSelection> playerSelection;
    int price = 0;
    int WatchVideoCount = 0;

protected:
    void Enabled() override;
};

/// A hero's stat bars, handed to the store whenever it is shown; each 0..1.
class PlayerSpecification : public Component {
public:
    Ref<PlayerSelection> pl;
    float Speed = 0, Power = 0, Stamina = 0;

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
