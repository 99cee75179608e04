/// The hero's ammunition from one visit of the city to the next. Half a second into the city it takes the hero's
/// inventory and the saved counts; from then on it saves them whenever they could be lost: at the scene's end, on a
/// purchase or a reward, and when the game loses focus. A gun drawn, or handed rounds, with an empty clip reloads at
/// once. It opens the ammunition store when the hero pulls the
/// trigger on an empty gun, whichever gun is in hand.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "kits/walker/inventory.h"

namespace kestrun::walker {
class ShootableWeapon;
class SlotItemMonitor;
}  // namespace kestrun::walker

namespace kestrun::game {

class AmmoHandler : public Component {
public:
    static constexpr float startDelay = 0.5f;  // s of game time, once the hero's inventory is handed over
    static constexpr int firstAmount = 10;     ///< rounds of each kind before the saved counts are laid over them

    /// The first one enabled in the scene.
    static inline Static<Ref<AmmoHandler>> instance;

    /// The kinds of ammunition handled, in order; only the items count, and each is saved under its name.
    std::vector<walker::Inventory::Amount> m_ItemDefinitionAmounts;
    /// The hero's, handed over by `OnEnableInventory`.
    Ref<walker::Inventory> inventory;
    Event<> OnEnableInventory;
    /// The counter of the gun in hand; it follows `inventory`.
    Ref<walker::SlotItemMonitor> inventoryMonitor;
    Ref<Object> AmmoStoreScreen;
    /// The wheel's gun was won once.
    bool IsSpinGun1 = false;

    /// Brings every kind up to `amount` within its capacity; a kind that holds more keeps what it has.
    void SetAmmoForFirstTime(int amount);
    /// Every kind at its saved count, 0 for one never saved.
    void UpDateExistingAmmoOnStart();
    void SetAmmoStoreScreen();
    /// While on, an empty trigger does not open the store again; the next reload switches it off.
    void GunChangeWhenEmptyAmmo(bool on);
    /// The gun in the hero's hand, if it holds one.
    Ref<walker::ShootableWeapon> HeroGun() const;
    /// Rounds of that kind: in the inventory and in the clip of the gun that takes them.
    int Count(const walker::ItemIdentifier& kind) const;
    /// Saves "CanBuyAmmo": 0 once the first six kinds are all at their caps, else 1.
    void CheckAmmoISFull();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void FocusChanged(bool focused) override;

private:
    void TakeInventory();
    void FollowGun(walker::Item& item, int slot);
    void LoadEmptyClip(walker::ShootableWeapon& gun);
    void Save() const;

    Ref<walker::Inventory> followed;
    /// The saved counts are in; until then nothing is saved, so that they are never overwritten.
    bool loaded = false;
};

}  // namespace kestrun::game
