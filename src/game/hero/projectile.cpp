/*
 * A flight begins when the rocket is shown: Enabled gives it its speed and starts the return
 * timer. A strike or the timer then leads to BackToPool, which hides the rocket and files it under
 * the pool that its weaponType names. The same object flies many times, so each flight has to
 * leave nothing pending for the next.
 */
#include "game/hero/projectile.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/attack_targets.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

/// Hidden and back under the pool's root, where it is free again.
void ReturnTo(Object& item, Ref<Object>& pool) {
    item.Hide();
    // Uses the hub unchecked, so callers must have found one first, as BackToPool does.
    if (pool) GameplayController::Instance->AddInPool(item, *pool);
}

}  // namespace

void ProjectileMoveScript::Created() {
    if (!rigidbody) rigidbody = Self().Get<Rigidbody>();
}

void ProjectileMoveScript::Enabled() {
    if (rigidbody) {
        rigidbody->WakeUp();
        rigidbody->SetVelocity(Self().Forward() * speed);
    }
    // At 60 m/s, 1.5 s lets a rocket fly about 90 m.
    CallAfter(deActivationTime, &ProjectileMoveScript::BackToPool);
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        hub->InitRedRocketMuzzlePrefab(Self().Position(), {});
    }
}

void ProjectileMoveScript::BackToPool() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        ReturnTo(Self(), weaponType == Type::MonsterFire ? hub->MonsterRedRocketObjectPool : hub->redRocketObjectPool);
    } else {
        Self().Hide();
    }
    if (rigidbody) rigidbody->Sleep();
}

void ProjectileMoveScript::Collided(const Contact& contact) {
    // A rocket that has gone off is already hidden, so a further contact is ignored and it goes
    // back only once.
    if (!Self().IsActiveInScene() || !contact.other) return;
    // An untagged part of a model stands for the body it belongs to.
    Object& struck = contact.body && contact.other->Tag().empty() ? contact.body->Self() : *contact.other;
    // Tested before the timer is cancelled, so touching the shooter leaves the flight going.
    if (shooter && struck.IsWithin(*shooter)) return;
    CancelCalls(&ProjectileMoveScript::BackToPool);
    BackToPool();
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        hub->InitRedRocketHitPrefab(contact.point, FromToRotation(axis::up, contact.normal));
    }
    if (!HasKillTag(struck, killTags::rocket) || IsHero(struck)) return;
    if (const Ref<walker::Health> health = struck.Get<walker::Health>(); health && !health->invincible) {
        Kill(*health, contact.point, Self());
    }
}

}  // namespace kestrun::game
