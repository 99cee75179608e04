/*
 * Turns button-driven abilities into calls on the inventory and the item in hand. Use and Reload
 * look the item up in their slot when asked to start, and their updates end them once it is put
 * away or done. EquipUnequip empties the hands first and lets its own running time be the wait
 * before the wanted set comes out.
 */
#include "kits/walker/item_abilities.h"

#include "engine/physics/queries.h"
#include "engine/time/time.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/inventory.h"
#include "kits/walker/movement_abilities.h"
#include "kits/walker/shootable_weapon.h"

namespace kestrun::walker {

Aim::Aim() {
    startType = StartType::ButtonDown;
    stopType = StopType::ButtonUp;
    inputNames = {"Aim"};
}

CameraController* Aim::Camera() const {
    const Ref<Object>& look = Locomotion().lookSource;
    return look ? look->Get<CameraController>().Get() : nullptr;
}

void Aim::Started() {
    if (CameraController* camera = Camera()) camera->SetZoom(true);
}

void Aim::Stopped(bool /*forced*/) {
    if (CameraController* camera = Camera()) camera->SetZoom(false);
}

// Starting to aim ends a sprint.
bool Aim::StopsOnStart(const Ability& other) const { return dynamic_cast<const SpeedChange*>(&other); }

Use::Use() {
    startType = StartType::ButtonDown;
    stopType = StopType::ButtonUp;
    inputNames = {"Fire"};
}

AimRay Use::AimFrom() const {
    const Object& character = Character();
    const Ref<Object>& look = Locomotion().lookSource;
    AimRay aim;
    aim.origin = look ? look->Position() : character.PointToWorld({0, 1.5f, 0});
    aim.direction = look ? look->Forward() : character.Forward();
    aim.target = aim.origin + aim.direction * aimRange;
    // The character's own colliders are passed over, since a camera behind it looks through its
    // body. Taking the first hit left relies on nearer hits being listed first.
    for (const RaycastHit& hit : RaycastAll(aim.origin, aim.direction, aimRange, aimLayers)) {
        if (hit.object->IsWithin(character)) continue;
        aim.target = hit.point;
        break;
    }
    return aim;
}

bool Use::CanStart() {
    const Ref<Inventory> inventory = Character().Get<Inventory>();
    // The item is kept from here until the stop, so Started can use it without a test, and the
    // stop reaches the same item even if the slot has changed since.
    item = inventory ? inventory->GetActiveItem(slotId) : Ref<Item>();
    return item && item->CanUse();
}

void Use::Started() { item->TryUse(AimFrom()); }

void Use::Update() {
    // An item set can be put away while the button is still held. Otherwise an attempt is made
    // every update, and the item itself decides whether it comes to anything.
    if (!item || !item->IsEquipped()) return void(Locomotion().TryStopAbility(*this));
    item->TryUse(AimFrom());
}

void Use::Stopped(bool /*forced*/) {
    if (item) item->StopUse();
    item = {};
}

Reload::Reload() {
    startType = StartType::ButtonDown;
    inputNames = {"Reload"};
}

namespace {
ShootableWeapon* GunIn(const Object& character, int slot) {
    const Ref<Inventory> inventory = character.Get<Inventory>();
    const Ref<Item> item = inventory ? inventory->GetActiveItem(slot) : Ref<Item>();
    return dynamic_cast<ShootableWeapon*>(item.Get());
}
}  // namespace

bool Reload::CanStart() {
    const ShootableWeapon* gun = GunIn(Character(), slotId);
    return gun && gun->CanReload();
}

// Not tested for null, because CanStart has just found the gun in this slot.
void Reload::Started() { GunIn(Character(), slotId)->TryStartReload(); }

void Reload::Update() {
    const ShootableWeapon* gun = GunIn(Character(), slotId);
    if (!gun || !gun->IsReloading()) Locomotion().TryStopAbility(*this);
}

EquipUnequip::EquipUnequip() = default;

Inventory* EquipUnequip::Items() const { return Character().Get<Inventory>().Get(); }

int EquipUnequip::ActiveItemSetIndex() const {
    // During the wait the inventory itself reports -1. A change from set 0 to set 2 therefore
    // reads as 2 from the moment it starts.
    if (IsActive()) return wanted;
    const Inventory* items = Items();
    return items ? items->ActiveItemSetIndex() : -1;
}

bool EquipUnequip::StartEquipUnequip(int itemSetIndex, bool force, bool immediate) {
    Inventory* items = Items();
    if (!items || itemSetIndex < -1 || itemSetIndex >= int(items->itemSets.size())) return false;
    // A change still waiting is ended first, so that the new one waits its full `equipTime`.
    if (IsActive()) Locomotion().TryStopAbility(*this, true);
    wanted = itemSetIndex;
    if (immediate) {
        items->EquipItemSet(itemSetIndex);
        return true;
    }
    items->EquipItemSet(-1);
    return Locomotion().TryStartAbility(*this, force);
}

bool EquipUnequip::CanStart() { return Items() && wanted >= -1; }

void EquipUnequip::Update() {
    // The time counts from the ability's start, which follows the putting away directly.
    if (Time::Now() - StartTime() < equipTime) return;
    Items()->EquipItemSet(wanted);
    Locomotion().TryStopAbility(*this);
}

}  // namespace kestrun::walker
