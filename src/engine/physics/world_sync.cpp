/*
 * Carries changes to colliders and bodies into Bullet's world. Queue notes a changed item once,
 * and SyncChanges works the lists off, colliders before bodies, because attaching or detaching a
 * solid part leaves its body to be rebuilt. A solid part becomes a child of its body's compound;
 * triggers and colliders without a body get objects of their own. Ignored pairs, the order of
 * bodies and joints follow once both lists are empty. A sync for a query may leave moves waiting
 * that the query cannot meet.
 */
#include "engine/core/fault.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/casts.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::detail {

namespace {

btTransform PoseOf(const Object& object) { return ToBullet(object.WorldPose()); }

/// The largest sphere about the body's centre that its shapes surely hold, for continuous collision.
float InnerRadius(const btCompoundShape& compound) {
    // Takes half the shortest side of each child's box and keeps the least: a 2 × 1 × 4 box gives
    // 0.5, and a ball of radius 0.3 beside it brings that to 0.3. Zero doubles as "none yet", and
    // is the result for an empty compound.
    float radius = 0;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        btVector3 low, high;
        compound.getChildShape(i)->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) / 2;
        const float inner = std::min({half.x(), half.y(), half.z()});
        radius = radius == 0 ? inner : std::min(radius, inner);
    }
    return radius;
}

/// The parts share the mass by the volume of their boxes, each about its own centre and then moved out to it.
btVector3 Inertia(const btCompoundShape& compound, float mass) {
    std::vector<float> volumes;
    float total = 0;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        btVector3 low, high;
        compound.getChildShape(i)->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        volumes.push_back(size.x() * size.y() * size.z());
        total += volumes.back();
    }
    btVector3 inertia(0, 0, 0);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        // With 10 kg over volumes 1 and 3 the parts get 2.5 and 7.5 kg. If the boxes have no
        // volume, the parts share equally.
        const float share = total > 0 ? mass * volumes[i] / total : mass / compound.getNumChildShapes();
        btVector3 own(0, 0, 0);
        compound.getChildShape(i)->calculateLocalInertia(share, own);
        const btVector3 d = compound.getChildTransform(i).getOrigin();
        // The parallel axis rule, about the body's origin: 2 kg at 3 m along x adds nothing about
        // x and 18 kg·m² about y and z.
        inertia += own + share * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                           d.x() * d.x() + d.y() * d.y());
    }
    return inertia;
}

// The compound holds bare pointers to shapes that the colliders own. The body is pointed back at
// the compound because it may have been using a solid's shape directly; the list of solids is left
// alone.
void EmptyShape(BodyState& body) {
    while (body.compound.getNumChildShapes() > 0) body.compound.removeChildShapeByIndex(0);
    body.direct = false;
    body.body->setCollisionShape(&body.compound);
}

}  // namespace

void PhysicsWorld::Queue(Collider& collider) { Queue(collider, false); }

// onlyMoved survives only if each change since the last sync was a move: a reshape followed by a
// move stays a full change, so neither KeepsItsPlace nor MayWait can pass over it.
void PhysicsWorld::Queue(Collider& collider, bool onlyMoved) {
    ColliderState& state = *collider.state;
    if (std::exchange(state.queued, true)) {
        state.onlyMoved = state.onlyMoved && onlyMoved;
        return;
    }
    state.onlyMoved = onlyMoved;
    dirtyColliders.push_back(&collider);
}

void PhysicsWorld::Queue(Rigidbody& body) {
    if (std::exchange(body.state->queued, true)) return;
    dirtyBodies.push_back(&body);
}

void PhysicsWorld::Moved(Collider& collider) {
    // The world writes a body's pose onto its object, which moves none of the body's parts against it.
    const Rigidbody* body = collider.state->body;
    if (!body || !body->state->writing) Queue(collider, true);
}

// The pairs are bare pointers that RefreshIgnored follows, so none may outlast its collider.
void PhysicsWorld::Forget(const Collider& collider) {
    if (std::erase_if(ignored, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; })) {
        ignoredChanged = true;
    }
}

void PhysicsWorld::Sync() {
    SyncChanges(false);
    world.UpdateOwedAabbs();
}

void PhysicsWorld::Sync(const QueryFilter& query) {
    // Brought into the broadphase now, a move would find its new pairs before those that the step finds, and so
    // change the order in which the step's solver takes its contacts.
    if (!SetAsideMoves(query)) SyncChanges(false, &query);
    // Only a step leaves boxes owed, for a query within it such as a wheel's.
    world.UpdateOwedAabbs();
}

// A solid part has no object of its own and so never waits, since its move alters its body's
// shape.
bool PhysicsWorld::MayWait(const Collider& collider, const QueryFilter& query) const {
    const ColliderState& state = *collider.state;
    return state.onlyMoved && state.inWorld && state.object && !query.Admits(*state.object);
}

// Syncing a body also places its triggers, so the body may not wait if the query admits one of
// them.
bool PhysicsWorld::MayWait(const Rigidbody& body, const QueryFilter& query) const {
    const BodyState& state = *body.state;
    if (!state.inWorld || state.rebuild || !body.IsRunning() || query.Admits(*state.body)) return false;
    return std::ranges::none_of(state.triggers,
                                [&](const Collider* trigger) { return query.Admits(*trigger->state->object); });
}

template <class T>
void PhysicsWorld::TakeReady(std::vector<T*>& waiting, std::vector<T*>& dirty, const QueryFilter& query) const {
    // Those that may still wait go to the front, and ready is the rest: if only B of A, B and C
    // must be synced now, ready holds B. The order within either half is not kept.
    const auto ready = std::ranges::partition(waiting, [&](T* item) { return MayWait(*item, query); });
    dirty.assign(ready.begin(), ready.end());
    waiting.erase(ready.begin(), ready.end());
}

void PhysicsWorld::SyncChanges(bool forStep, const QueryFilter* query) {
    // Read by UpdateBox, and so set for the length of this sync only.
    stepFollows = forStep;
    std::vector<Collider*> waitingColliders;
    std::vector<Rigidbody*> waitingBodies;
    while (!dirtyColliders.empty() || !dirtyBodies.empty()) {
        // The list is taken out before it is walked, so a sync that queues something does not
        // disturb the loop. A body queued by Attach is reached in this same pass.
        for (Collider* collider : std::exchange(dirtyColliders, {})) {
            if (query && MayWait(*collider, *query)) {
                waitingColliders.push_back(collider);
                continue;
            }
            // Cleared first, so that a change made during the sync can queue the collider again.
            // One that waits keeps the flag and is not listed twice.
            collider->state->queued = false;
            SyncCollider(*collider);
        }
        for (Rigidbody* body : std::exchange(dirtyBodies, {})) {
            if (query && MayWait(*body, *query)) {
                waitingBodies.push_back(body);
                continue;
            }
            body->state->queued = false;
            SyncBody(*body);
        }
        // What was synced since may have taken a waiting part out of the world, or given a waiting body a part
        // that the query meets or a new shape.
        if (query) {
            TakeReady(waitingColliders, dirtyColliders, *query);
            TakeReady(waitingBodies, dirtyBodies, *query);
        }
    }
    // Both lists are empty here, so what waited becomes the start of the next sync.
    dirtyColliders = std::move(waitingColliders);
    dirtyBodies = std::move(waitingBodies);
    // Comes after the loop, since attaching and detaching change which object stands for a
    // collider.
    if (ignoredChanged) RefreshIgnored();
    if (std::exchange(resort, false)) SortBodies();
    SyncJoints();
    stepFollows = false;
}

// Ahead of a step the new box is only owed, to be settled by UpdateOwedAabbs; at other times it is
// brought up to date at once.
void PhysicsWorld::UpdateBox(btCollisionObject& object) {
    if (stepFollows) return world.UpdateAabbSoon(object);
    world.updateSingleAabb(&object);
}

bool PhysicsWorld::KeepsItsPlace(const Collider& collider) {
    const ColliderState& state = *collider.state;
    // A part on its body's own object keeps its place on the body wherever the object goes, unless it was scaled.
    return state.onlyMoved && state.inWorld && !state.object && state.body && &state.body->Self() == &collider.Self() &&
           ToBullet(collider.Self().WorldScale()) == state.shapeScale;
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    ColliderState& state = *collider.state;
    const Object& object = collider.Self();
    if (KeepsItsPlace(collider)) return;
    // A collider that moves itself stands alone even below a body.
    Rigidbody* owner = collider.MovesItself() ? nullptr : object.GetInParents<Rigidbody>().Get();
    const bool wanted = collider.IsRunning() && (!owner || owner->IsRunning());
    const btVector3 scale = ToBullet(object.WorldScale());
    if (wanted && (state.reshape || scale != state.shapeScale)) {
        // Bullet still points at the old shape, which the next line replaces.
        Detach(collider);
        state.shape = collider.MakeShape(object.WorldScale());
        // The centre must grow with the shape: (0, 1, 0) at scale (1, 2, 1) becomes (0, 2, 0).
        if (state.shape) state.shape->offset.setOrigin(ToBullet(collider.Center() * object.WorldScale()));
        state.shapeScale = scale;
        state.reshape = false;
    }
    if (wanted && state.shape && !state.shape->shape->isConvex() && owner && !owner->IsKinematic()) {
        Faults::Report(fmt::format("{}: a mesh collider cannot be a part of a dynamic body", object.Path()));
        state.shape.reset();
    }
    if (!wanted || !state.shape) return Detach(collider);
    const bool standalone = !owner || collider.IsTrigger();
    // A new owner, or a change between solid and trigger, needs another kind of place in Bullet,
    // so the collider is taken out and attached afresh. Otherwise it is enough to move it.
    const bool placed = state.inWorld && state.body == owner && state.asTrigger == collider.IsTrigger() &&
                        (state.object != nullptr) == standalone;
    if (!placed) {
        Detach(collider);
        Attach(collider, owner);
        return;
    }
    // The layer may change without a new attachment, and Meets reads it from here.
    if (state.object) state.object->setUserIndex2(object.Layer());
    if (standalone) return PlaceStandalone(collider);
    // Measured against the body, so a part that travels with it stops here: a body at x = 10 and
    // its part at 12 give 2, and so do 20 and 22.
    const btTransform offset = PoseOf(owner->Self()).inverseTimes(PoseOf(object) * state.shape->offset);
    if (offset == state.offset) return;
    state.offset = offset;
    BodyState& body = *owner->state;
    const auto child = std::ranges::find(body.solids, &collider) - body.solids.begin();
    body.compound.updateChildTransform(static_cast<int>(child), offset);
    if (body.inWorld) UpdateBox(*body.body);
}

void PhysicsWorld::PlaceStandalone(Collider& collider) {
    ColliderState& state = *collider.state;
    const btTransform pose = PoseOf(collider.Self()) * state.shape->offset;
    if (state.body) {
        state.offset = PoseOf(state.body->Self()).inverseTimes(pose);
        // Follows the body as Bullet has it, not its object, which may have been moved before the
        // body is synced. SyncBody places the trigger again after such a move.
        state.object->setWorldTransform(state.body->state->body->getWorldTransform() * state.offset);
    } else {
        state.object->setWorldTransform(pose);
    }
    if (state.object->getBroadphaseHandle()) UpdateBox(*state.object);
}

// Expects a detached collider with a shape. A solid part is only listed here and reaches Bullet
// when its body is rebuilt.
void PhysicsWorld::Attach(Collider& collider, Rigidbody* owner) {
    ColliderState& state = *collider.state;
    state.inWorld = true;
    state.asTrigger = collider.IsTrigger();
    state.body = owner;
    ignoredChanged = ignoredChanged || !ignored.empty();
    if (owner && !collider.IsTrigger()) {
        owner->state->solids.push_back(&collider);
        owner->state->rebuild = true;
        // RebuildBody adds the child at this offset, so it must be known before the body is
        // synced.
        state.offset = PoseOf(owner->Self()).inverseTimes(PoseOf(collider.Self()) * state.shape->offset);
        return Queue(*owner);
    }
    if (collider.MovesItself()) {
        // Unlike a plain collision object, a btRigidBody carries a velocity, which VelocityBefore
        // reads.
        auto body = std::make_unique<btRigidBody>(0.f, nullptr, state.shape->shape.get());
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        state.object = std::move(body);
    } else {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setCollisionShape(state.shape->shape.get());
    }
    btCollisionObject& object = *state.object;
    object.setUserPointer(&collider);
    // ColliderOf casts the user pointer by this tag, so the two must agree.
    object.setUserIndex(standaloneItem);
    object.setUserIndex2(collider.Self().Layer());
    if (collider.IsTrigger())
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A solid part has returned above, so this is a body's trigger. Being kinematic lets MayPair
    // pair it with static colliders.
    if (owner) {
        owner->state->triggers.push_back(&collider);
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    if (object.isKinematicObject()) {
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Static shapes sleep, so that only what moves is tested against them.
        object.forceActivationState(ISLAND_SLEEPING);
    }
    PlaceStandalone(collider);
    if (auto* body = btRigidBody::upcast(&object)) {
        // The -1 masks set each group bit, leaving the choice to Filter and NearPhase.
        world.addRigidBody(body, -1, -1);
    } else {
        world.addCollisionObject(&object, -1, -1);
    }
    if (collider.IsTrigger()) FindInside(collider);
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderState& state = *collider.state;
    if (!state.inWorld) return;
    contacts.Forget(collider);
    ignoredChanged = ignoredChanged || !ignored.empty();
    if (state.object) {
        // The world keeps a bare pointer, so the object leaves it before it is freed.
        world.removeCollisionObject(state.object.get());
        state.object.reset();
        if (state.body) std::erase(state.body->state->triggers, &collider);
    } else if (state.body) {
        BodyState& body = *state.body->state;
        std::erase(body.solids, &collider);
        // Until it is rebuilt the body holds no shape that may go with the part.
        EmptyShape(body);
        body.rebuild = true;
        Queue(*state.body);
    }
    // Cleared last, as the steps above still need the body.
    state.body = nullptr;
    state.inWorld = false;
}

// The dirty list holds bare pointers, so no entry may be left behind.
void PhysicsWorld::Remove(Collider& collider) {
    Detach(collider);
    if (collider.state->queued) std::erase(dirtyColliders, &collider);
    collider.state->queued = false;
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
    BodyState& state = *body.state;
    if (!body.IsRunning()) return Remove(body);
    btRigidBody& rigid = *state.body;
    rigid.setUserIndex2(body.Self().Layer());
    // A body new to the world takes its pose in here, which also clears teleport, so the move
    // below is skipped for it.
    if (!state.inWorld || state.rebuild) RebuildBody(body);
    if (!state.teleport) return;
    state.teleport = false;
    const btTransform pose = PoseOf(body.Self());
    if (pose == rigid.getWorldTransform()) return;
    rigid.setWorldTransform(pose);
    // A kinematic body that goes further than its own size in a step was put there, not moved: it passed through
    // whatever lay between, and a velocity measured over the jump would fling what it lands against.
    const btVector3 jump = pose.getOrigin() - rigid.getInterpolationWorldTransform().getOrigin();
    // With placedBeyond at 1 m, a jump of 3 m leaves no motion to measure, while one of 0.4 m
    // keeps the old pose and so gives the body a velocity.
    if (body.IsKinematic() && jump.length() > state.placedBeyond) rigid.setInterpolationWorldTransform(pose);
    if (!body.IsKinematic()) {
        rigid.setInterpolationWorldTransform(pose);
        // VelocityBefore measures from this pose, which must not lie on the far side of the jump.
        state.previous = pose;
        rigid.activate(true);
        // What it touched where it was would push it about where it is.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rigid.getBroadphaseHandle(), &dispatcher);
    }
    UpdateBox(rigid);
    for (Collider* collider : state.triggers) PlaceStandalone(*collider);
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    BodyState& state = *body.state;
    btRigidBody& rigid = *state.body;
    // Taken out and added again because Bullet sorts a body by its kind as it is added, and
    // because its pairs were made for the old shape.
    if (state.inWorld) world.removeRigidBody(&rigid);
    state.rebuild = false;
    EmptyShape(state);
    for (Collider* collider : state.solids) {
        state.compound.addChildShape(collider->state->offset, collider->state->shape->shape.get());
    }
    // One solid on the body's own object, about its middle, is the body's shape as it stands.
    const Collider* only = state.solids.size() == 1 ? state.solids.front() : nullptr;
    // The compound stays filled even then, since Inertia and InnerRadius read the parts from it.
    state.direct = only && &only->Self() == &body.Self() && only->state->shape->offset == btTransform::getIdentity();
    rigid.setCollisionShape(state.direct ? only->state->shape->shape.get() : &state.compound);
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.IsKinematic()) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia = Inertia(state.compound, body.Mass());
        // A body without shapes turns like a ball of half a metre.
        if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * body.Mass());
        rigid.setMassProps(body.Mass(), inertia);
        // A body that was kinematic is still barred from sleeping, and setActivationState would
        // not lift that; forcing it does.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
    }
    // At zero mass setMassProps also marks the body static; writing the flags read before it drops
    // that mark.
    rigid.setCollisionFlags(flags);
    rigid.updateInertiaTensor();
    // Bullet keeps (1 - d)^t of the speed after t seconds, so this d makes it fall as e^(-drag·t).
    // A drag of 1 gives d = 0.632 and leaves about 37% after a second.
    rigid.setDamping(1 - std::exp(-body.Drag()), 1 - std::exp(-body.AngularDrag()));
    const auto factor = [](uint8_t frozen) {
        // A frozen axis gets 0, which cancels pushes along it: x and z frozen give (0, 1, 0).
        return btVector3(frozen & Rigidbody::x ? 0 : 1, frozen & Rigidbody::y ? 0 : 1, frozen & Rigidbody::z ? 0 : 1);
    };
    rigid.setLinearFactor(factor(body.FrozenPosition()));
    rigid.setAngularFactor(factor(body.FrozenRotation()));
    // The world sweeps fast bodies itself, with its layers and ignored pairs; Bullet's own sweep is left off.
    const float radius = InnerRadius(state.compound);
    state.sweepBeyond = ccdThreshold * radius;
    state.sweepRadius = ccdSweptSphere * radius;
    // A cube with sides of 1 m has a radius of 0.5 and so a limit of 1 m. Without shapes the limit
    // is 0, and SyncBody takes each kinematic move as a placing.
    state.placedBeyond = 2 * radius;
    if (!state.inWorld) {
        const btTransform pose = PoseOf(body.Self());
        rigid.setWorldTransform(pose);
        // Both poses start equal, so that no velocity is measured from wherever the Bullet body
        // was before.
        rigid.setInterpolationWorldTransform(pose);
        state.previous = pose;
        state.teleport = false;
        state.inWorld = true;
        bodies.push_back(&body);
        SortBodies();
    }
    world.addRigidBody(&rigid, -1, -1);
    // Must follow addRigidBody, which gives a dynamic body the world's gravity unless the flag
    // below is already set. The flag also keeps a later change of the world's gravity off this
    // body.
    rigid.setGravity(body.UsesGravity() ? world.getGravity() : btVector3(0, 0, 0));
    if (!body.UsesGravity())
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    else
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // A sleeping body would not respond to its new shape, mass or gravity.
    rigid.activate(true);
    // Colliders are synced before bodies, so a trigger may have been placed before its body had
    // this pose.
    for (Collider* collider : state.triggers) PlaceStandalone(*collider);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyState& state = *body.state;
    if (state.queued) std::erase(dirtyBodies, &body);
    state.queued = false;
    if (!state.inWorld) return;
    Release(body);
    // Detach erases from the body's lists, so the loops walk copies.
    for (Collider* collider : std::vector(state.solids)) {
        Detach(*collider);
        Queue(*collider);
    }
    for (Collider* collider : std::vector(state.triggers)) {
        Detach(*collider);
        Queue(*collider);
    }
    world.removeRigidBody(state.body.get());
    std::erase(bodies, &body);
    state.inWorld = false;
    // Detaching a solid part queued the body again, so the flag and the list entry are cleared a
    // second time.
    state.queued = false;
    std::erase(dirtyBodies, &body);
}

}  // namespace kestrun::detail
