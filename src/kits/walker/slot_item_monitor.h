/// The display side of a slot: which item it holds and how many rounds are loaded and left, for a counter on the
/// screen. It follows the inventory's equip notifications and counts.
#pragma once

#include "kits/walker/inventory.h"

namespace kestrun::walker {

class SlotItemMonitor : public Component {
public:
    /// Set by the content, or by the game when the character appears.
    Ref<Inventory> inventory;
    int slotId = 0;

    /// The item and slot of the latest equip notification.
    Ref<Item> TempItem;
    int TempSlot = -1;

    /// Raised whenever what it shows changes.
    Event<> onChanged;

    /// The item it shows; empty when its slot holds nothing.
    Ref<Item> Shown() const { return shown; }
    int LoadedCount() const { return loaded; }
    int UnloadedCount() const { return unloaded; }

    /// Repeats the latest equip notification, so that the counts are taken again from the inventory.
    void UpdateCustomAmmo();
    /// Starts following another inventory.
    void Follow(Ref<Inventory> newInventory);

protected:
    void Enabled() override;
    void Disabled() override;
    virtual void OnEquipItem(Item& item, int slot);
    virtual void OnUnequipItem(Item& item, int slot);

private:
    void Recount();

    Ref<Inventory> followed;
    Ref<Item> shown;
    int loaded = 0;
    int unloaded = 0;
};

}  // namespace kestrun::walker
