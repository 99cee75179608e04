#include "engine/physics/detail/casts.h"

#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::detail {

namespace {

/// A hit nearer than this share of the cast is one that began inside the collider.
constexpr float startedInside = 1e-5f;

const btCollisionObject& ObjectOfProxy(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

/// Whether a query tests what the broadphase found: one that the query's sync set aside is tested where it now stands.
bool Meets(const QueryFilter& filter, const PhysicsWorld& world, const btBroadphaseProxy* proxy) {
    const btCollisionObject& object = ObjectOfProxy(proxy);
    return filter.Admits(object) && !world.IsAside(object);
}

/// A query's callback, which lets the filter judge what the broadphase found: its own group and mask let every
/// object through.
template <class Base>
struct Filtered : Base {
    const QueryFilter* filter;
    const PhysicsWorld* world;

    Filtered(const QueryFilter& filter, const PhysicsWorld& world) : filter(&filter), world(&world) {
        this->m_collisionFilterGroup = -1;
        this->m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Meets(*filter, *world, proxy); }
};

/// Keeps the nearest hit of each collider.
struct Gathered {
    std::map<Collider*, std::pair<float, RaycastHit>> nearest;
    btVector3 direction;  ///< of the cast
    float headOn = 0;     ///< the filter's

    void Note(Collider* collider, float fraction, float length, const btVector3& point, const btVector3& normal) {
        // Begun inside or touching, the cast is let out and along, but not head-on further in: a capsule standing
        // on a top must meet it at once, yet one that walks into a volume it overlaps must not stick there.
        if (fraction < startedInside && normal.normalized().dot(direction.normalized()) > -headOn) return;
        auto [entry, added] = nearest.try_emplace(collider, fraction, RaycastHit{});
        if (!added && entry->second.first <= fraction) return;
        entry->second = {fraction,
                         {FromBullet(point), FromBullet(normal.normalized()), fraction * length, *collider,
                          collider->Body(), collider->Self()}};
    }

    /// A hit that Bullet reports on `object`, kept if the filter takes the collider there. `shape` names the part of
    /// a mesh or a compound that was hit; the normal is in the object's frame unless `normalInWorld`.
    void Note(const QueryFilter& filter, const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* shape,
              float fraction, float length, const btVector3& point, const btVector3& normal, bool normalInWorld) {
        Collider* collider = PhysicsWorld::ColliderOf(&object, shape ? shape->m_triangleIndex : -1);
        if (!collider || !filter.Admits(*collider)) return;
        Note(collider, fraction, length, point,
             normalInWorld ? normal : object.getWorldTransform().getBasis() * normal);
    }

    std::vector<RaycastHit> Sorted(bool nearestOnly) {
        std::vector<std::pair<float, RaycastHit>> all;
        for (auto& [collider, hit] : nearest) all.push_back(hit);
        std::ranges::sort(all, {}, [](const auto& hit) { return hit.first; });
        if (nearestOnly && all.size() > 1) all.resize(1);
        std::vector<RaycastHit> hits;
        for (auto& [fraction, hit] : all) hits.push_back(hit);
        return hits;
    }
};

}  // namespace

bool QueryFilter::Admits(const btCollisionObject& object) const {
    if (&object == skip) return false;
    const bool trigger = !object.hasContactResponse();
    if (onlyTriggers ? !trigger : trigger && triggers == Triggers::Ignore) return false;
    // A body's colliders are judged one by one; a body with none in the layers is passed by whole, which spares a
    // ray along a street the test of every car and walker on it.
    if (object.getUserIndex() == bodyItem) return PhysicsWorld::HasSolidIn(object, layers);
    return layers & LayerBit(object.getUserIndex2());
}

bool QueryFilter::Admits(const Collider& collider) const { return layers & LayerBit(collider.Self().Layer()); }

std::vector<RaycastHit> CastRay(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                                bool nearestOnly) {
    struct Callback : Filtered<btCollisionWorld::RayResultCallback> {
        using Filtered::Filtered;
        Gathered gathered;
        btVector3 from, to;

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
            const float fraction = result.m_hitFraction;
            gathered.Note(*filter, *result.m_collisionObject, result.m_localShapeInfo, fraction, (to - from).length(),
                          from.lerp(to, fraction), result.m_hitNormalLocal, normalInWorld);
            return m_closestHitFraction;
        }
    };
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync(filter);
    Callback callback(filter, world);
    callback.from = from;
    callback.to = to;
    callback.gathered.direction = to - from;
    callback.gathered.headOn = filter.headOn;
    // The exact test against solid shapes: the quicker one is centimetres out on a wide box, which is enough to miss
    // a floor that a ray starts just above.
    callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.Bullet().rayTest(from, to, callback);
    const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    world.TestAside(filter, [&](btCollisionObject& object) {
        btCollisionWorld::rayTestSingle(start, end, &object, object.getCollisionShape(), object.getWorldTransform(),
                                        callback);
    });
    return callback.gathered.Sorted(nearestOnly);
}

std::vector<RaycastHit> CastShape(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                  const QueryFilter& filter, bool nearestOnly) {
    struct Callback : Filtered<btCollisionWorld::ConvexResultCallback> {
        using Filtered::Filtered;
        Gathered gathered;
        float length;

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
            gathered.Note(*filter, *result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitFraction, length,
                          result.m_hitPointLocal, result.m_hitNormalLocal, normalInWorld);
            return m_closestHitFraction;
        }
    };
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync(filter);
    Callback callback(filter, world);
    callback.length = (to.getOrigin() - from.getOrigin()).length();
    callback.gathered.direction = to.getOrigin() - from.getOrigin();
    callback.gathered.headOn = filter.headOn;
    world.Bullet().convexSweepTest(&shape, from, to, callback);
    const btScalar allowed = world.Bullet().getDispatchInfo().m_allowedCcdPenetration;
    world.TestAside(filter, [&](btCollisionObject& object) {
        btCollisionWorld::objectQuerySingle(&shape, from, to, &object, object.getCollisionShape(),
                                            object.getWorldTransform(), callback, allowed);
    });
    return callback.gathered.Sorted(nearestOnly);
}

std::vector<Ref<Collider>> Overlapping(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter) {
    struct Callback : Filtered<btCollisionWorld::ContactResultCallback> {
        using Filtered::Filtered;
        const btCollisionObject* probe;
        std::vector<Ref<Collider>> found;

        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (point.getDistance() > 0) return 0;
            const bool probeIsA = a->getCollisionObject() == probe;
            Collider* collider = probeIsA ? PhysicsWorld::ColliderOf(b->getCollisionObject(), indexB)
                                          : PhysicsWorld::ColliderOf(a->getCollisionObject(), indexA);
            if (collider && filter->Admits(*collider) &&
                std::ranges::find(found, Ref<Collider>(collider)) == found.end()) {
                found.emplace_back(*collider);
            }
            return 0;
        }
    };
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync(filter);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    Callback callback(filter, world);
    callback.probe = &probe;
    world.Bullet().contactTest(&probe, callback);
    world.TestAside(filter,
                    [&](btCollisionObject& object) { world.Bullet().contactPairTest(&probe, &object, callback); });
    return callback.found;
}

}  // namespace kestrun::detail
