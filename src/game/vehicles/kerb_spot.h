/// Where a vehicle brought to the hero may stand: by the kerb of a nearby stretch of street, facing the way its lane
/// runs, with nothing solid in the room it takes, so that it neither lands inside a building nor in a yard that it
/// cannot drive out of.
#pragma once

#include <optional>

#include "engine/math/bounds.h"
#include "engine/math/rotation.h"

namespace kestrun {
class Object;
}

namespace kestrun::traffic {
class TrafficLaneManager;
}

namespace kestrun::game {

/// The box of a vehicle's solid box colliders, in its own axes.
Bounds SolidBoxBounds(Object& vehicle);

struct KerbSearch {
    float kerbSide = 0;      ///< m right of a lane's middle where a vehicle waits
    float nearest = 4;       ///< m from the hero: nearer, it would come down on him
    float farthest = 80;     ///< m from the hero that a spot may lie
    float junctionGap = 8;   ///< m from either end of a stretch, where it meets a junction's turning cars
    float clearance = 0.3f;  ///< m above the street that the room is tested from, over the kerb's step
};

/// The nearest clear spot for `vehicle` by the kerb within reach of `hero`, as the pose for the vehicle's origin at
/// street height; none when no stretch of street is near or every spot is taken.
std::optional<Pose> FindKerbSpot(const traffic::TrafficLaneManager& lanes, Object& vehicle, Vec3 hero,
                                 const KerbSearch& search = {});

}  // namespace kestrun::game
