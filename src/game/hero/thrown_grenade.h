/// Grenades: the one in the hero's hand, thrown once each time it is taken out, and the live one that flies, bounces
/// and goes off. Its blast hurts whatever has health nearby, the thrower too when it stands too close, and the
/// closer the worse.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "kits/walker/item.h"

namespace kestrun::game {

class GrenadeItem : public walker::Item {
public:
    /// The live grenade, made at the hand.
    Template grenade;
    float throwSpeed = 16;    // m/s
    float throwLift = 0.18f;  ///< of the throw's speed added upwards, so that it arcs

    bool CanUse() const override { return !thrown; }
    bool TryUse(const walker::AimRay& aim) override;

protected:
    void Equipped() override { thrown = false; }

private:
    bool thrown = false;
};

class ThrownGrenade : public Component {
public:
    float fuse = 2;      // s of game time from the throw
    float radius = 7;    // m that the blast reaches
    float damage = 150;  // points at the middle of the blast, down to none at its edge
    float push = 12;     // N·s given to a body at the middle of the blast
    LayerMask hitLayers = everyLayer;
    /// Made where it goes off, with its sound, for `explosionLife`.
    Template explosion;
    float explosionLife = 4;  // s of game time
    /// Who threw it, for the blast's record.
    Ref<Object> thrower;

    /// The blast, at once.
    void Explode();

protected:
    void Created() override { CallAfter(fuse, &ThrownGrenade::Explode); }
};

}  // namespace kestrun::game
