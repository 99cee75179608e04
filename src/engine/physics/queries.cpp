/*
 * Turns queries in engine types into Bullet casts and overlap tests and gives back their hits. The
 * casts pass through Segment, which checks the input and yields two end points, or nothing when
 * there is no length to search. Single-hit queries ask for the nearest hit and take the front of
 * the list, while the others return the whole list. Input that is not finite is reported as a
 * fault and gives an empty result, so to a caller it looks like a miss. No state is kept between
 * calls.
 */
#include "engine/physics/queries.h"

#include "engine/core/fault.h"
#include "engine/physics/detail/casts.h"
#include "engine/scene/object.h"

namespace kestrun {

using detail::QueryFilter;
using detail::ToBullet;

namespace {

/// How far a cast of endless length reaches, in m.
constexpr float farthestCast = 100000;

/// The segment of a cast, or none after a fault for input that is not finite.
std::optional<std::pair<btVector3, btVector3>> Segment(Vec3 origin, Vec3 direction, float maxDistance) {
    // An infinite maxDistance passes this test, since only NaN is refused here, and is cut to
    // farthestCast below.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Faults::Report("a physics query was given a value that is not finite");
        return std::nullopt;
    }
    const Vec3 unit = Normalized(direction);
    const float length = std::min(maxDistance, farthestCast);
    // A zero or negative length ends quietly without a fault. From the origin, direction (0, 0, 2)
    // with maxDistance 5 gives the end point (0, 0, 5), as the direction's own length does not
    // count.
    if (unit == Vec3{} || !(length > 0)) return std::nullopt;
    return std::pair{ToBullet(origin), ToBullet(origin + unit * length)};
}

// Takes the front hit, so the list must come nearest first.
std::optional<RaycastHit> First(std::vector<RaycastHit> hits) {
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::vector<RaycastHit> SphereCasts(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                    const QueryFilter& filter, bool nearestOnly) {
    const auto segment = Segment(origin, direction, maxDistance);
    if (!segment) return {};
    // The segment is checked first, so a bad radius on a cast of no length raises no fault. The
    // negated comparison also catches NaN.
    if (!(radius > 0) || !std::isfinite(radius)) {
        Faults::Report(fmt::format("a sphere cast's radius must be positive, not {}", radius));
        return {};
    }
    const btSphereShape sphere(radius);
    // A sphere looks the same from every side, so both ends of the sweep can use the identity
    // rotation.
    const btTransform from(btQuaternion::getIdentity(), segment->first),
        to(btQuaternion::getIdentity(), segment->second);
    return detail::CastShape(sphere, from, to, filter, nearestOnly);
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    const auto segment = Segment(origin, direction, maxDistance);
    if (!segment) return std::nullopt;
    return First(detail::CastRay(segment->first, segment->second, {layers, triggers}, true));
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                   Triggers triggers) {
    const auto segment = Segment(origin, direction, maxDistance);
    if (!segment) return {};
    return detail::CastRay(segment->first, segment->second, {layers, triggers}, false);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // Two equal points give a distance of 0, for which Segment returns none, so the result is
    // empty. Points further apart than farthestCast are searched only that far from the first.
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                     Triggers triggers) {
    return First(SphereCasts(origin, radius, direction, maxDistance, {layers, triggers}, true));
}

std::optional<RaycastHit> ViewCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, ViewStops stops,
                                   const Object* own) {
    const auto nearest = [&](LayerMask layers, Triggers triggers, float reach) -> std::optional<RaycastHit> {
        // An empty mask can match nothing, so the default screens value of 0 costs no second cast.
        if (layers == 0) return std::nullopt;
        // Only the nearest matters unless some of what lies on the way is to be passed by.
        const bool nearestOnly = own == nullptr;
        std::vector<RaycastHit> hits =
            radius > 0 ? SphereCasts(origin, radius, direction, reach, {layers, triggers}, nearestOnly)
                       : RaycastAll(origin, direction, reach, layers, triggers);
        // The list is nearest first, so the first hit outside own is the answer. A hit with no
        // object is passed by as well.
        for (RaycastHit& hit : hits) {
            if (hit.object && (!own || !hit.object->IsWithin(*own))) return std::move(hit);
        }
        return std::nullopt;
    };
    std::optional<RaycastHit> stop = nearest(stops.solid, Triggers::Ignore, maxDistance);
    // The second search reaches only as far as the solid hit, so what it finds can replace that
    // hit without comparing distances. With a wall at 8 m of 20, screens are searched to 8 m, and
    // leaves at 3 m become the stop.
    if (auto screen = nearest(stops.screens, Triggers::Include, stop ? stop->distance : maxDistance)) stop = screen;
    return stop;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    if (!IsFinite(center) || !(radius > 0) || !std::isfinite(radius)) {
        Faults::Report("an overlap test needs a finite centre and a positive radius");
        return {};
    }
    btSphereShape sphere(radius);
    return detail::Overlapping(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center)), {layers, triggers});
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                                      Triggers triggers) {
    // Finiteness is tested first because a comparison with NaN is false and would let it through.
    // One flat side is enough to refuse the box, as in (1, 0, 1).
    if (!IsFinite(center) || !IsFinite(rotation) || !IsFinite(halfExtents) ||
        glm::any(glm::lessThanEqual(halfExtents, Vec3{0}))) {
        Faults::Report("an overlap test needs a finite pose and a box of positive size");
        return {};
    }
    // Bullet also takes half extents, so (1, 2, 3) makes a box of 2 by 4 by 6 m.
    btBoxShape box(ToBullet(halfExtents));
    return detail::Overlapping(box, btTransform(ToBullet(rotation), ToBullet(center)), {layers, triggers});
}

}  // namespace kestrun
