/*
 * Keeps the shown item and its two ammunition counts in step with one inventory slot, by listening
 * to the inventory and to the gun in that slot. Following an inventory subscribes to it and then
 * replays the item already held, so the display is filled without waiting for the next
 * notification. Changes end in a recount, which raises `onChanged`.
 */
#include "kits/walker/slot_item_monitor.h"

#include "kits/walker/shootable_weapon.h"

namespace kestrun::walker {

void SlotItemMonitor::Enabled() { Follow(inventory); }

void SlotItemMonitor::Disabled() {
    // Unsubscribes through `followed`, since the public `inventory` may have been set to another
    // one since.
    if (followed) {
        followed->onEquipItem.Remove(*this);
        followed->onUnequipItem.Remove(*this);
        followed->onAdjustItemIdentifierAmount.Remove(*this);
        followed->onPickupItemIdentifier.Remove(*this);
    }
    followed = {};
}

void SlotItemMonitor::Follow(Ref<Inventory> newInventory) {
    Disabled();
    inventory = newInventory;
    // While this component is not running the inventory is only remembered; `Enabled` follows it
    // later.
    if (!inventory || !IsRunning()) return;
    followed = inventory;
    followed->onEquipItem.Add(*this, &SlotItemMonitor::OnEquipItem);
    followed->onUnequipItem.Add(*this, &SlotItemMonitor::OnUnequipItem);
    followed->onAdjustItemIdentifierAmount.Add(*this, &SlotItemMonitor::Recount);
    followed->onPickupItemIdentifier.Add(*this, &SlotItemMonitor::Recount);
    if (const Ref<Item> held = followed->GetActiveItem(slotId)) OnEquipItem(*held, slotId);
}

void SlotItemMonitor::OnEquipItem(Item& item, int slot) {
    // Recorded before the slot test, so these hold the latest notification of any slot.
    TempItem = item;
    TempSlot = slot;
    if (slot != slotId) return;
    // The earlier gun's handlers go first; equipping the same gun again would otherwise add them
    // twice.
    if (const Ref<ShootableWeapon> old =
            shown.Get() ? Ref<ShootableWeapon>(dynamic_cast<ShootableWeapon*>(shown.Get())) : Ref<ShootableWeapon>()) {
        old->onFire.Remove(*this);
        old->onReloadComplete.Remove(*this);
    }
    shown = item;
    if (auto* gun = dynamic_cast<ShootableWeapon*>(&item)) {
        gun->onFire.Add(*this, &SlotItemMonitor::Recount);
        gun->onReloadComplete.Add(*this, &SlotItemMonitor::Recount);
    }
    Recount();
}

void SlotItemMonitor::OnUnequipItem(Item& item, int slot) {
    // If the next item was equipped before this notice arrives, the slot already shows that one
    // and must keep it.
    if (slot != slotId || shown.Get() != &item) return;
    shown = {};
    Recount();
}

void SlotItemMonitor::UpdateCustomAmmo() {
    if (TempItem) OnEquipItem(*TempItem, TempSlot);
}

void SlotItemMonitor::Recount() {
    const auto* gun = dynamic_cast<const ShootableWeapon*>(shown.Get());
    loaded = gun ? gun->ClipRemaining() : 0;
    unloaded = gun ? gun->Unloaded() : 0;
    onChanged.Raise();
}

}  // namespace kestrun::walker
