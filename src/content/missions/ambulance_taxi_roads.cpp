#include "content/missions/ambulance_taxi_roads.h"

#include <algorithm>
#include <limits>

#include "content/city/island.h"
#include "content/missions/mission_marks.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/math/rotation.h"
#include "engine/physics/colliders.h"

namespace kestrun::content::missions {
namespace {

constexpr Vec3 stopTrigger{7, 4, 8};  // m across, up and along the lane
constexpr float kerbOut = city::StreetPlan::laneWidth / 2 + city::StreetPlan::pavementWidth / 2;  // m
constexpr float nearestPatient = 180;    // m from the hospital: each run is a drive across a few blocks
constexpr float farthestPatient = 480;   // m
constexpr float apartFromLastFare = 80;  // m between a taxi mission's points and those of the one before
constexpr float clearOfStands = 15;      // m from where vehicles stand by the kerb, which would block a stop
/// m east of which no fare waits: the ambulance and the taxi stand on the river's west bank, and their runs keep to
/// it, short of the bridges.
constexpr float westBank = city::island::riverX - city::island::riverHalfWidth - 10;

/// From `candidates`, `count` that lie as far from each other as can be, starting with `first`.
std::vector<RoadStop> Spread(const std::vector<RoadStop>& candidates, size_t count, size_t first) {
    std::vector<RoadStop> chosen{candidates[first]};
    std::vector<float> nearest(candidates.size(), std::numeric_limits<float>::max());
    while (chosen.size() < count && chosen.size() < candidates.size()) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            nearest[i] = std::min(nearest[i], FlatDistance(candidates[i].position, chosen.back().position));
        }
        chosen.push_back(candidates[std::max_element(nearest.begin(), nearest.end()) - nearest.begin()]);
    }
    return chosen;
}

}  // namespace

Vec3 RoadStop::Kerb() const { return position + YawRotation(yaw) * axis::right * kerbOut; }

std::vector<RoadStop> RoadStops(const city::StreetPlan& plan) {
    const auto taken = [&](Vec3 middle) {
        return std::any_of(plan.vehicles.begin(), plan.vehicles.end(),
                           [&](const city::Prop& vehicle) {
                               return FlatDistance(vehicle.spot.position, middle) < clearOfStands;
                           }) ||
               std::any_of(plan.policeSpawns.begin(), plan.policeSpawns.end(),
                           [&](const city::Spot& spot) { return FlatDistance(spot.position, middle) < clearOfStands; });
    };
    std::vector<RoadStop> stops;
    for (const city::CarLane& lane : plan.carLanes) {
        if (lane.inJunction) continue;
        const Vec3 middle = (lane.points.front() + lane.points.back()) / 2.f;
        if (taken(middle) || middle.x > westBank) continue;
        const Vec3 onRoad = city::Lift(city::Ground(middle), plan.SurfaceHeight(city::Ground(middle)));
        stops.push_back({onRoad, city::YawAlong(city::Along(lane.points.front(), lane.points.back()))});
    }
    return stops;
}

RoadStop HospitalStop(const city::StreetPlan& plan) {
    const Vec2 door = city::Ground(plan.PlaceNamed("Hospital").spot.position);
    RoadStop best{{}, 0};
    float nearest = std::numeric_limits<float>::max();
    for (const city::CarLane& lane : plan.carLanes) {
        if (lane.inJunction) continue;
        for (size_t i = 0; i + 1 < lane.points.size(); ++i) {
            const Vec2 from = city::Ground(lane.points[i]), along = city::Ground(lane.points[i + 1]) - from;
            const float share = std::clamp(Dot(door - from, along) / std::max(Dot(along, along), 1e-6f), 0.f, 1.f);
            const Vec2 foot = from + along * share;
            if (const float distance = Length(door - foot); distance < nearest) {
                nearest = distance;
                best = {city::Lift(foot, plan.SurfaceHeight(foot)), city::YawAlong(Normalized(along))};
            }
        }
    }
    return best;
}

std::vector<RoadStop> PatientStops(const city::StreetPlan& plan) {
    const Vec3 hospital = HospitalStop(plan).position;
    std::vector<RoadStop> stops = RoadStops(plan);
    std::erase_if(stops, [&](const RoadStop& stop) {
        const float distance = FlatDistance(stop.position, hospital);
        return distance < nearestPatient || distance > farthestPatient || plan.IsWater(city::Ground(stop.position));
    });
    // The nearest first, so that the series opens with a short run.
    const auto nearer = [&](const RoadStop& a, const RoadStop& b) {
        return FlatDistance(a.position, hospital) < FlatDistance(b.position, hospital);
    };
    std::sort(stops.begin(), stops.end(), nearer);
    std::vector<RoadStop> chosen = Spread(stops, ambulanceMissionCount, 0);
    // The runs grow longer as the series goes on.
    std::sort(chosen.begin(), chosen.end(), nearer);
    return chosen;
}

std::vector<std::vector<RoadStop>> TaxiCandidates(const city::StreetPlan& plan) {
    const std::vector<RoadStop> stops = RoadStops(plan);
    std::vector<std::vector<RoadStop>> missions;
    // Each mission spreads its points from a different first stop, so that the fares differ, and keeps off the
    // points of the mission before: the next fare starts where the last one was dropped.
    for (int mission = 0; mission < taxiMissionCount; ++mission) {
        std::vector<RoadStop> open = stops;
        if (!missions.empty()) {
            std::erase_if(open, [&](const RoadStop& stop) {
                return std::any_of(missions.back().begin(), missions.back().end(), [&](const RoadStop& used) {
                    return FlatDistance(used.position, stop.position) < apartFromLastFare;
                });
            });
        }
        missions.push_back(Spread(open, taxiCandidateCount, open.size() * mission / taxiMissionCount));
    }
    return missions;
}

Object& AddStopMark(Object& parent, const char* name, const char* tag, const RoadStop& stop, Color color) {
    Object& point =
        parent.AddChild(name, stop.position + axis::up * templates::vehicleLift::car, YawRotation(stop.yaw));
    point.SetTag(tag);
    auto& box = point.Add<BoxCollider>();
    box.SetSize(stopTrigger);
    box.SetTrigger(true);
    AddStartMark(point, color);
    return point;
}

}  // namespace kestrun::content::missions
