/*
 * Keeps one count per identifier and one held item per slot. Each count change except the plain
 * set goes through the same clamp, then raises its event. Equipping runs in two passes over the
 * slots: it empties the old ones, then fills them from the chosen set with carried items, telling
 * both this component's events and the character's event hub. Items found below the character are
 * added before the default loadout is picked up.
 */
#include "kits/walker/inventory.h"

#include <algorithm>

#include "engine/core/log.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/event_hub.h"

namespace kestrun::walker {
namespace {

// Without a capacity the upper bound is the amount itself, or 0 when that is negative, so the
// bounds never cross: 45 with capacity 30 gives 30, and -5 without one gives 0.
int WithinCapacity(const ItemIdentifier& item, int amount) {
    const std::optional<int> capacity = item.Capacity();
    return std::clamp(amount, 0, capacity ? *capacity : amount < 0 ? 0 : amount);
}

}  // namespace

void Inventory::Created() {
    for (const Ref<Item>& item : Self().GetAllInChildren<Item>()) AddItem(*item);
    for (const Amount& loadout : defaultLoadout) {
        if (loadout.item) Pickup(*loadout.item, loadout.amount);
    }
}

int Inventory::GetItemIdentifierAmount(const ItemIdentifier& item) const {
    const auto found = counts.find(&item);
    return found == counts.end() ? 0 : found->second;
}

int Inventory::Pickup(const ItemIdentifier& item, int amount) {
    // The lookup inserts a 0 for a new identifier, which is what makes it known even if nothing
    // fits. With 25 held, capacity 30 and 10 offered, the count becomes 30 and 5 is returned; a
    // negative amount adds nothing.
    int& count = counts[&item];
    const int before = count;
    count = WithinCapacity(item, count + std::max(amount, 0));
    onPickupItemIdentifier.Raise(item, count - before);
    return count - before;
}

int Inventory::AdjustItemIdentifierAmount(const ItemIdentifier& item, int change) {
    int& count = counts[&item];
    count = WithinCapacity(item, count + change);
    onAdjustItemIdentifierAmount.Raise(item, count);
    return count;
}

void Inventory::myAdjustItemIdentifierAmount(const ItemIdentifier& item, int amount) {
    const auto found = counts.find(&item);
    if (found == counts.end()) {
        Log::Error("Error: Trying to use item {} when the ItemIdentifier doesn't exist.", item.Name());
        return;
    }
    found->second = item.Capacity() ? WithinCapacity(item, amount) : amount;
}

int Inventory::GetDefaultAmmo(const ItemIdentifier& item) const { return GetItemIdentifierAmount(item); }

void Inventory::AddItem(Item& item) {
    if (std::ranges::find(items, Ref<Item>(item)) != items.end()) return;
    items.push_back(item);
    if (!item.IsEquipped()) item.Self().Hide();
}

Ref<Item> Inventory::GetItem(const ItemIdentifier& identifier) const {
    for (const Ref<Item>& item : items) {
        if (item && item->identifier == &identifier) return item;
    }
    return {};
}

Ref<Item> Inventory::GetActiveItem(int slot) const {
    return slot >= 0 && slot < int(active.size()) ? active[slot] : Ref<Item>();
}

void Inventory::EquipItemSet(int index) {
    if (index >= int(itemSets.size()) || index < -1) return;
    for (int slot = 0; slot < int(active.size()); ++slot) {
        // The slot is emptied before the item and the listeners hear of it, so a handler that asks
        // for the active item finds none.
        if (const Ref<Item> held = std::exchange(active[slot], {})) {
            held->Unequip();
            onUnequipItem.Raise(*held, slot);
            EventHub::Of(Self()).Raise<Ref<Item>, int>(event::unequipItem, held, slot);
        }
    }
    activeSet = index;
    int itemId = 0;
    if (index >= 0) {
        const ItemSet& set = itemSets[index];
        // The slots only grow: after a smaller set the extra ones stay, empty.
        active.resize(std::max(active.size(), set.slots.size()));
        for (int slot = 0; slot < int(set.slots.size()); ++slot) {
            // A set may name an item that isn't carried; its slot is then left empty.
            const Ref<Item> item = set.slots[slot] ? GetItem(*set.slots[slot]) : Ref<Item>();
            if (!item) continue;
            active[slot] = item;
            item->Equip();
            if (slot == 0) itemId = item->animatorItemId;
            onEquipItem.Raise(*item, slot);
            EventHub::Of(Self()).Raise<Ref<Item>, int>(event::equipItem, item, slot);
        }
    }
    if (const Ref<CharacterLocomotion> locomotion = Self().Get<CharacterLocomotion>();
        locomotion && locomotion->animator) {
        // This also runs when all is put away, so the animator goes back to 0.
        locomotion->animator->SetInteger(parameter::itemId, itemId);
    }
}

}  // namespace kestrun::walker
