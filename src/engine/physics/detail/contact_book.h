/// Which colliders touch and which stand in triggers, from step to step, and the contacts that this brings.
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/detail/bullet.h"

namespace kestrun::detail {

class PhysicsWorld;

class ContactBook {
public:
    /// `a` is the trigger for a trigger's pair. The normal points towards `a`; the velocity is b's less a's.
    struct Touch {
        Collider* a;
        Collider* b;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    /// Reads the manifolds after a step, and queues what changed since the last scan.
    void Scan(PhysicsWorld& world);
    /// Hands the queued contacts to both sides. Handlers may change anything, the world included.
    void Deliver();

    /// A trigger that something went through within one step.
    void NotePassed(Collider& trigger, Collider& other, Vec3 point);
    /// A touch that a collider moving itself made, kept until the next scan.
    void NoteTouch(const Touch& touch);
    /// A collider that moves itself moved, and so its touches start afresh.
    void NoteMoved(const Collider& mover);
    /// A pair found overlapping outside a step, such as a trigger shown over a sleeping body.
    void NoteInside(Collider& trigger, Collider& other, Vec3 point);
    /// A trigger's pair that the step found overlapping without a manifold of Bullet's.
    void NoteOverlap(Collider& trigger, Collider& other, Vec3 point);
    /// Drops its pairs without a word, as when it leaves the world.
    void Forget(const Collider& collider);

private:
    enum class Kind { Entered, Exited, Collided };
    using Key = std::pair<const Collider*, const Collider*>;
    struct Event {
        Kind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    /// A pair as a step saw it. Where one pair is seen more than once, a point of the manifolds comes first, and of
    /// those the last that lies deeper than the surface, else the first.
    struct Sighting {
        Key key;
        Touch touch;
        bool fromManifold = false;
        bool deep = false;
        int order = 0;  ///< when it was seen, among the sightings of one scan
    };
    /// Sorted by key, one entry for each pair.
    using Pairs = std::vector<Sighting>;

    static Key KeyOf(const Collider* a, const Collider* b) { return a < b ? Key{a, b} : Key{b, a}; }
    static bool Holds(const Pairs& pairs, const Key& key);
    /// Sorts what was seen and keeps one sighting of each pair.
    static void Settle(Pairs& seen);
    void Queue(Kind kind, const Touch& touch);
    void ReadManifold(PhysicsWorld& world, const btPersistentManifold& manifold);

    // Those of the latest scan and those of this one, whose memory is kept from step to step.
    Pairs inside, touching, seenInside, seenTouching;
    std::map<Key, Touch> held, passed, moverTouches;
    std::set<const Collider*> moved;
    std::vector<Sighting> overlaps;  ///< noted within this step
    std::vector<Event> events;
};

}  // namespace kestrun::detail
