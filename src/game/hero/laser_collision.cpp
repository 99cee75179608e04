#include "game/hero/laser_collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "game/hero/attack_targets.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void LaserCollision::TriggerEntered(const Contact& contact) {
    if (!contact.other || !HasKillTag(*contact.other, killTags::laser) || IsHero(*contact.other)) return;
    Object& struck = *contact.other;
    if (const Ref<Rigidbody> body = struck.GetInParents<Rigidbody>()) body->SetKinematic(true);
    if (contact.collider) contact.collider->SetEnabled(false);
    CallAfter(Wait_2s, [target = Ref<Object>(struck), laser = Ref<Object>(Self())] {
        if (!target || !laser) return;
        if (const Ref<walker::Health> health = target->GetInParents<walker::Health>()) {
            Kill(*health, laser->Position(), *laser);
        }
    });
}

}  // namespace kestrun::game
