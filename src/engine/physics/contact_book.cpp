#include "engine/physics/detail/contact_book.h"

#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::detail {

namespace {

/// Bullet keeps points a little apart for a while; nearer than this they touch, in m.
constexpr float touchDistance = 0.01f;

}  // namespace

void ContactBook::Scan(PhysicsWorld& world) {
    seenInside.clear();
    seenTouching.clear();
    btDispatcher& dispatcher = *world.Bullet().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        ReadManifold(world, *dispatcher.getManifoldByIndexInternal(i));
    }
    for (auto it = held.begin(); it != held.end();) {
        const btCollisionObject* a = PhysicsWorld::ObjectOf(*it->second.a);
        const btCollisionObject* b = PhysicsWorld::ObjectOf(*it->second.b);
        if (a && b && !a->isActive() && !b->isActive()) {
            seenInside.try_emplace(it->first, it->second);
            ++it;
        } else {
            it = held.erase(it);
        }
    }
    for (auto& [key, touch] : seenInside) {
        if (!inside.contains(key)) Queue(Kind::Entered, touch);
    }
    for (auto& [key, touch] : inside) {
        if (!seenInside.contains(key)) Queue(Kind::Exited, touch);
    }
    for (auto& [key, touch] : passed) {
        if (inside.contains(key) || seenInside.contains(key)) continue;
        Queue(Kind::Entered, touch);
        Queue(Kind::Exited, touch);
    }
    passed.clear();
    std::swap(inside, seenInside);

    // A collider that moves itself keeps its touches until it moves again.
    for (auto& [key, touch] : touching) {
        if (touch.a->MovesItself() && !moved.contains(touch.a)) seenTouching.try_emplace(key, touch);
    }
    seenTouching.merge(moverTouches);
    moverTouches.clear();
    moved.clear();
    for (auto& [key, touch] : seenTouching) {
        if (!touching.contains(key)) Queue(Kind::Collided, touch);
    }
    std::swap(touching, seenTouching);
}

void ContactBook::ReadManifold(PhysicsWorld& world, const btPersistentManifold& manifold) {
    const btCollisionObject* objectA = manifold.getBody0();
    const btCollisionObject* objectB = manifold.getBody1();
    const bool triggers = !objectA->hasContactResponse() || !objectB->hasContactResponse();
    const bool swap = !objectB->hasContactResponse();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > (triggers ? 0 : touchDistance)) continue;
        Collider* a = PhysicsWorld::ColliderOf(objectA, point.m_index0);
        Collider* b = PhysicsWorld::ColliderOf(objectB, point.m_index1);
        if (!a || !b || !world.Meets(*a, *b)) continue;
        const btVector3 where = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2;
        Touch touch{
            a, b, FromBullet(where), FromBullet(point.m_normalWorldOnB),
            FromBullet(PhysicsWorld::VelocityBefore(*objectB, where) - PhysicsWorld::VelocityBefore(*objectA, where))};
        if (swap) touch = {b, a, touch.point, -touch.normal, -touch.relativeVelocity};
        auto& seen = triggers ? seenInside : seenTouching;
        const auto [entry, added] = seen.try_emplace(KeyOf(a, b), touch);
        // The deepest point stands for the pair.
        if (!added && point.getDistance() < 0 && !triggers) entry->second = touch;
    }
}

void ContactBook::NotePassed(Collider& trigger, Collider& other, Vec3 point) {
    passed.try_emplace(KeyOf(&trigger, &other), Touch{&trigger, &other, point, {}, {}});
}

void ContactBook::NoteTouch(const Touch& touch) {
    moved.insert(touch.a);
    moverTouches.insert_or_assign(KeyOf(touch.a, touch.b), touch);
}

void ContactBook::NoteMoved(const Collider& mover) { moved.insert(&mover); }

void ContactBook::NoteInside(Collider& trigger, Collider& other, Vec3 point) {
    held.try_emplace(KeyOf(&trigger, &other), Touch{&trigger, &other, point, {}, {}});
}

void ContactBook::Forget(const Collider& collider) {
    const auto involves = [&](const auto& entry) { return entry.second.a == &collider || entry.second.b == &collider; };
    for (auto* pairs : {&inside, &touching, &held, &passed, &moverTouches}) std::erase_if(*pairs, involves);
    moved.erase(&collider);
}

void ContactBook::Queue(Kind kind, const Touch& touch) {
    events.push_back({kind, *touch.a, *touch.b, touch.point, touch.normal, touch.relativeVelocity});
}

void ContactBook::Deliver() {
    const auto tell = [](Kind kind, Collider& self, const Contact& contact) {
        const auto step = [&](Component& component) {
            switch (kind) {
                case Kind::Entered: component.TriggerEntered(contact); break;
                case Kind::Exited: component.TriggerExited(contact); break;
                case Kind::Collided: component.Collided(contact); break;
            }
        };
        self.Self().Deliver(step);
        if (const Rigidbody* body = self.Body().Get(); body && &body->Self() != &self.Self())
            body->Self().Deliver(step);
    };
    for (const Event& event : std::exchange(events, {})) {
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        if (!a || !b || !a->IsRunning() || !b->IsRunning()) continue;
        tell(event.kind, *a, {b->Self(), *b, b->Body(), *a, event.point, event.normal, event.relativeVelocity});
        if (!a->IsRunning() || !b->IsRunning()) continue;
        tell(event.kind, *b, {a->Self(), *a, a->Body(), *b, event.point, -event.normal, -event.relativeVelocity});
    }
}

}  // namespace kestrun::detail
