/// A gun: a clip filled from the carrier's inventory, a rate of fire, a spread, and hitscan shots that damage the
/// `Health` they hit. Sounds, flashes and recoil are the content's, bound to its events.
#pragma once

#include <functional>

#include "engine/physics/queries.h"
#include "kits/walker/item.h"

namespace kestrun::walker {

class ShootableWeapon : public Item {
public:
    using ClickAction = std::function<void()>;
    enum class FireMode {
        SemiAuto,  ///< one shot for each pull of the trigger
        FullAuto,  ///< shots at the fire rate while the trigger is held
    };

    /// What the clip is filled with; none fires without ammunition.
    const ItemIdentifier* consumable = nullptr;
    int clipSize = 30;
    FireMode fireMode = FireMode::FullAuto;
    float fireRate = 8;       // shots per second
    int bulletsPerShot = 1;   // a shotgun's pellets
    float spread = 1.5f;      // degrees off the aim, at most
    float range = 150;        // m
    float damage = 10;        // health points per bullet
    float impactForce = 4;    // N·s given to what a bullet hits
    float reloadTime = 1.5f;  // s
    bool autoReload = true;   // the last round, or a pull on an empty clip, reloads when the inventory has more
    float recoil = 1.5f;      // degrees that the view kicks up with each shot
    LayerMask hitLayers = everyLayer;
    /// Where bullets leave; the item's own object without one.
    Ref<Object> muzzle;

    Event<> onFire;
    Event<const RaycastHit&> onHit;
    /// The trigger was pulled on an empty clip: the content's dry click.
    Event<> onDryFire;
    Event<float /*degrees*/> onRecoil;
    Event<> onReloadStart;
    Event<> onReloadComplete;

    /// Called when the player fires an empty clip, unless `isAmmoRefilled`.
    ClickAction OnAmmoEmpty;
    /// While true an empty-clip attempt does not call `OnAmmoEmpty`; every reload start clears it.
    bool isAmmoRefilled = false;

    int ClipRemaining() const { return clip; }
    void SetClipRemaining(int count);
    /// Rounds left in the carrier's inventory, beyond the clip.
    int Unloaded() const;
    bool IsReloading() const { return reloading; }
    bool CanReload() const;
    /// Starts a reload, which fills the clip from the inventory after `reloadTime`.
    bool TryStartReload();

    bool CanUse() const override { return !reloading; }
    bool TryUse(const AimRay& aim) override;
    void StopUse() override;

protected:
    void Unequipped() override;

private:
    void FinishReload();
    void Shoot(const AimRay& aim);
    /// What a bullet from `from` along `direction` meets first, beyond the carrier.
    std::optional<RaycastHit> FirstHit(const Vec3& from, const Vec3& direction);
    void DryFire();

    /// m beyond the crosshair's point that a bullet's first hit may lie before it counts as having passed through.
    static constexpr float passedBy = 0.5f;

    int clip = 0;
    float nextUseTime = 0;  ///< s of game time
    bool reloading = false;
    bool pulled = false;    ///< the trigger is held since a use
    bool dryFired = false;  ///< the dry click played in this pull
};

}  // namespace kestrun::walker
