/*
 * Moves the hero's ammunition between the saved counts and the inventory, and ties the gun in hand
 * to the ammunition store. TakeInventory does the setup in a fixed order: ask for the inventory,
 * subscribe to it, lay down a first amount, replace that with the saved counts, and only then
 * allow saving through loaded. After that, each gun equipped passes through FollowGun, and Save
 * writes clip and inventory rounds as one number per kind.
 */
#include "game/hero/ammo_handler.h"

#include <algorithm>
#include <array>

#include "engine/storage/prefs.h"
#include "game/core/saved_keys.h"
#include "game/missions/mission_manager.h"
#include "kits/walker/shootable_weapon.h"
#include "kits/walker/slot_item_monitor.h"

namespace kestrun::game {

void AmmoHandler::Enabled() {
    if (!instance) instance = Ref(*this);
}

void AmmoHandler::Created() { CallAfter(startDelay, &AmmoHandler::TakeInventory); }

void AmmoHandler::TakeInventory() {
    // Comes first, since its listeners fill in the inventory that the later steps read.
    OnEnableInventory.Raise();
    if (followed) followed->onEquipItem.Remove(*this);
    followed = inventory;
    if (followed) followed->onEquipItem.Add(*this, &AmmoHandler::FollowGun);
    if (inventoryMonitor) inventoryMonitor->Follow(inventory);
    // Runs while loaded is still false, so nothing is saved: a kind saved at 3 is raised to 10
    // here and set back to 3 by the next call.
    SetAmmoForFirstTime(firstAmount);
    UpDateExistingAmmoOnStart();
    loaded = true;
}

void AmmoHandler::Disabled() { Save(); }

void AmmoHandler::FocusChanged(bool focused) {
    if (!focused) Save();
}

Ref<walker::ShootableWeapon> AmmoHandler::HeroGun() const {
    const Ref<walker::Item> held = inventory ? inventory->GetActiveItem(0) : Ref<walker::Item>();
    auto* gun = dynamic_cast<walker::ShootableWeapon*>(held.Get());
    return gun ? Ref<walker::ShootableWeapon>(*gun) : Ref<walker::ShootableWeapon>();
}

void AmmoHandler::FollowGun(walker::Item& item, int /*slot*/) {
    auto* gun = dynamic_cast<walker::ShootableWeapon*>(&item);
    if (!gun) return;
    // The gun may outlive this handler, so the callback holds a Ref and tests it before use.
    gun->OnAmmoEmpty = [handler = Ref(*this)] {
        if (handler) handler->SetAmmoStoreScreen();
    };
    LoadEmptyClip(*gun);
}

void AmmoHandler::LoadEmptyClip(walker::ShootableWeapon& gun) {
    // A gun drawn with rounds in hand comes up loaded, so that its counter reads what it can fire.
    if (gun.ClipRemaining() == 0) gun.TryStartReload();
}

int AmmoHandler::Count(const walker::ItemIdentifier& kind) const {
    if (!inventory) return 0;
    int count = inventory->GetDefaultAmmo(kind);
    for (const Ref<walker::ShootableWeapon>& gun : inventory->Self().GetAllInChildren<walker::ShootableWeapon>()) {
        // Kinds are compared by address. With 30 rounds in the inventory and 12 in a matching
        // clip, the count is 42.
        if (gun->consumable == &kind) count += gun->ClipRemaining();
    }
    return count;
}

void AmmoHandler::SetAmmoForFirstTime(int amount) {
    if (!inventory) return;
    for (const walker::Inventory::Amount& kind : m_ItemDefinitionAmounts) {
        // This only raises: with an amount of 20, a kind at 5 goes to 20 and one at 35 stays.
        inventory->myAdjustItemIdentifierAmount(*kind.item, std::max(inventory->GetDefaultAmmo(*kind.item), amount));
        // An empty pickup tells whoever follows the inventory.
        inventory->Pickup(*kind.item, 0);
    }
    if (inventoryMonitor) inventoryMonitor->UpdateCustomAmmo();
    // A gun drawn before the subscription was made is hooked up here, and an empty clip can load
    // from the new rounds.
    if (const Ref<walker::Item> held = inventory->GetActiveItem(0)) FollowGun(*held, 0);
    if (loaded) Save();
}

void AmmoHandler::UpDateExistingAmmoOnStart() {
    if (!inventory) return;
    for (const walker::Inventory::Amount& kind : m_ItemDefinitionAmounts) {
        inventory->myAdjustItemIdentifierAmount(*kind.item, Prefs::Int(kind.item->Name()));
    }
    if (inventoryMonitor) inventoryMonitor->UpdateCustomAmmo();
    if (const Ref<walker::ShootableWeapon> gun = HeroGun()) LoadEmptyClip(*gun);
}

void AmmoHandler::CheckAmmoISFull() {
    // Rounds of each of the first six kinds, in the order listed, at which the store has nothing more to sell.
    constexpr std::array caps{500, 500, 100, 500, 100, 150};
    // A shorter list counts as not full, which also keeps the loop's index within the list. Counts
    // of 500, 500, 100, 500, 100 and 149 miss the last cap and store 1.
    bool full = m_ItemDefinitionAmounts.size() >= caps.size();
    for (size_t i = 0; full && i < caps.size(); ++i) {
        const walker::ItemIdentifier* kind = m_ItemDefinitionAmounts[i].item;
        full = kind && Count(*kind) >= caps[i];
    }
    Prefs::SetInt(saved::canBuyAmmo, full ? 0 : 1);
}

void AmmoHandler::Save() const {
    if (!loaded || !inventory) return;
    for (const walker::Inventory::Amount& kind : m_ItemDefinitionAmounts) {
        Prefs::SetInt(kind.item->Name(), Count(*kind.item));
    }
}

void AmmoHandler::SetAmmoStoreScreen() {
    if (MissionManager::instance) MissionManager::instance->ThrowMessageToScreen("Ammo is Empty");
    if (AmmoStoreScreen) AmmoStoreScreen->Show();
    GunChangeWhenEmptyAmmo(true);
}

void AmmoHandler::GunChangeWhenEmptyAmmo(bool on) {
    if (const Ref<walker::ShootableWeapon> gun = HeroGun()) gun->isAmmoRefilled = on;
}

}  // namespace kestrun::game
