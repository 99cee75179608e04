#include "kits/walker/shootable_weapon.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/time/time.h"
#include "kits/walker/event_hub.h"
#include "kits/walker/health.h"
#include "kits/walker/inventory.h"

namespace kestrun::walker {

void ShootableWeapon::SetClipRemaining(int count) { clip = std::clamp(count, 0, clipSize); }

int ShootableWeapon::Unloaded() const {
    const Ref<Inventory> owner = Owner();
    return owner && consumable ? owner->GetItemIdentifierAmount(*consumable) : 0;
}

bool ShootableWeapon::CanReload() const { return !reloading && consumable && clip < clipSize && Unloaded() > 0; }

bool ShootableWeapon::TryStartReload() {
    if (!CanReload()) return false;
    reloading = true;
    isAmmoRefilled = false;
    onReloadStart.Raise();
    CallAfter(reloadTime, &ShootableWeapon::FinishReload);
    return true;
}

void ShootableWeapon::FinishReload() {
    if (!reloading) return;
    reloading = false;
    if (const Ref<Inventory> owner = Owner(); owner && consumable) {
        const int taken = std::min(clipSize - clip, owner->GetItemIdentifierAmount(*consumable));
        owner->AdjustItemIdentifierAmount(*consumable, -taken);
        clip += taken;
    }
    onReloadComplete.Raise();
}

void ShootableWeapon::Unequipped() {
    // A reload cut short by putting the gun away leaves the clip as it was.
    if (reloading) CancelCalls(&ShootableWeapon::FinishReload);
    reloading = false;
    pulled = false;
}

void ShootableWeapon::StopUse() {
    pulled = false;
    dryFired = false;
}

bool ShootableWeapon::TryUse(const AimRay& aim) {
    const bool freshPull = !pulled;
    pulled = true;
    if (reloading || Time::Now() < nextUseTime) return false;
    if (fireMode == FireMode::SemiAuto && !freshPull) return false;
    nextUseTime = Time::Now() + 1 / std::max(fireRate, 0.01f);
    if (clip > 0) {
        Shoot(aim);
        // The last round starts the reload at once: a player let go of the trigger on it, or was knocked off it,
        // is not left holding an empty gun with rounds to spare.
        if (clip == 0 && autoReload) TryStartReload();
        return true;
    }
    if (autoReload && TryStartReload()) return false;
    if (!dryFired) DryFire();
    return false;
}

void ShootableWeapon::DryFire() {
    dryFired = true;
    onDryFire.Raise();
    if (!isAmmoRefilled && OnAmmoEmpty) OnAmmoEmpty();
}

std::optional<RaycastHit> ShootableWeapon::FirstHit(const Vec3& from, const Vec3& direction) {
    Object& carrier = Carrier();
    for (const RaycastHit& hit : RaycastAll(from, direction, range, hitLayers)) {
        if (!hit.object->IsWithin(carrier)) return hit;
    }
    return std::nullopt;
}

void ShootableWeapon::Shoot(const AimRay& aim) {
    --clip;
    const Vec3 from = (muzzle ? *muzzle : Self()).Position();
    // A muzzle pressed against what the crosshair shows starts inside it, where a ray passes through unseen: such a
    // bullet flies instead along the crosshair's own line.
    const float aimed = Distance(from, aim.target) + passedBy;
    for (int bullet = 0; bullet < bulletsPerShot; ++bullet) {
        // Aimed from the muzzle at what the crosshair shows, within the spread.
        const Vec2 off = Random().InUnitCircle() * spread;
        const auto turned = [&](const Vec3& origin) {
            const Vec3 straight = Normalized(aim.target - origin);
            const Vec3 across = Normalized(Cross(straight, axis::up));
            return AngleAxis(off.x, axis::up) * (AngleAxis(off.y, across) * straight);
        };
        Vec3 direction = turned(from);
        std::optional<RaycastHit> hit = FirstHit(from, direction);
        if (!hit || hit->distance > aimed) {
            const Vec3 closer = turned(aim.origin);
            if (std::optional<RaycastHit> near = FirstHit(aim.origin, closer)) {
                hit = near;
                direction = closer;
            }
        }
        if (!hit) continue;
        onHit.Raise(*hit);
        if (const Ref<Health> health = hit->object->GetInParents<Health>()) {
            health->Damage(damage, hit->point, direction * impactForce, Carrier());
        }
    }
    onFire.Raise();
    onRecoil.Raise(recoil);
    EventHub::Of(Carrier()).Raise<Ref<Item>>(event::itemUse, Ref<Item>(*this));
}

}  // namespace kestrun::walker
