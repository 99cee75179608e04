/*
 * Holds the buying and unlocking logic that a concrete store completes with its item, its keys and
 * Choose. SetPrice takes an item's terms and refreshes the display. CountWatchedAd and TryBuy are
 * the two ways to reach Own, which saves the ownership, swaps the buttons and chooses the item.
 */
#include "game/frontend/store_ownership.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/coins_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"

namespace kestrun::game {

void OwnershipStore::UpdateSpecs(float first, float second, float third) {
    const float values[statCount] = {first, second, third};
    // Bars past the third are left alone, and a missing one is skipped without shifting the
    // others' values.
    for (size_t i = 0; i < myslider.size() && i < statCount; ++i) {
        if (!myslider[i]) continue;
        Object& bar = myslider[i]->Self();
        Vec3 scale = bar.LocalScale();
        scale.x = values[i];
        // Real time: the city's copy is open while the game is paused.
        tween::CancelAll(bar);
        tween::ScaleTo(bar, scale, tweentime).InRealTime().Play();
    }
}

bool OwnershipStore::IsOwned() const { return Prefs::Int(OwnedKey(Shown())) == 1; }

// Ads are never counted below none, nor up to the count without the item having been unlocked: a damaged save may
// hold any number.
int OwnershipStore::Counted() const {
    // With 3 ads needed, a saved 7 reads as 2. The inner max keeps the upper bound from falling
    // below 0, as std::clamp needs its bounds in order.
    return std::clamp(Prefs::Int(CountKey(Shown())), 0, std::max(WatchVideoCount - 1, 0));
}

void OwnershipStore::CheckOwnership() {
    const bool owned = IsOwned();
    Show(BuyComponents, !owned);
    Show(SelectBtn, owned);
    Show(OwnedMark, owned);
    // Merely showing an owned item therefore makes it the one in use.
    if (owned) Choose();
}

void OwnershipStore::SetPrice(int price, int adCount) {
    WeaponPrice = price;
    if (PriceCash) PriceCash->text = fmt::format("PRICE: ${}", price);
    // The counter's text is worked out from this number, so it is set before the refresh.
    WatchVideoCount = adCount;
    RefreshCounter(true);
    CheckOwnership();
}

void OwnershipStore::RefreshCounter(bool trailing) {
    if (trailing && IsOwned()) return;
    if (!watchToUnock_CounterText) return;
    watchToUnock_CounterText->text =
        fmt::format("WATCH {} ADs TO UNLOCK{}", WatchVideoCount - Counted(), trailing ? " " : "");
}

void OwnershipStore::CountWatchedAd() {
    const std::string counted = CountKey(Shown());
    const int watched = Counted() + 1;
    const bool unlocked = watched >= WatchVideoCount;
    // With 3 needed and 2 counted, this ad makes 3, so 0 is saved and the item becomes owned.
    Prefs::SetInt(counted, unlocked ? watched - WatchVideoCount : watched);
    if (unlocked) Own();
    RefreshCounter(false);
}

bool OwnershipStore::TryBuy() {
    // Coins equal to the price are enough.
    if (IsOwned() || Prefs::Int(saved::coins) < WeaponPrice) return false;
    if (CoinsManagerObj) {
        CoinsManagerObj->UpdateCoinsCounter_DeCreamental(WeaponPrice);
    } else {
        Prefs::AddInt(saved::coins, -WeaponPrice);
    }
    Own();
    return true;
}

void OwnershipStore::Own() {
    Prefs::SetInt(OwnedKey(Shown()), 1);
    Show(BuyComponents, false);
    Show(SelectBtn, true);
    Show(OwnedMark, true);
    Choose();
}

}  // namespace kestrun::game
