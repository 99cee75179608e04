/// The physics world: the engine's system that keeps the Bullet world in step with the objects.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/detail/contact_book.h"
#include "engine/physics/detail/dynamics_world.h"
#include "engine/physics/detail/state.h"
#include "engine/physics/physics.h"

namespace kestrun {

class Joint;
class WheelCollider;

namespace detail {

struct QueryFilter;

/// The pair in a set's order, whichever way round it is given.
template <class T>
std::pair<T*, T*> Ordered(T* a, T* b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

class PhysicsWorld final : public System {
public:
    /// Motion within one step beyond this share of a body's smallest radius is swept for tunnelling and triggers.
    static constexpr float ccdThreshold = 0.5f;
    static constexpr float ccdSweptSphere = 0.9f;  ///< the share of that radius that the swept sphere has
    static constexpr float sweepOverlap = 0.001f;  // m into what it meets that a swept body is stopped
    /// How far ahead a moving body's box in the broadphase reaches, in half-sizes of the box.
    static constexpr float boxLead = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The world of the running engine, made on first use.
    static PhysicsWorld& Get();
    /// Null once the engine has ended it, or before anything made it.
    static PhysicsWorld* Find();

    void Run(Phase phase) override;

    /// Brings the Bullet world up to date with every collider and body that changed since the last call, ready for a
    /// query.
    void Sync();
    /// As `Sync`, but what the query cannot meet wherever it stands is left for the step: a look along a street
    /// need not wait for every walker and car that moved since the last one. Where all it meets did nothing but move,
    /// the world is left as it stands and those are tested where they now are, by `TestAside`: a look then changes
    /// nothing of what the next step does.
    void Sync(const QueryFilter& query);
    /// Whether the latest query's sync left the object where the broadphase has it, for `TestAside`.
    bool IsAside(const btCollisionObject& object) const;
    /// Calls `test` for each object that the latest query's sync left aside and the query meets, posed for the while
    /// where it now stands.
    void TestAside(const QueryFilter& query, const std::function<void(btCollisionObject&)>& test);

    void Queue(Collider& collider);
    void Queue(Rigidbody& body);
    /// Its object's pose changed.
    void Moved(Collider& collider);
    /// Out of the world at once and without a word.
    void Remove(Collider& collider);
    void Remove(Rigidbody& body);
    void Forget(const Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void Add(WheelCollider& wheel) { wheels.push_back(&wheel); }
    void Remove(WheelCollider& wheel) { std::erase(wheels, &wheel); }

    /// The collider that a Bullet object and its child index stand for; null for one of ours that has none.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* object);
    /// Whether any of a body's solids lies in those layers: one with none can give a query nothing.
    static bool HasSolidIn(const btCollisionObject& body, LayerMask layers);
    /// The world's object for a collider, which is its body's when it is a part of one.
    static const btCollisionObject* ObjectOf(const Collider& collider);
    static const btCollisionObject* ObjectOf(const Rigidbody& body);
    /// The world pose of a collider's shape were its object at `position`, as it is turned now.
    static btTransform ShapePose(const Collider& collider, Vec3 position);
    /// The shape of a collider that stands in the world and is convex.
    static const btConvexShape& ConvexOf(const Collider& collider);
    /// The body that the object is, or rides on.
    static Rigidbody* OwnerOf(const btCollisionObject& object);
    /// The velocity of a point of it at the start of the latest step, in m/s.
    static btVector3 VelocityBefore(const btCollisionObject& object, const btVector3& point);

    /// Whether the two may ever touch or trigger, which holds for as long as they stay in the world as they are.
    bool MayPair(const btCollisionObject& a, const btCollisionObject& b) const;
    /// Whether their layers meet and they do not ignore each other, as of now.
    bool Meets(const btCollisionObject& a, const btCollisionObject& b) const;
    bool Meets(const Collider& a, const Collider& b) const;

    btDiscreteDynamicsWorld& Bullet() { return world; }
    ContactBook& Contacts() { return contacts; }

    std::array<LayerMask, 32> layerMasks;
    std::set<std::pair<const Collider*, const Collider*>> ignored;
    /// World objects of ignored pairs, which the near phase skips.
    std::set<std::pair<const btCollisionObject*, const btCollisionObject*>> ignoredObjects;
    bool ignoredChanged = false;
    bool resort = false;  ///< a body moved in the tree

private:
    struct Filter : btOverlapFilterCallback {
        const PhysicsWorld* world;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    static void NearPhase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    /// Notes whether a trigger that rides a body overlaps a mesh of the static world, for its events alone: they
    /// need one triangle that it overlaps, where Bullet's own test works out the depth at each triangle under it.
    /// False for any other pair, which Bullet tests.
    bool NoteTriggerInMesh(const btCollisionObject& a, const btCollisionObject& b);

    void Queue(Collider& collider, bool onlyMoved);
    /// Sets aside what the query meets among the changes since the last step, if those only moved it; false, with
    /// nothing set aside, where one of them is of any other kind.
    bool SetAsideMoves(const QueryFilter& query);
    /// Where it is to stand once synced: where its object was put, or where the last step left it.
    static btTransform PoseAfterSync(const Rigidbody& body);
    /// Where it is to stand once synced, or none if that takes more than a move.
    static std::optional<btTransform> PoseAfterSync(const Collider& collider);
    void Step(float seconds);
    /// As `Sync`; where a step follows at once, the boxes of what moves are left to it.
    void SyncChanges(bool forStep, const QueryFilter* query = nullptr);
    /// Whether a change that only moved it may wait, since the query passes by it wherever it is.
    bool MayWait(const Collider& collider, const QueryFilter& query) const;
    bool MayWait(const Rigidbody& body, const QueryFilter& query) const;
    /// Moves what may no longer wait from `waiting` to `dirty`.
    template <class T>
    void TakeReady(std::vector<T*>& waiting, std::vector<T*>& dirty, const QueryFilter& query) const;
    /// Its box follows its new place, now or with the step that follows.
    void UpdateBox(btCollisionObject& object);
    /// Whether its sync would change nothing in the world.
    static bool KeepsItsPlace(const Collider& collider);
    void SyncCollider(Collider& collider);
    void SyncBody(Rigidbody& body);
    void Attach(Collider& collider, Rigidbody* body);
    void Detach(Collider& collider);
    void PlaceStandalone(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void RefreshIgnored();
    /// Stops a fast body where a sweep of its inner sphere first meets something solid, as Bullet does only for
    /// bodies of one convex shape.
    void ClampFastBodies();
    void RebalanceStatics();
    void SweepFastBodies();
    /// Writes each moving body's pose to its object: the simulated one, or one drawn between the last two steps.
    void WritePoses(bool between);
    void SyncJoints();
    void SortBodies();
    /// Notes what a trigger that just came into the world holds, which the step would miss where all sleeps.
    void FindInside(Collider& trigger);
    void Release(Rigidbody& body);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Filter filter;
    ContactBook contacts;

    std::vector<Collider*> dirtyColliders;
    std::vector<Rigidbody*> dirtyBodies;
    std::vector<std::pair<btCollisionObject*, btTransform>> aside;  ///< by the latest query's sync, with their poses
    std::vector<Rigidbody*> bodies;                                 ///< in the world, parents before children
    std::vector<Joint*> joints;
    std::vector<WheelCollider*> wheels;
    bool stepFollows = false;                  ///< while syncing for the step
    mutable btManifoldArray triggerManifolds;  ///< kept for its memory
    int balancedLeaves = 0;                    ///< in Bullet's tree of what stays still, when it was last rebuilt
};

}  // namespace detail
}  // namespace kestrun
