/// What the hero and weapon stores share: each item is owned or locked, and a locked one is bought for coins or
/// unlocked by a number of watched ads that is counted across visits. Ownership is saved as int 1 under the item's
/// key and never taken back; reaching the count consumes exactly that many counted ads. Three bars show the stats of
/// the item shown.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kestrun::ui {
class Image;
class Text;
}  // namespace kestrun::ui

namespace kestrun::game {

class Coins_Manager;

class OwnershipStore : public Component {
public:
    static constexpr int statCount = 3;

    std::vector<Ref<ui::Image>> myslider;  ///< the stat bars, scaled along x from 0 to 1
    float tweentime = 0.7f;                // s of real time that a bar takes to its value
    /// Price, buy and watch buttons and the counter, shown for a locked item; `SelectBtn` and `OwnedMark`, which
    /// says so, for an owned one.
    Ref<Object> BuyComponents, SelectBtn, OwnedMark;
    Ref<ui::Text> PriceCash, watchToUnock_CounterText;
    int WeaponPrice = 0;      ///< coins for the item shown
    int WatchVideoCount = 0;  ///< ads that unlock it
    Ref<Coins_Manager> CoinsManagerObj;

    /// The bars' scales, each 0..1, in their order.
    void UpdateSpecs(float first, float second, float third);

protected:
    /// The item shown, and the keys of its ownership and of its counted ads.
    virtual int Shown() const = 0;
    virtual std::string OwnedKey(int item) const = 0;
    virtual std::string CountKey(int item) const = 0;
    /// Makes the owned item shown the one that the city uses.
    virtual void Choose() = 0;

    bool IsOwned() const;
    /// Shows the buttons that fit the item shown, and chooses it when it is owned.
    void CheckOwnership();
    /// The item's price and ad count, as its button carries them.
    void SetPrice(int price, int adCount);
    /// The counter of a locked item; with `trailing`, as it first reads, with a blank after it.
    void RefreshCounter(bool trailing);
    /// One more watched ad toward the item shown; at the count it is owned and chosen.
    void CountWatchedAd();
    /// False, changing nothing, when the item is owned or the coins are too few.
    bool TryBuy();

private:
    void Own();
    int Counted() const;
};

}  // namespace kestrun::game
