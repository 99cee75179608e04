#include "engine/physics/detail/physics_world.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"

namespace kestrun::detail {

PhysicsWorld::PhysicsWorld() {
    layerMasks.fill(everyLayer);
    filter.world = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&PhysicsWorld::NearPhase);
    // Only what moved needs a new box; whatever moves something by hand updates its box there and then.
    world.setForceUpdateAllAabbs(false);
    // A moving box reaches this many half-sizes ahead in the way it goes, so that it meets the tree of what stays
    // still once in a dozen steps at a walk rather than at every one; each meeting is a search of that whole tree.
    broadphase.setVelocityPrediction(boxLead);
    world.setGravity(ToBullet(Physics::defaultGravity));
}

PhysicsWorld::~PhysicsWorld() {
    for (int i = world.getNumConstraints() - 1; i >= 0; --i) world.removeConstraint(world.getConstraint(i));
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
        world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }
}

PhysicsWorld& PhysicsWorld::Get() { return SystemOf<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return Engine::Find<PhysicsWorld>(); }

void PhysicsWorld::Run(Phase phase) {
    switch (phase) {
        case Phase::BeforePhysics: WritePoses(false); break;
        case Phase::PhysicsStep: Step(Time::Delta()); break;
        case Phase::AfterPhysics: WritePoses(true); break;
        default: break;
    }
}

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0)) return;
    SyncChanges(true);
    std::map<const Rigidbody*, int> groundedWheels;
    for (WheelCollider* wheel : std::vector(wheels)) {
        if (wheel->Probe(seconds)) ++groundedWheels[wheel->body.Get()];
    }
    for (WheelCollider* wheel : std::vector(wheels)) {
        if (wheel->hit.grounded) wheel->Push(seconds, groundedWheels[wheel->body.Get()]);
    }
    for (Rigidbody* body : bodies) {
        BodyState& state = *body->state;
        state.previous = state.body->getWorldTransform();
        state.linearBefore = state.body->getLinearVelocity();
        state.angularBefore = state.body->getAngularVelocity();
    }
    world.stepSimulation(seconds, 0, seconds);
    // A step too short for Bullet to take leaves the boxes it would have updated.
    world.UpdateOwedAabbs();
    RebalanceStatics();
    ClampFastBodies();
    WritePoses(false);
    SweepFastBodies();
    contacts.Scan(*this);
    contacts.Deliver();
}

void PhysicsWorld::WritePoses(bool between) {
    const float blend = Time::PhysicsBlend();
    for (Rigidbody* body : std::vector(bodies)) {
        BodyState& state = *body->state;
        const btRigidBody& rigid = *state.body;
        // A body whose object was put somewhere goes there, and is not drawn back.
        if (rigid.isStaticOrKinematicObject() || state.teleport) continue;
        if (!rigid.isActive() && !state.drawnBetween) continue;
        Pose pose = FromBullet(rigid.getWorldTransform());
        if (between) {
            const Pose from = FromBullet(state.previous);
            pose = {Lerp(from.position, pose.position, blend), Slerp(from.rotation, pose.rotation, blend)};
        }
        state.drawnBetween = between;
        state.writing = true;
        body->Self().SetPose(pose);
        // Reading the poses back asks for word of the next change.
        body->Self().WorldPose();
        for (Collider* collider : state.solids) collider->Self().WorldPose();
        for (Collider* collider : state.triggers) collider->Self().WorldPose();
        state.writing = false;
        state.teleport = false;
        if (!between) {
            for (Collider* collider : state.triggers) {
                btCollisionObject& object = *collider->state->object;
                object.setWorldTransform(rigid.getWorldTransform() * collider->state->offset);
                world.updateSingleAabb(&object);
            }
        }
    }
}

void PhysicsWorld::RebalanceStatics() {
    // Bullet moves what stays still into a tree of its own one leaf at a time, which leaves a lopsided tree after a
    // scene loads: rebuild it once many have arrived. Bullet's own mending of that tree, a few dozen passes a step for
    // a hundred steps after any arrival, leaves it deeper than the rebuild did, and so it is never asked for.
    constexpr int manyArrivals = 64;
    btDbvt& still = broadphase.m_sets[1];
    broadphase.m_fixedleft = 0;
    if (std::abs(still.m_leaves - balancedLeaves) < manyArrivals) return;
    still.optimizeTopDown();
    balancedLeaves = still.m_leaves;
}

namespace {

/// How far a shape posed so reaches from `from` along `direction`, in m.
btScalar Reach(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
               const btVector3& direction) {
    if (const auto* compound = dynamic_cast<const btCompoundShape*>(&shape)) {
        btScalar reach = 0;
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btTransform child = pose * compound->getChildTransform(i);
            reach = std::max(reach, Reach(*compound->getChildShape(i), child, from, direction));
        }
        return reach;
    }
    if (const auto* convex = dynamic_cast<const btConvexShape*>(&shape)) {
        const btVector3 local = convex->localGetSupportingVertex(pose.getBasis().transpose() * direction);
        return (pose * local - from).dot(direction);
    }
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    return ((high - low).absolute().dot(direction.absolute())) / 2 + ((low + high) / 2 - from).dot(direction);
}

}  // namespace

void PhysicsWorld::ClampFastBodies() {
    struct FirstSolid : btCollisionWorld::ClosestConvexResultCallback {
        const PhysicsWorld* world;
        const btCollisionObject* self;
        FirstSolid(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return object.hasContactResponse() && world->MayPair(object, *self) && world->Meets(object, *self);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
            // What the sphere meets while moving along or away from it, such as a rider seated on the body, is left
            // to the solver: only what it runs into could be tunnelled through, and stopping at the rest would hold
            // the body where it is. What it runs into counts even when the sphere touches it from the start: left to
            // the solver, a fast body falling onto the ground sinks through it.
            const btVector3 normal =
                inWorld ? result.m_hitNormalLocal
                        : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
            return ClosestConvexResultCallback::addSingleResult(result, inWorld);
        }
    };
    for (Rigidbody* body : bodies) {
        btRigidBody& rigid = *body->state->body;
        const btTransform& from = body->state->previous;
        btTransform to = rigid.getWorldTransform();
        const float threshold = body->state->sweepBeyond;
        if (rigid.isStaticOrKinematicObject() || threshold <= 0) continue;
        // The sphere goes with the middle of the shapes: from an origin at the foot of a body standing on the
        // ground, it would touch the ground from the start.
        btVector3 low, high;
        rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 middle = (low + high) / 2;
        const btVector3 start = from * middle, end = to * middle;
        const btScalar travel = (end - start).length();
        if (travel <= threshold) continue;
        // The sphere is swept on as far as the shapes reach ahead of it, so that it finds what their front end
        // would sink into by the end of the step: a capsule falling on its end would stand half inside the ground
        // before the sphere at its middle touched it.
        const btScalar radius = body->state->sweepRadius;
        const btVector3 ahead = (end - start) / travel;
        const btVector3 last =
            end + ahead * std::max<btScalar>(0, Reach(*rigid.getCollisionShape(), to, end, ahead) - radius);
        const btSphereShape sphere(radius);
        FirstSolid sweep(start, last);
        sweep.world = this;
        sweep.self = &rigid;
        sweep.m_collisionFilterGroup = -1;
        sweep.m_collisionFilterMask = -1;
        world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), start),
                              btTransform(btQuaternion::getIdentity(), last), sweep);
        if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1) continue;
        // It goes no further than the sphere, nor than the step took it, and out along the normal of what the
        // sphere met until its shapes clear the plane there.
        const btVector3 normal = sweep.m_hitNormalWorld.normalized();
        const btScalar reached = std::min<btScalar>(sweep.m_closestHitFraction, travel / (last - start).length());
        const btVector3 stop = start.lerp(last, reached);
        to.setOrigin(to.getOrigin() + (stop - end));
        const btScalar depth =
            Reach(*rigid.getCollisionShape(), to, stop, -normal) - (stop - sweep.m_hitPointWorld).dot(normal);
        // A hair inside, so that the next step finds the contact and its solver stops the body there with the speed
        // it came at, which the contact reports. Bullet looks into a compound shape only where the boxes overlap: a
        // body stopped clear of one, however little, would be swept and stopped again at every step and never touch.
        // Never out beyond where the step set off from, though: a sphere that starts inside what it meets, such as a
        // ragdoll's part held within the body, gives a normal that says nothing of the way out.
        const btScalar approach = std::max<btScalar>(0, (start - stop).dot(normal));
        to.setOrigin(to.getOrigin() + normal * std::clamp<btScalar>(depth - sweepOverlap, 0, approach));
        rigid.setWorldTransform(to);
        rigid.setInterpolationWorldTransform(to);
        world.updateSingleAabb(&rigid);
    }
}

void PhysicsWorld::SweepFastBodies() {
    struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
        PhysicsWorld* world;
        Collider* self;
        std::vector<std::pair<Collider*, Vec3>> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return !object.hasContactResponse() && world->MayPair(object, *ObjectOf(*self));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            Collider* trigger = ColliderOf(result.m_hitCollisionObject, -1);
            if (trigger && world->Meets(*trigger, *self))
                found.emplace_back(trigger, FromBullet(result.m_hitPointLocal));
            return 1;
        }
    };
    for (Rigidbody* body : bodies) {
        const BodyState& state = *body->state;
        const btRigidBody& rigid = *state.body;
        const float travel = (rigid.getWorldTransform().getOrigin() - state.previous.getOrigin()).length();
        if (!rigid.isActive() || travel <= state.sweepBeyond) continue;
        for (Collider* collider : state.solids) {
            auto* convex = dynamic_cast<btConvexShape*>(collider->state->shape->shape.get());
            if (!convex) continue;
            TriggerSweep sweep;
            sweep.world = this;
            sweep.self = collider;
            sweep.m_collisionFilterGroup = -1;
            sweep.m_collisionFilterMask = -1;
            const btTransform& offset = collider->state->offset;
            world.convexSweepTest(convex, state.previous * offset, rigid.getWorldTransform() * offset, sweep);
            for (auto [trigger, point] : sweep.found) contacts.NotePassed(*trigger, *collider, point);
        }
    }
}

}  // namespace kestrun::detail
