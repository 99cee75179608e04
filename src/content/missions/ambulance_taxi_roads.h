/// Where the ambulance and the taxi stop for their fares: on the city's streets, one stop for the middle of each
/// stretch of lane between junctions, and the hospital's door. Each series picks its stops from these, and marks
/// them alike.
#pragma once

#include <vector>

#include "content/city/street_plan.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kestrun::content::missions {

struct RoadStop {
    Vec3 position;  ///< on the lane's middle line, on the road
    float yaw;      ///< degrees, along the lane
    /// On the pavement at the lane's right, where a fare waits.
    Vec3 Kerb() const;
};

/// The middles of the streets' lanes west of the river, in the plan's order, but for those where vehicles stand.
std::vector<RoadStop> RoadStops(const city::StreetPlan& plan);
/// On the lane nearest the hospital's door.
RoadStop HospitalStop(const city::StreetPlan& plan);
/// The five patients' pick-ups, in play order.
std::vector<RoadStop> PatientStops(const city::StreetPlan& plan);
/// Each taxi mission's five candidate points, spread over the city so that one is always near and one far.
std::vector<std::vector<RoadStop>> TaxiCandidates(const city::StreetPlan& plan);

/// The stop's mark without its indicator.
Object& AddStopMark(Object& parent, const char* name, const char* tag, const RoadStop& stop, Color color);

/// The stop's mark: a trigger across the lane with a glowing pad, and a screen indicator of the series' look while it
/// shows. It stands as high as a car's middle, so that a car put at its pose stands on the road.
template <class Arrow>
Object& AddStop(Object& parent, const char* name, const char* tag, const RoadStop& stop, Color color) {
    Object& point = AddStopMark(parent, name, tag, stop, color);
    point.Add<Arrow>();
    return point;
}

inline constexpr int ambulanceMissionCount = 5;
inline constexpr int taxiMissionCount = 10;
inline constexpr int taxiCandidateCount = 5;

}  // namespace kestrun::content::missions
