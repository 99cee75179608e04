/*
 * Probes the world around a capsule with sphere casts, ahead for obstacles and down for the
 * ground. The casts scale with the capsule's world radius, and the last function turns the forward
 * distance into a weight that holds a move back.
 */
#include "kits/flyer/flight_checks.h"

#include "engine/physics/physics.h"

namespace kestrun::flyer {
namespace {
constexpr float probeShare = 0.5f;  // of the capsule's radius, for the balls cast ahead

/// The radius in the world, and the capsule's own layer left out of `layers`.
float WorldRadius(const CapsuleCollider& capsule) { return capsule.Radius() * capsule.Self().WorldScale().x; }
// The casts start within the capsule, which they could otherwise meet; other objects on its layer
// are passed over too.
LayerMask WithoutOwn(const CapsuleCollider& capsule, LayerMask layers) {
    return layers & ~LayerBit(capsule.Self().Layer());
}
}  // namespace

Vec3 CapsuleMiddle(const CapsuleCollider& capsule) { return capsule.Self().PointToWorld(capsule.Center()); }

std::optional<RaycastHit> ForwardRayCheck(const CapsuleCollider& capsule, Vec3 direction, float distance,
                                          LayerMask layers) {
    const float radius = WorldRadius(capsule);
    // Cast from the middle, so the radius is added to reach past the front: with a radius of 0.35
    // and a distance of 1, the ball travels up to 1.35 m.
    return SphereCast(CapsuleMiddle(capsule), radius * probeShare, direction, radius + distance,
                      WithoutOwn(capsule, layers));
}

std::optional<float> GroundLevelCheck(const CapsuleCollider& capsule, float distance, LayerMask layers,
                                      float radiusShare, float startAbove) {
    const Vec3 foot = capsule.Self().Position();
    // Starting above the foot still finds ground that the foot has sunk into; the reach grows by
    // the same height.
    const auto hit = SphereCast(foot + Vec3{0, startAbove, 0}, WorldRadius(capsule) * radiusShare, axis::down,
                                startAbove + distance, WithoutOwn(capsule, layers));
    if (!hit) return std::nullopt;
    return hit->point.y;
}

float MoveStopWeight(const CapsuleCollider& capsule, Vec3 direction, LayerMask layers, float lookAhead, float smooth,
                     float weight, float seconds) {
    float wanted = 0;
    if (const auto hit = ForwardRayCheck(capsule, Normalized(direction), lookAhead, layers)) {
        // With a radius of 0.35 and a look-ahead of 2, a hit at 1.35 m gives 1 - 1 / 2 = 0.5, and
        // one at 0.35 m or nearer gives 1.
        wanted = 1 - Clamp01((hit->distance - WorldRadius(capsule)) / lookAhead);
    }
    return Lerp(weight, wanted, smooth * seconds);
}

}  // namespace kestrun::flyer
