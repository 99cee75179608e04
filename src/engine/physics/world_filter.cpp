/*
 * Decides which Bullet objects may touch and turns what Bullet reports back into colliders and
 * bodies. An object's user index says whether its user pointer is a collider or a body, and its
 * second user index holds its layer. MayPair answers from what the two objects are when the
 * broadphase forms a pair, while Meets is asked again in each near phase because its answer may
 * change. FindInside puts both questions to what already overlaps a trigger that has just been
 * attached.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::detail {

// A child's number in the compound is its place in the body's solids, since RebuildBody adds them
// in that order. Null for an object that carries neither tag.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == standaloneItem) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != bodyItem) return nullptr;
    const BodyState& body = *static_cast<Rigidbody*>(object->getUserPointer())->state;
    const auto& solids = body.solids;
    // A body that is its one solid's shape numbers no children; a mesh's index there names a triangle.
    if (body.direct) return solids.empty() ? nullptr : solids.front();
    // With three solids, 0 to 2 name a part, and -1 or 3 gives null.
    if (childIndex < 0 || childIndex >= static_cast<int>(solids.size())) return nullptr;
    return solids[childIndex];
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    return object->getUserIndex() == bodyItem ? static_cast<Rigidbody*>(object->getUserPointer()) : nullptr;
}

// The object must be a body's own, as BodyOf's result is used unchecked. Each solid's own layer
// counts, not the one on the Bullet object, which SyncBody takes from the body. A body without
// solids gives false.
bool PhysicsWorld::HasSolidIn(const btCollisionObject& body, LayerMask layers) {
    const std::vector<Collider*>& solids = BodyOf(&body)->state->solids;
    return std::ranges::any_of(solids, [&](const Collider* solid) { return layers & LayerBit(solid->Self().Layer()); });
}

// A body's trigger has an object of its own, so its body is found through the collider's state.
// Null for a collider that belongs to no body.
Rigidbody* PhysicsWorld::OwnerOf(const btCollisionObject& object) {
    if (object.getUserIndex() == standaloneItem) return static_cast<Collider*>(object.getUserPointer())->state->body;
    return BodyOf(&object);
}

// Parts of one body share that body's object. Null while the collider is attached to nothing.
const btCollisionObject* PhysicsWorld::ObjectOf(const Collider& collider) {
    const ColliderState& state = *collider.state;
    if (state.object) return state.object.get();
    return state.body ? state.body->state->body.get() : nullptr;
}

const btCollisionObject* PhysicsWorld::ObjectOf(const Rigidbody& body) { return body.state->body.get(); }

// The offset comes last, so the shape's centre turns with the object; SyncCollider has already
// scaled it.
btTransform PhysicsWorld::ShapePose(const Collider& collider, Vec3 position) {
    return btTransform(ToBullet(collider.Self().Rotation()), ToBullet(position)) * collider.state->shape->offset;
}

// The cast is unchecked: the collider must have a shape, and that shape must be convex.
const btConvexShape& PhysicsWorld::ConvexOf(const Collider& collider) {
    return static_cast<const btConvexShape&>(*collider.state->shape->shape);
}

// A dynamic body answers with its saved motion, v + w × r about its saved origin: turning at (0,
// 2, 0) rad/s, a point 1 m along x gains (0, 0, -2) m/s.
btVector3 PhysicsWorld::VelocityBefore(const btCollisionObject& object, const btVector3& point) {
    if (const Rigidbody* owner = OwnerOf(object)) {
        const BodyState& state = *owner->state;
        if (state.body->isKinematicObject())
            return state.body->getVelocityInLocalPoint(point - state.body->getCenterOfMassPosition());
        return state.linearBefore + state.angularBefore.cross(point - state.previous.getOrigin());
    }
    // A collider that moves itself has no owner but is a btRigidBody; its turning is not counted.
    if (const auto* body = btRigidBody::upcast(&object)) return body->getLinearVelocity();
    return {0, 0, 0};
}

bool PhysicsWorld::MayPair(const btCollisionObject& a, const btCollisionObject& b) const {
    if (&a == &b) return false;
    const Rigidbody* ownerA = OwnerOf(a);
    // Two colliders without a body both have a null owner, which must not make them one body.
    if (ownerA && ownerA == OwnerOf(b)) return false;
    const bool triggerA = !a.hasContactResponse(), triggerB = !b.hasContactResponse();
    if (triggerA && triggerB) return false;
    // A static trigger pairs with a kinematic body, but a static floor and a kinematic platform do
    // not.
    if (!a.isStaticOrKinematicObject() || !b.isStaticOrKinematicObject()) return true;
    // Neither is pushed about: only a trigger and something that moves have anything to tell.
    return (triggerA || triggerB) && (a.isKinematicObject() || b.isKinematicObject());
}

bool PhysicsWorld::Meets(const btCollisionObject& a, const btCollisionObject& b) const {
    if (!(layerMasks[a.getUserIndex2()] & LayerBit(b.getUserIndex2()))) return false;
    return ignoredObjects.empty() || !ignoredObjects.contains(Ordered(&a, &b));
}

// Finer than the test on objects: parts of one body may lie on different layers, while their
// shared object carries one.
bool PhysicsWorld::Meets(const Collider& a, const Collider& b) const {
    if (!(layerMasks[a.Self().Layer()] & LayerBit(b.Self().Layer()))) return false;
    return ignored.empty() || !ignored.contains(Ordered(&a, &b));
}

// Bullet asks this when two boxes begin to overlap, not at each step, so layers and ignored pairs
// are left to NearPhase.
bool PhysicsWorld::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return world->MayPair(*static_cast<const btCollisionObject*>(a->m_clientObject),
                          *static_cast<const btCollisionObject*>(b->m_clientObject));
}

void PhysicsWorld::NearPhase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    PhysicsWorld* self = Find();
    // The algorithm lives in the dispatcher's memory, so it is destroyed by hand and then given
    // back. With the pointer null, Bullet makes a new one if the pair meets again.
    const auto forget = [&] {
        if (!pair.m_algorithm) return;
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    };
    // Layers and ignored pairs change at run time, so a pair that stopped meeting drops what it knew.
    if (self && !self->Meets(a, b)) return forget();
    const bool trigger = !a.hasContactResponse() || !b.hasContactResponse();
    if (self && trigger && self->NoteTriggerInMesh(a, b)) return forget();
    // Bullet's callback skips a pair that needs no collision, such as two sleepers, so clearing
    // its points here would lose an overlap that nothing finds anew.
    if (self && trigger && pair.m_algorithm && dispatcher.needsCollision(&a, &b)) {
        // A trigger's pair that is tested again holds what overlaps now. Bullet keeps a point that slid out along
        // its normal, deeper and deeper, for as long as the two boxes meet.
        btManifoldArray& manifolds = self->triggerManifolds;
        // The array is reused between pairs, and getAllContactManifolds appends to it.
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void PhysicsWorld::RefreshIgnored() {
    ignoredChanged = false;
    ignoredObjects.clear();
    for (auto [a, b] : ignored) {
        const btCollisionObject* objectA = ObjectOf(*a);
        const btCollisionObject* objectB = ObjectOf(*b);
        // A collider out of the world has no object and is left out; Attach and Detach set
        // ignoredChanged, so its pairs are looked up again.
        if (objectA && objectB) ignoredObjects.insert(Ordered(objectA, objectB));
    }
}

void PhysicsWorld::FindInside(Collider& trigger) {
    struct Inside : btCollisionWorld::ContactResultCallback {
        PhysicsWorld* world;
        Collider* trigger;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return world->MayPair(*ObjectOf(*trigger), other) && world->Meets(*ObjectOf(*trigger), other);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            // Bullet also reports points that are merely near: a gap of 0.01 is skipped, while 0
            // or -0.02 counts as inside.
            if (point.getDistance() > 0) return 0;
            // Bullet may hand over the two objects in either order.
            const bool triggerIsA = a->getCollisionObject() == ObjectOf(*trigger);
            Collider* other =
                triggerIsA ? ColliderOf(b->getCollisionObject(), indexB) : ColliderOf(a->getCollisionObject(), indexA);
            if (other && world->Meets(*trigger, *other)) {
                world->Contacts().NoteInside(*trigger, *other, FromBullet(point.getPositionWorldOnB()));
            }
            return 0;
        }
    };
    // Whatever moved earlier in this sync must be where the test looks.
    world.UpdateOwedAabbs();
    Inside inside;
    inside.world = this;
    inside.trigger = &trigger;
    inside.m_collisionFilterGroup = -1;
    inside.m_collisionFilterMask = -1;
    world.contactTest(trigger.state->object.get(), inside);
}

// A body comes before those below it in the tree, as an object has more ancestors than its parent.
// The stable sort keeps the order among bodies of equal depth.
void PhysicsWorld::SortBodies() {
    const auto depth = [](const Rigidbody* body) {
        int levels = 0;
        for (Ref<Object> above = body->Self().Parent(); above; above = above->Parent()) ++levels;
        return levels;
    };
    std::ranges::stable_sort(bodies, {}, depth);
}

}  // namespace kestrun::detail
