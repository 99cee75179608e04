/*
 * Turns one use of the hand item into a separate live grenade, which carries its thrower along and
 * goes off by its own timer. The blast gathers the colliders in reach once, then pushes bodies and
 * hurts health by a share that falls off in a straight line.
 */
#include "game/hero/thrown_grenade.h"

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "kits/walker/health.h"

namespace kestrun::game {

bool GrenadeItem::TryUse(const walker::AimRay& aim) {
    if (thrown || !grenade) return false;
    thrown = true;
    const Vec3 from = Self().Position();
    const Vec3 toward = Normalized(aim.target - from);
    Object& live = Instantiate(grenade, {from, LookRotation(toward)});
    if (const Ref<ThrownGrenade> fused = live.Get<ThrownGrenade>()) fused->thrower = Carrier();
    if (const Ref<Rigidbody> body = live.Get<Rigidbody>()) {
        // `toward` has length 1, so a level throw leaves at 16 m/s forward and 0.18 * 16 = 2.88
        // m/s up.
        body->SetVelocity((toward + axis::up * throwLift) * throwSpeed);
    }
    return true;
}

void ThrownGrenade::Explode() {
    const Vec3 centre = Self().Position();
    if (explosion) Instantiate(explosion, {centre, {}}).Destroy(explosionLife);
    // A body or a character may own several colliders; these sets let the first one found count
    // and skip the rest.
    std::set<const walker::Health*> hurt;
    std::set<const Rigidbody*> pushed;
    for (const Ref<Collider>& collider : OverlapSphere(centre, radius, hitLayers)) {
        if (!collider || collider->Self().IsWithin(Self())) continue;
        const Vec3 at = collider->WorldBounds().Center();
        // At 3.5 m of 7 the share is 0.5, so 75 points. A large collider can touch the sphere with
        // its centre outside it, and the clamp then gives 0 instead of a negative share.
        const float share = 1 - std::min(Length(at - centre) / radius, 1.f);
        const Vec3 away = Normalized(at - centre + axis::up * 0.5f);
        if (const Ref<Rigidbody> body = collider->Body(); body && pushed.insert(body.Get()).second) {
            body->AddForce(away * push * share, ForceMode::Impulse);
        }
        const Ref<walker::Health> health = collider->Self().GetInParents<walker::Health>();
        if (health && hurt.insert(health.Get()).second) health->Damage(damage * share, centre, away * push, thrower);
    }
    Self().Destroy();
}

}  // namespace kestrun::game
