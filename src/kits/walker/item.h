/// Items: what a character carries and counts (ammunition, grenades) and what it holds in a hand (a gun, a fist).
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun::walker {

class Inventory;

/// What an inventory counts. Content keeps one of each for the game's length and hands out pointers to it.
class ItemIdentifier {
public:
    explicit ItemIdentifier(std::string name) : name(std::move(name)) {}
    virtual ~ItemIdentifier() = default;

    /// Also the key its count is saved under.
    const std::string& Name() const { return name; }
    /// The most an inventory holds of it; none for no limit.
    virtual std::optional<int> Capacity() const { return {}; }

private:
    std::string name;
};

/// A kind of item with a capacity: the usual identifier.
class ItemType : public ItemIdentifier {
public:
    ItemType(std::string name, int capacity) : ItemIdentifier(std::move(name)), capacity(capacity) {}

    std::optional<int> Capacity() const override { return capacity; }

private:
    int capacity;
};

/// Where a use is aimed: from the camera through the crosshair.
struct AimRay {
    Vec3 origin;
    Vec3 direction = axis::forward;  ///< unit
    /// What the ray meets first, or a point far along it.
    Vec3 target;
};

/// A thing held in a slot of the character's hands. Its object is shown while equipped and hidden otherwise.
class Item : public Component {
public:
    const ItemIdentifier* identifier = nullptr;
    int slotId = 0;  ///< 0 is the right hand
    /// The animator's "ItemID" while it is in the first slot.
    int animatorItemId = 0;

    bool IsEquipped() const { return equipped; }
    /// The inventory of the character that carries it; empty for one lying about.
    Ref<Inventory> Owner() const;
    /// The carrier's object, or its own.
    Object& Carrier() const;

    // For the inventory.
    void Equip();
    void Unequip();

    virtual bool CanUse() const { return false; }
    /// One attempt to use it; false when nothing came of it.
    virtual bool TryUse(const AimRay&) { return false; }
    /// The trigger was let go of.
    virtual void StopUse() {}

protected:
    virtual void Equipped() {}
    virtual void Unequipped() {}

private:
    bool equipped = false;
};

}  // namespace kestrun::walker
