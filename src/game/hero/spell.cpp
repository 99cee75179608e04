/*
 * Each frame the bolt casts a ray ahead and either ends its flight at the hit or moves on by one
 * step, so a fast bolt does not skip through thin things.
 */
#include "game/hero/spell.h"

#include "engine/physics/queries.h"
#include "engine/time/time.h"
#include "game/hero/attack_targets.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void SpellProjectile::Tick() {
    if (struck) return;
    const float step = speed * Time::Delta();
    const std::optional<RaycastHit> hit = RaycastPastHero(Self().Position(), Self().Forward(), lookAhead, collidesWith);
    // At 60 frames a second the step is about 0.42 m, so anything nearer than about 0.72 m is
    // struck now.
    if (hit && hit->distance < step + margin) {
        struck = true;
        Self().SetPosition(hit->point);
        onStrike.Raise(hit->point, hit->normal);
        Strike(*hit->object);
        return;
    }
    Self().Move(Self().Forward() * step);
}

void SpellProjectile::Strike(Object& target) {
    if (!HasKillTag(target, killTags::spell)) return;
    if (const Ref<walker::Health> health = PickableHealth(target)) {
        health->isGoingDead = true;
        Kill(*health, Self().Position(), Self());
    }
}

}  // namespace kestrun::game
