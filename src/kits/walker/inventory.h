/// What a character carries: counts of item identifiers within their capacities, the items it can hold, and the item
/// sets that say which items are held together.
#pragma once

#include <map>
#include <vector>

#include "kits/walker/item.h"

namespace kestrun::walker {

/// The items of each slot that come out together; null leaves a slot empty.
struct ItemSet {
    std::vector<const ItemIdentifier*> slots;
};

class Inventory : public Component {
public:
    struct Amount {
        const ItemIdentifier* item;
        int amount;
    };

    /// Picked up when it is created.
    std::vector<Amount> defaultLoadout;
    std::vector<ItemSet> itemSets;

    /// Raised by every pickup, with the amount that was added, which may be 0.
    Event<const ItemIdentifier&, int> onPickupItemIdentifier;
    /// Raised when a count changes by `AdjustItemIdentifierAmount`, with the new count.
    Event<const ItemIdentifier&, int> onAdjustItemIdentifierAmount;
    Event<Item&, int /*slot*/> onEquipItem;
    Event<Item&, int /*slot*/> onUnequipItem;

    /// Whether it was ever picked up, even with nothing left.
    bool Knows(const ItemIdentifier& item) const { return counts.contains(&item); }
    int GetItemIdentifierAmount(const ItemIdentifier& item) const;
    /// Adds up to the capacity and learns the item; gives what was added.
    int Pickup(const ItemIdentifier& item, int amount);
    /// Adds `change`, which may be negative, within 0 and the capacity; gives the new count.
    int AdjustItemIdentifierAmount(const ItemIdentifier& item, int change);
    /// Sets a known item's count, clamped to its capacity if it has one, without any event. An unknown one is
    /// logged as an error and changes nothing.
    void myAdjustItemIdentifierAmount(const ItemIdentifier& item, int amount);
    /// The count, 0 for an unknown item.
    int GetDefaultAmmo(const ItemIdentifier& item) const;

    // Held items. The items below the character are found when it is created.

    void AddItem(Item& item);
    /// The carried item of that identifier, or empty.
    Ref<Item> GetItem(const ItemIdentifier& item) const;
    Ref<Item> GetActiveItem(int slot) const;
    /// -1 while nothing of a set is out.
    int ActiveItemSetIndex() const { return activeSet; }
    /// Puts the held items away and brings out those of the set at once; -1 puts all away. An unknown index is
    /// ignored.
    void EquipItemSet(int index);

protected:
    void Created() override;

private:
    std::map<const ItemIdentifier*, int> counts;
    std::vector<Ref<Item>> items;
    std::vector<Ref<Item>> active;  ///< for each slot
    int activeSet = -1;
};

}  // namespace kestrun::walker
