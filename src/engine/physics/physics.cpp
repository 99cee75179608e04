/*
 * Reads and changes the settings held by `PhysicsWorld`. Layer masks are kept symmetric, and
 * ignored colliders are kept as a set of ordered pairs.
 */
#include "engine/physics/physics.h"

#include "engine/core/fault.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace kestrun {

using detail::PhysicsWorld;

namespace {

bool IsLayer(int layer) {
    if (layer >= 0 && layer < Object::layerCount) return true;
    Faults::Report(fmt::format("there is no layer {}", layer));
    return false;
}

}  // namespace

Vec3 Physics::Gravity() { return detail::FromBullet(PhysicsWorld::Get().Bullet().getGravity()); }

// Both layers are checked before either mask is written. Parting layers 2 and 5 clears bit 5 in
// `masks[2]` and bit 2 in `masks[5]`, which is why `LayersCollide` need read only one of them.
void Physics::SetLayersCollide(int a, int b, bool collide) {
    if (!IsLayer(a) || !IsLayer(b)) return;
    auto& masks = PhysicsWorld::Get().layerMasks;
    masks[a] = collide ? masks[a] | LayerBit(b) : masks[a] & ~LayerBit(b);
    masks[b] = collide ? masks[b] | LayerBit(a) : masks[b] & ~LayerBit(a);
}

bool Physics::LayersCollide(int a, int b) { return IsLayer(a) && IsLayer(b) && (CollisionMask(a) & LayerBit(b)); }

LayerMask Physics::CollisionMask(int layer) { return IsLayer(layer) ? PhysicsWorld::Get().layerMasks[layer] : 0; }

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Ordering makes (a, b) and (b, a) the same entry.
    const auto pair = detail::Ordered(&a, &b);
    const bool changed = ignore ? world.ignored.insert(pair).second : world.ignored.erase(pair) > 0;
    // Raised only when the set really changed, and never lowered here, so an earlier change is not
    // lost.
    world.ignoredChanged = world.ignoredChanged || changed;
}

}  // namespace kestrun
