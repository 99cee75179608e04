/*
 * Narrows Bullet's per-step passes to the objects that can move. Objects enter `moving` when they
 * are added, unless they stay still, and the passes over boxes, kinematic velocities and islands
 * walk that list instead of the whole world. A second list, `owed`, holds objects whose box is to
 * be refreshed at the next update. The two island passes number objects by their order in
 * `moving`, so the list must not change between them.
 */
#include "engine/physics/detail/dynamics_world.h"

#include <algorithm>
#include <utility>

namespace kestrun::detail {

namespace {

// Bullet flags a body without mass as static, and such a body can carry the kinematic flag as
// well; that one still moves.
bool StaysStill(const btCollisionObject& object) { return object.isStaticObject() && !object.isKinematicObject(); }

/// The tags that Bullet's own pass gives an object that takes no part in islands.
void MarkOutsideIslands(btCollisionObject& object) {
    object.setIslandTag(-1);
    object.setCompanionId(-2);
}

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // The base constructor has already made an island manager in Bullet's aligned memory, so it is
    // destroyed and freed by hand. Clearing the ownership flag keeps the base destructor from
    // freeing `islands`, which is a member.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands;
    m_ownsIslandManager = false;
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    Track(*object);
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    Track(*body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    Track(*body);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    // Bullet hands a rigid body on from here to `removeRigidBody`, so `Untrack` may run twice; the
    // second time it finds nothing.
    Untrack(*object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    Untrack(*body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::Track(btCollisionObject& object) {
    // Adding a rigid body passes through `addCollisionObject` too.
    if (StaysStill(object)) return MarkOutsideIslands(object);
    if (std::ranges::find(moving, &object) == moving.end()) moving.push_back(&object);
}

// Drops every entry in `owed`, since an object may be there more than once. The gap in `moving` is
// filled from the end, so order is not kept: taking B from A, B, C, D leaves A, D, C.
void DynamicsWorld::Untrack(const btCollisionObject& object) {
    std::erase(owed, &object);
    if (const auto found = std::ranges::find(moving, &object); found != moving.end()) {
        *found = moving.back();
        moving.pop_back();
    }
}

void DynamicsWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) return btDiscreteDynamicsWorld::updateAabbs();
    // A static object's box changes only where it is moved by hand, which updates the box there and then.
    for (btCollisionObject* object : moving) {
        if (object->isActive()) updateSingleAabb(object);
    }
    // The loop above has served the owed objects that are active; this one catches those that fell
    // asleep after they were queued.
    for (btCollisionObject* object : std::exchange(owed, {})) {
        if (!object->isActive()) updateSingleAabb(object);
    }
}

void DynamicsWorld::UpdateAabbSoon(btCollisionObject& object) {
    // `updateAabbs` passes over sleeping objects and those that stay still, so their boxes are
    // updated at once.
    if (StaysStill(object) || !object.isActive()) return updateSingleAabb(&object);
    // One that is owed twice is updated twice, which costs less than looking for it.
    owed.push_back(&object);
}

// Serves what is still owed, awake or asleep. After `updateAabbs` has emptied the list there is
// nothing to do.
void DynamicsWorld::UpdateOwedAabbs() {
    for (btCollisionObject* object : std::exchange(owed, {})) updateSingleAabb(object);
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (btCollisionObject* object : moving) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (!body || !body->isKinematicObject() || body->getActivationState() == ISLAND_SLEEPING) continue;
        const btTransform& now = body->getWorldTransform();
        const btTransform& was = body->getInterpolationWorldTransform();
        // Most kinematic bodies only slide: their velocity needs no turn measured between two rotations.
        if (!(timeStep > 0) || !(now.getBasis() == was.getBasis())) {
            body->saveKinematicState(timeStep);
            continue;
        }
        // A slide of 0.1 m in a step of 0.02 s gives 5 m/s.
        const btVector3 velocity = (now.getOrigin() - was.getOrigin()) / timeStep;
        const btVector3 still(0, 0, 0);
        body->setLinearVelocity(velocity);
        body->setAngularVelocity(still);
        body->setInterpolationLinearVelocity(velocity);
        body->setInterpolationAngularVelocity(still);
        // The next step measures from this pose; without it, a body that had stopped would keep a
        // velocity.
        body->setInterpolationWorldTransform(now);
    }
}

void DynamicsWorld::Islands::updateActivationState(btCollisionWorld* collisionWorld, btDispatcher* dispatcher) {
    int index = 0;
    for (btCollisionObject* object : world.moving) {
        // Only dynamic objects get a number: for dynamic A, kinematic K and dynamic B, A is 0, B
        // is 1, and the union-find has two elements.
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, collisionWorld);
}

// Counts dynamic objects just as `updateActivationState` did, so that `index` meets the same
// element. Objects joined by contacts get the same root as their tag.
void DynamicsWorld::Islands::storeIslandActivationState(btCollisionWorld*) {
    int index = 0;
    for (btCollisionObject* object : world.moving) {
        if (object->isStaticOrKinematicObject()) {
            MarkOutsideIslands(*object);
            continue;
        }
        object->setIslandTag(getUnionFind().find(index));
        // Islands name their objects by their place in the world's array.
        getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
        object->setCompanionId(-1);
        ++index;
    }
}

}  // namespace kestrun::detail
