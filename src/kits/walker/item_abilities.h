/// The abilities that handle items: aiming, using the item in hand, reloading it, and equipping item sets.
#pragma once

#include "kits/walker/ability.h"
#include "kits/walker/item.h"

namespace kestrun::walker {

class CameraController;
class Inventory;

/// While held, the character faces the view and the camera zooms.
class Aim : public Ability {
public:
    Aim();

    bool Strafes() const override { return true; }

protected:
    void Started() override;
    void Stopped(bool forced) override;
    bool StopsOnStart(const Ability& other) const override;

private:
    CameraController* Camera() const;
};

/// Uses the item in `slotId` while active: a gun fires each time its rate allows, a punch lands.
class Use : public Ability {
public:
    int slotId = 0;
    /// Layers that the aim ray meets to find what the crosshair points at.
    LayerMask aimLayers = everyLayer;
    float aimRange = 200;  // m

    Use();

    /// The character faces where it shoots.
    bool Strafes() const override { return true; }
    /// Where the crosshair points: along the camera's forward, or the character's without a camera.
    AimRay AimFrom() const;

protected:
    bool CanStart() override;
    void Started() override;
    void Update() override;
    void Stopped(bool forced) override;

private:
    Ref<Item> item;
};

/// Reloads the gun in `slotId`, and ends when that is done.
class Reload : public Ability {
public:
    int slotId = 0;

    Reload();

protected:
    bool CanStart() override;
    void Started() override;
    void Update() override;
};

/// Equips an item set of the character's inventory: the old items are put away, and after `equipTime` the new ones
/// come out. The game's `GunNumber` is an item-set index.
class EquipUnequip : public Ability {
public:
    /// Tells equip abilities apart; the inventory's item sets are all of category 0.
    int categoryIndex = 0;
    float equipTime = 0.3f;  // s from putting the old items away to showing the new

    EquipUnequip();

    /// The set in hand, or the one coming out; -1 for none.
    int ActiveItemSetIndex() const;
    /// `force` equips also while other abilities block it; `immediate` skips `equipTime`.
    bool StartEquipUnequip(int itemSetIndex, bool force = false, bool immediate = false);

protected:
    bool CanStart() override;
    void Update() override;

private:
    Inventory* Items() const;

    int wanted = -1;
};

}  // namespace kestrun::walker
