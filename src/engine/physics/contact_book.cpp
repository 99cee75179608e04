/*
 * Each scan gathers the pairs that overlap or touch now, from Bullet's manifolds and from what was
 * noted since the last scan, and compares them with the pairs of that scan. Differences become
 * events, which `Deliver` later hands to both sides. The pair lists hold plain pointers, so a
 * collider must be forgotten before it dies; events hold `Ref`s and are checked on delivery.
 */
#include "engine/physics/detail/contact_book.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::detail {

namespace {

/// Bullet keeps points a little apart for a while; nearer than this they touch, in m.
constexpr float touchDistance = 0.01f;

}  // namespace

bool ContactBook::Holds(const Pairs& pairs, const Key& key) {
    // A binary search, so the list must be sorted by key, as `Settle` leaves it and as `Forget`
    // keeps it.
    const auto found = std::ranges::lower_bound(pairs, key, {}, &Sighting::key);
    return found != pairs.end() && found->key == key;
}

void ContactBook::Settle(Pairs& seen) {
    // The sort is not stable, so the order of arrival is written down first to break ties. Of one
    // pair's sightings 0 shallow, 1 deep, 2 deep, 3 noted, number 2 is kept; with none deep it is
    // number 0.
    for (size_t i = 0; i < seen.size(); ++i) seen[i].order = static_cast<int>(i);
    std::ranges::sort(
        seen, [](const Sighting& a, const Sighting& b) { return a.key != b.key ? a.key < b.key : a.order < b.order; });
    size_t kept = 0;
    for (size_t first = 0; first < seen.size();) {
        size_t end = first + 1;
        size_t chosen = first;
        for (; end < seen.size() && seen[end].key == seen[first].key; ++end) {
            if (seen[end].fromManifold && seen[end].deep) chosen = end;
        }
        // `kept` never passes `first`, so this overwrites no sighting that is still to be read.
        seen[kept++] = seen[chosen];
        first = end;
    }
    seen.resize(kept);
}

void ContactBook::Scan(PhysicsWorld& world) {
    seenInside.clear();
    seenTouching.clear();
    btDispatcher& dispatcher = *world.Bullet().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        ReadManifold(world, *dispatcher.getManifoldByIndexInternal(i));
    }
    // Added after the manifolds' points, so that where a pair has both and none is deep, `Settle`
    // takes the manifold's.
    seenInside.insert(seenInside.end(), overlaps.begin(), overlaps.end());
    overlaps.clear();
    for (auto it = held.begin(); it != held.end();) {
        const btCollisionObject* a = PhysicsWorld::ObjectOf(*it->second.a);
        const btCollisionObject* b = PhysicsWorld::ObjectOf(*it->second.b);
        // The step reports nothing for a pair that sleeps, so a held pair is repeated here for as
        // long as both are inactive. Once either wakes or leaves the world the entry goes, and the
        // manifolds or overlaps must show the pair or it counts as exited.
        if (a && b && !a->isActive() && !b->isActive()) {
            seenInside.push_back({it->first, it->second});
            ++it;
        } else {
            it = held.erase(it);
        }
    }
    Settle(seenInside);
    for (const Sighting& seen : seenInside) {
        if (!Holds(inside, seen.key)) Queue(Kind::Entered, seen.touch);
    }
    for (const Sighting& was : inside) {
        if (!Holds(seenInside, was.key)) Queue(Kind::Exited, was.touch);
    }
    for (auto& [key, touch] : passed) {
        // A pair inside before or after the step is already covered by the two comparisons above;
        // only one in neither list gets both events here. This needs both lists, so it comes
        // before the swap.
        if (Holds(inside, key) || Holds(seenInside, key)) continue;
        Queue(Kind::Entered, touch);
        Queue(Kind::Exited, touch);
    }
    passed.clear();
    std::swap(inside, seenInside);

    // A collider that moves itself keeps its touches until it moves again.
    for (const Sighting& was : touching) {
        // Without this a mover standing still would lose its touch and be told of it again at its
        // next move. One that moved and meets the same collider again hears nothing new either, as
        // `touching` still holds the pair; a touch that ends is dropped silently.
        if (was.touch.a->MovesItself() && !moved.contains(was.touch.a)) seenTouching.push_back({was.key, was.touch});
    }
    for (auto& [key, touch] : moverTouches) seenTouching.push_back({key, touch});
    moverTouches.clear();
    moved.clear();
    Settle(seenTouching);
    for (const Sighting& seen : seenTouching) {
        if (!Holds(touching, seen.key)) Queue(Kind::Collided, seen.touch);
    }
    std::swap(touching, seenTouching);
}

void ContactBook::ReadManifold(PhysicsWorld& world, const btPersistentManifold& manifold) {
    const int points = manifold.getNumContacts();
    if (points == 0) return;
    const btCollisionObject* objectA = manifold.getBody0();
    const btCollisionObject* objectB = manifold.getBody1();
    const bool triggers = !objectA->hasContactResponse() || !objectB->hasContactResponse();
    // Puts the trigger first. If both are triggers, B's collider becomes `a`.
    const bool swap = !objectB->hasContactResponse();
    Pairs& seen = triggers ? seenInside : seenTouching;
    // Of a run of points of one pair only the one that would stand for it is kept, as `Settle` chooses: the last
    // that lies deeper than the surface, else the first.
    Collider* a = nullptr;
    Collider* b = nullptr;
    const btManifoldPoint* chosen = nullptr;
    bool deep = false;
    const auto keep = [&] {
        if (!chosen) return;
        const btVector3 where = (chosen->getPositionWorldOnA() + chosen->getPositionWorldOnB()) / 2;
        Touch touch{
            a, b, FromBullet(where), FromBullet(chosen->m_normalWorldOnB),
            FromBullet(PhysicsWorld::VelocityBefore(*objectB, where) - PhysicsWorld::VelocityBefore(*objectA, where))};
        // Seen from the other side, the normal and velocity turn round; the key is the same either
        // way.
        if (swap) touch = {b, a, touch.point, -touch.normal, -touch.relativeVelocity};
        seen.push_back({KeyOf(a, b), touch, true, deep});
    };
    for (int i = 0; i < points; ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A trigger needs a real overlap, while solids may be a little apart: at 0.005 m two
        // solids touch, but a trigger is not entered.
        if (point.getDistance() > (triggers ? 0 : touchDistance)) continue;
        // One Bullet object can stand for several colliders of a body, so each point is looked up
        // by its child index and one manifold may yield several pairs.
        Collider* pointA = PhysicsWorld::ColliderOf(objectA, point.m_index0);
        Collider* pointB = PhysicsWorld::ColliderOf(objectB, point.m_index1);
        if (!pointA || !pointB) continue;
        const bool pointDeep = !triggers && point.getDistance() < 0;
        if (chosen && pointA == a && pointB == b) {
            if (pointDeep) {
                chosen = &point;
                deep = true;
            }
            continue;
        }
        // Asked once for each run, not for each point. A refused pair leaves the current run open,
        // so points P-Q, P-R (refused), P-Q still make one sighting.
        if (!world.Meets(*pointA, *pointB)) continue;
        keep();
        a = pointA;
        b = pointB;
        chosen = &point;
        deep = pointDeep;
    }
    // The last run has no following pair to close it.
    keep();
}

void ContactBook::NotePassed(Collider& trigger, Collider& other, Vec3 point) {
    // The first point noted for a pair stays, whereas `NoteTouch` keeps the latest.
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

void ContactBook::NoteOverlap(Collider& trigger, Collider& other, Vec3 point) {
    overlaps.push_back({KeyOf(&trigger, &other), Touch{&trigger, &other, point, {}, {}}});
}

void ContactBook::Forget(const Collider& collider) {
    const auto involves = [&](const Touch& touch) { return touch.a == &collider || touch.b == &collider; };
    // The `seen` lists may still hold the collider, but `Scan` clears them before it reads them.
    for (Pairs* pairs : {&inside, &touching, &overlaps}) {
        std::erase_if(*pairs, [&](const Sighting& sighting) { return involves(sighting.touch); });
    }
    for (auto* pairs : {&held, &passed, &moverTouches}) {
        std::erase_if(*pairs, [&](const auto& entry) { return involves(entry.second); });
    }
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
        // The body's object hears too, unless it is the collider's own, which would then be told
        // twice.
        if (const Rigidbody* body = self.Body().Get(); body && &body->Self() != &self.Self())
            body->Self().Deliver(step);
    };
    // The list is taken out first, so events that handlers cause go to a fresh one and wait for
    // the next delivery.
    for (const Event& event : std::exchange(events, {})) {
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        if (!a || !b || !a->IsRunning() || !b->IsRunning()) continue;
        tell(event.kind, *a, {b->Self(), *b, b->Body(), event.point, event.normal, event.relativeVelocity});
        // The first side's handlers may have stopped either collider, and then the second side is
        // not told.
        if (!a->IsRunning() || !b->IsRunning()) continue;
        tell(event.kind, *b, {a->Self(), *a, a->Body(), event.point, -event.normal, -event.relativeVelocity});
    }
}

}  // namespace kestrun::detail
