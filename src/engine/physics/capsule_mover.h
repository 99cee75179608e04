/// A capsule moved by hand, for characters on foot and in flight: it slides along walls, walks up slopes and steps,
/// knows its ground, and rides what it stands on.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/physics/colliders.h"

namespace kestrun {

/// Kinematic: it pushes bodies aside and no body pushes it, so it stops a speeding car dead. What it bumps into
/// hears `Collided` after the next step, as it does itself, once for each touch. It stands upright: keep its direction
/// along y. It sweeps every move, so nothing solid is passed through and no trigger on the way is missed.
class CapsuleMover : public CapsuleCollider {
public:
    /// Bits of what a move ran into.
    enum Blocked : uint8_t { free = 0, sides = 1, above = 2, below = 4 };

    float slopeLimit = 45;      // degrees from level of the steepest ground it walks up
    float stepOffset = 0.3f;    // m of ledge it steps up onto while grounded
    float skinWidth = 0.02f;    // m kept between it and what it touches
    float groundReach = 0.08f;  // m below its foot within which ground holds it

    /// Moves at once, as far as the world allows, sliding along what it meets. Gives the `Blocked` bits.
    uint8_t Move(Vec3 displacement);
    /// Takes a new height and centre. A foot that now reaches lower than it did comes down no further than what lies
    /// below: a flyer drawn in to a ball skims the street with its feet under it, and grown back it must stand on the
    /// street, not inside it, where no sweep would stop it falling.
    void Resize(float height, Vec3 center);

    bool IsGrounded() const { return grounded; }
    Vec3 GroundNormal() const { return groundNormal; }
    const Ref<Collider>& Ground() const { return ground; }
    /// From its foot down to what lies below, in m; infinite beyond `within`.
    float GroundDistance(float within = 100) const;
    /// Of the latest move, in m/s.
    Vec3 Velocity() const { return velocity; }

private:
    bool MovesItself() const override { return true; }

    struct Sweep {
        Vec3 reached;
        bool hit = false;
        Vec3 normal;
        Ref<Collider> collider;
        Vec3 point;
        float distance = 0;  ///< m to the hit
    };
    /// How far the capsule gets along `motion` from `from`, keeping its skin; notes what it touches if `touches`.
    Sweep Cast(Vec3 from, Vec3 motion, bool touches = true) const;

    Vec3 Slide(Vec3 from, Vec3 motion, uint8_t& blocked);
    void NotePassedTriggers(Vec3 from, Vec3 to);
    void FindGround(Vec3 at);
    /// What a ray straight down from the lowest point of the capsule meets within its ground's reach.
    std::optional<Sweep> UnderFoot(Vec3 at) const;
    /// The face that the capsule's round foot met on an edge, which its sweep sees as a slant.
    Vec3 SurfaceNormal(const Sweep& sweep) const;
    bool WalkableHit(const Sweep& sweep) const { return sweep.hit && Walkable(SurfaceNormal(sweep)); }
    /// The middle of the capsule with its object at `at`.
    Vec3 Middle(Vec3 at) const;
    /// The lowest point of the capsule with its object at `at`.
    float Foot(Vec3 at) const;
    /// Whether the sweep met what the capsule may stand on: low enough on its round foot, and level enough.
    bool StandsOn(const Sweep& sweep, Vec3 at) const;
    /// m above the foot that such ground can touch it.
    float FootReach() const;
    /// Whether a sweep down after a step met the edge of a ledge ahead, within the step, too far out on the foot.
    bool MeetsLedge(const Sweep& sweep, Vec3 start, Vec3 across) const;
    /// m further that the capsule must go for its foot to stand on that edge.
    float OverhangToStand(const Sweep& sweep) const;
    Vec3 Carried();
    bool Walkable(Vec3 normal) const { return Dot(normal, axis::up) >= Cos(slopeLimit) - 1e-4f; }

    bool grounded = false;
    Vec3 groundNormal = axis::up;
    Ref<Collider> ground;
    Pose groundPose;  ///< the ground's object, as of the latest move
    Vec3 velocity;
};

}  // namespace kestrun
