#include "game/hero/laser_collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "game/hero/attack_targets.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void LaserCollision::TriggerEntered(const Contact& contact) {
    if (!contact.other || !HasKillTag(*contact.other, killTags::laser)) return;
    // What has no health would never die of it, so it is not held either.
    const Ref<walker::Health> health = StruckHealth(*contact.other);
    if (!health || !contact.collider) return;
    const Ref<Rigidbody> body = contact.other->GetInParents<Rigidbody>();
    health->Hold(*contact.collider, body.Get());
    CallAfter(Wait_2s, [health, laser = Ref<Object>(Self())] {
        if (health && laser) Kill(*health, laser->Position(), *laser);
    });
}

}  // namespace kestrun::game
