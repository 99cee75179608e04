/*
 * Switches an item between shown and hidden; Equip shows the object before its hook, and Unequip
 * hides it only after its own.
 */
#include "kits/walker/item.h"

#include "kits/walker/inventory.h"

namespace kestrun::walker {

Ref<Inventory> Item::Owner() const { return Self().GetInParents<Inventory>(); }

Object& Item::Carrier() const {
    const Ref<Inventory> owner = Owner();
    return owner ? owner->Self() : Self();
}

void Item::Equip() {
    equipped = true;
    Self().Show();
    Equipped();
}

void Item::Unequip() {
    equipped = false;
    Unequipped();
    Self().Hide();
}

}  // namespace kestrun::walker
