/// The casts and overlap tests under the public queries, which the wheels and the capsule mover use too.
#pragma once

#include <vector>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/queries.h"

namespace kestrun::detail {

struct QueryFilter {
    LayerMask layers = everyLayer;
    Triggers triggers = Triggers::Ignore;
    bool onlyTriggers = false;
    const btCollisionObject* skip = nullptr;  ///< one's own object, which a cast never meets
    /// The cosine, between a cast and a surface's normal, past which a cast begun on the surface heads into it and
    /// meets it there; one begun at a shallower slant is let through.
    float headOn = 0.7f;

    bool Admits(const btCollisionObject& object) const;
    bool Admits(const Collider& collider) const;
};

/// Hits along the segment, nearest first, one for each collider; only the nearest if `nearestOnly`. Colliders that
/// hold the start are left out.
std::vector<RaycastHit> CastRay(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                                bool nearestOnly);
std::vector<RaycastHit> CastShape(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                  const QueryFilter& filter, bool nearestOnly);
/// The colliders that the shape overlaps at that pose.
std::vector<Ref<Collider>> Overlapping(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter);

}  // namespace kestrun::detail
