/*
 * Lets a query account for moves that are still queued, without syncing the world. SetAsideMoves
 * fills the shared aside list with Bullet objects and the poses they will have, and TestAside then
 * puts each admitted object there for the length of one test. IsAside tells whether an object is
 * on that list. If a queued change is more than a move, the list is emptied and false is returned.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/detail/casts.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::detail {

namespace {

btTransform PoseOf(const Object& object) { return ToBullet(object.WorldPose()); }

}  // namespace

btTransform PhysicsWorld::PoseAfterSync(const Rigidbody& body) {
    const BodyState& state = *body.state;
    // Only a queued teleport takes the object's pose; otherwise the simulated pose stands, which
    // may differ from the one drawn.
    return state.queued && state.teleport ? PoseOf(body.Self()) : state.body->getWorldTransform();
}

std::optional<btTransform> PhysicsWorld::PoseAfterSync(const Collider& collider) {
    const ColliderState& state = *collider.state;
    const Object& object = collider.Self();
    // A changed scale needs a new shape, which a pose alone cannot express.
    if (!state.onlyMoved || !state.inWorld || ToBullet(object.WorldScale()) != state.shapeScale) return std::nullopt;
    if (!state.object) return std::nullopt;
    const Rigidbody* owner = collider.MovesItself() ? nullptr : object.GetInParents<Rigidbody>().Get();
    // A change of owner is more than a move, and so is moving a solid collider on a body, as that
    // alters the body's own shape.
    if (owner != state.body || (owner && !collider.IsTrigger())) return std::nullopt;
    const btTransform pose = PoseOf(object) * state.shape->offset;
    if (!owner) return pose;
    // A trigger riding a body keeps its place on the body as its object has it against the body's.
    return PoseAfterSync(*owner) * PoseOf(owner->Self()).inverseTimes(pose);
}

bool PhysicsWorld::SetAsideMoves(const QueryFilter& query) {
    aside.clear();
    const auto note = [this](btCollisionObject* object, const btTransform& pose) {
        // Keeps one entry for each object, the latest. A trigger noted with its body can be noted
        // again by the collider loop, and that later pose wins.
        std::erase_if(aside, [object](const auto& entry) { return entry.first == object; });
        aside.emplace_back(object, pose);
    };
    for (Rigidbody* body : dirtyBodies) {
        if (MayWait(*body, query)) continue;
        const BodyState& state = *body->state;
        if (!state.inWorld || state.rebuild || !body->IsRunning()) return aside.clear(), false;
        const btTransform pose = PoseAfterSync(*body);
        note(state.body.get(), pose);
        for (Collider* trigger : state.triggers) note(trigger->state->object.get(), pose * trigger->state->offset);
    }
    for (Collider* collider : dirtyColliders) {
        if (MayWait(*collider, query)) continue;
        if (KeepsItsPlace(*collider)) continue;
        const std::optional<btTransform> pose = PoseAfterSync(*collider);
        if (!pose) return aside.clear(), false;
        note(collider->state->object.get(), *pose);
    }
    return true;
}

bool PhysicsWorld::IsAside(const btCollisionObject& object) const {
    return std::ranges::any_of(aside, [&](const auto& entry) { return entry.first == &object; });
}

void PhysicsWorld::TestAside(const QueryFilter& query, const std::function<void(btCollisionObject&)>& test) {
    for (auto& [object, pose] : aside) {
        if (!query.Admits(*object)) continue;
        const btTransform was = object->getWorldTransform();
        object->setWorldTransform(pose);
        test(*object);
        // The old pose goes back at once, so the world is left as the last sync had it.
        object->setWorldTransform(was);
    }
}

}  // namespace kestrun::detail
