/*
 * Finds a standing place by collecting lane points, shifting each to the kerb side, sorting them
 * by distance from the hero and testing them for room until one is clear. The room tested is the
 * vehicle's own solid box, measured once by SolidBoxBounds and laid at each candidate pose.
 */
#include "game/vehicles/kerb_spot.h"

#include <algorithm>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "kits/traffic/traffic_lanes.h"

namespace kestrun::game {
namespace {

constexpr int mostTried = 60;  ///< spots tested for room, nearest first

struct Candidate {
    float distance;
    Pose pose;
};

bool HasRoom(const Object& vehicle, const Bounds& box, const Pose& pose, float clearance) {
    const Vec3 size = box.Size();
    // From the street's height plus the clearance up to the roof, over the whole length and width.
    const Vec3 middle{box.Center().x, clearance + size.y / 2, box.Center().z};
    for (const Ref<Collider>& found : OverlapBox(pose.position + pose.rotation * middle, size / 2.f, pose.rotation)) {
        // The vehicle's own colliders do not block it, as it may already stand near the spot.
        if (!found->Self().IsWithin(vehicle)) return false;
    }
    return true;
}

}  // namespace

Bounds SolidBoxBounds(Object& vehicle) {
    Bounds bounds;
    for (const Ref<BoxCollider>& box : vehicle.GetAllInChildren<BoxCollider>()) {
        if (box->IsTrigger()) continue;
        const Object& part = box->Self();
        // Each bit of `corner` picks a side on one axis: 5 is +x, -y, +z. All eight are needed
        // because a part may be turned against the vehicle's axes.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
            bounds.Include(vehicle.PointToLocal(part.PointToWorld(box->Center() + box->Size() * sign / 2.f)));
        }
    }
    return bounds;
}

std::optional<Pose> FindKerbSpot(const traffic::TrafficLaneManager& lanes, Object& vehicle, Vec3 hero,
                                 const KerbSearch& search) {
    const Bounds box = SolidBoxBounds(vehicle);
    // Without a solid box there is no size to test, so no spot is offered.
    if (box.IsEmpty()) return std::nullopt;
    std::vector<Candidate> candidates;
    for (const traffic::TrafficLane& lane : lanes.lanes) {
        if (lane.junction >= 0) continue;
        for (const traffic::TrafficPoint& point : lane.points) {
            // On a 30 m lane with a gap of 8, points from 8 to 22 m remain; a lane shorter than 16
            // m offers none.
            if (point.distance < search.junctionGap || point.distance > lane.Length() - search.junctionGap) continue;
            const Quat facing = LookRotation(lane.DirectionAt(point.distance));
            const Vec3 spot = point.position + facing * axis::right * search.kerbSide;
            const float distance = FlatDistance(spot, hero);
            if (distance < search.nearest || distance > search.farthest) continue;
            candidates.push_back({distance, {spot, facing}});
        }
    }
    // Sorting must come before the cut, so that the nearest spots are kept and the first clear one
    // is the nearest.
    std::ranges::sort(candidates, {}, &Candidate::distance);
    if (candidates.size() > mostTried) candidates.resize(mostTried);
    for (const Candidate& candidate : candidates) {
        if (HasRoom(vehicle, box, candidate.pose, search.clearance)) return candidate.pose;
    }
    return std::nullopt;
}

}  // namespace kestrun::game
