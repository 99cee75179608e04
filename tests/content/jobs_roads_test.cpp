/*
 * Checks the city's street plan against the stops of the ambulance and taxi missions. The first
 * two tests need no scene: they find the lane nearest each point, flood the lane graph from it to
 * see which stops can be driven to and back from, and measure how far apart a fare's ends lie. The
 * last test uses a fixture that builds and loads the city first, then asks the navigation mesh for
 * paths between the same points.
 */
#include <algorithm>
#include <queue>

#include "content/city/city_scene.h"
#include "content/game.h"
#include "content/missions/ambulance_taxi_roads.h"
#include "engine/navigation/navigation_system.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace kestrun::content::missions {
namespace {

using city::CarLane;
using city::StreetPlan;

// Distance over the ground alone, so a point above or below the segment counts as on it. Clamping
// t keeps the nearest point between the ends: from (0, 0) to (10, 0), the point (13, 4) gives t =
// 1.3, cut to 1, and a distance of 5. The floor under the divisor lets a segment of no length
// yield the distance to its first point.
float ToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec2 p = city::Ground(point), from = city::Ground(a), along = city::Ground(b) - from;
    const float t = std::clamp(Dot(p - from, along) / std::max(Dot(along, along), 1e-6f), 0.f, 1.f);
    return Length(p - (from + along * t));
}

/// The lane nearest the point, and how far off it lies.
std::pair<int, float> LaneAt(const StreetPlan& plan, Vec3 point) {
    // The -1 stays if no lane has two points. Callers index the plan's lanes with the result, so
    // the plan must have at least one such lane.
    std::pair<int, float> best{-1, 1e9f};
    for (size_t i = 0; i < plan.carLanes.size(); ++i) {
        const CarLane& lane = plan.carLanes[i];
        for (size_t j = 0; j + 1 < lane.points.size(); ++j) {
            // The strict comparison keeps the earlier lane when two lie equally near, as where one
            // ends on the point at which the next begins.
            if (const float off = ToSegment(point, lane.points[j], lane.points[j + 1]); off < best.second) {
                best = {static_cast<int>(i), off};
            }
        }
    }
    return best;
}

/// The lanes a car can reach from `start` by the ways that traffic takes.
std::vector<bool> ReachedFrom(const StreetPlan& plan, int start) {
    std::vector<bool> reached(plan.carLanes.size());
    std::queue<int> open;
    reached[start] = true;
    open.push(start);
    while (!open.empty()) {
        for (int next : plan.carLanes[open.front()].next) {
            // A lane is marked as it is queued, not as it is taken out, so none is queued twice
            // and the search ends even where lanes run in circles.
            if (!reached[next]) open.push(next), reached[next] = true;
        }
        open.pop();
    }
    return reached;
}

// The kind must be among the plan's vehicles, since the search result is used without a check. The
// first of several wins.
Vec3 StandOf(const StreetPlan& plan, std::string_view kind) {
    return std::find_if(plan.vehicles.begin(), plan.vehicles.end(), [&](const auto& v) { return v.kind == kind; })
        ->spot.position;
}

TEST(JobsRoads, EveryStopLiesOnALaneThatTheSeriesVehicleReachesAndLeaves) {
    const StreetPlan& plan = city::CityPlan();
    std::vector<std::pair<const char*, std::vector<RoadStop>>> series{{"Ambulance", PatientStops(plan)}, {"Taxi", {}}};
    // The hospital joins the patients as one more stop, hence the count of ambulanceMissionCount +
    // 1 below.
    series[0].second.push_back(HospitalStop(plan));
    for (const auto& candidates : TaxiCandidates(plan)) {
        series[1].second.insert(series[1].second.end(), candidates.begin(), candidates.end());
    }
    // The counts come first because the loops below would pass without testing anything if the
    // lists were empty.
    ASSERT_EQ(series[0].second.size(), size_t(ambulanceMissionCount + 1));
    ASSERT_EQ(series[1].second.size(), size_t(taxiMissionCount * taxiCandidateCount));
    for (const auto& [vehicle, stops] : series) {
        const auto [standLane, standOff] = LaneAt(plan, StandOf(plan, vehicle));
        // The ambulance waits in the hospital's yard, which opens on the street.
        EXPECT_LT(standOff, 45) << vehicle << " stands by a street";
        // One flood from the stand answers for all of this vehicle's stops.
        const std::vector<bool> out = ReachedFrom(plan, standLane);
        for (const RoadStop& stop : stops) {
            const auto [lane, off] = LaneAt(plan, stop.position);
            EXPECT_LT(off, 0.1f) << vehicle << " stop off its lane";
            EXPECT_FALSE(plan.carLanes[lane].inJunction);
            EXPECT_FALSE(plan.IsWater(city::Ground(stop.position)));
            EXPECT_EQ(plan.BuildingAt(stop.position + axis::up, 1), nullptr);
            EXPECT_TRUE(out[lane]) << vehicle << " cannot drive to " << stop.position.x << ", " << stop.position.z;
            // The way back needs a flood of its own from each stop: the links in `next` run one
            // way, so reaching a lane does not prove that the stand can be reached from it.
            EXPECT_TRUE(ReachedFrom(plan, lane)[standLane]) << vehicle << " cannot drive back from there";
        }
    }
}

TEST(JobsRoads, WhereverATaxiMissionStartsThePickUpAndTheDropLieFarApart) {
    constexpr float apart = 150;  // m at the least between a fare's pick-up and its drop
    const StreetPlan& plan = city::CityPlan();
    const std::vector<std::vector<RoadStop>> missions = TaxiCandidates(plan);
    ASSERT_EQ(missions.size(), size_t(taxiMissionCount));
    for (const auto& candidates : missions) ASSERT_EQ(candidates.size(), size_t(taxiCandidateCount));
    // The next fare does not wait where the last one got out.
    for (size_t m = 1; m < missions.size(); ++m) {
        // Which candidate becomes the drop depends on where the taxi starts, so each candidate of
        // a mission is held against each of the one before.
        for (const RoadStop& point : missions[m]) {
            for (const RoadStop& before : missions[m - 1]) EXPECT_GT(FlatDistance(point.position, before.position), 50);
        }
    }
    // A mission starts where the taxi is: at any stop of the streets, the previous fare's drop among them.
    for (const RoadStop& start : RoadStops(plan)) {
        for (size_t m = 0; m < missions.size(); ++m) {
            const auto distance = [&](const RoadStop& stop) { return Distance(stop.position, start.position); };
            // The pick-up is the candidate nearest the start and the drop the farthest. On level
            // ground, candidates 40, 120 and 260 m away give the first and the last, which lie at
            // least 220 m apart and so pass the limit of 150.
            const auto [pick, drop] =
                std::minmax_element(missions[m].begin(), missions[m].end(),
                                    [&](const RoadStop& a, const RoadStop& b) { return distance(a) < distance(b); });
            EXPECT_GT(FlatDistance(pick->position, drop->position), apart)
                << "mission " << m + 1 << " from " << start.position.x << ", " << start.position.z;
        }
    }
}

class JobsCity : public EngineTest {
protected:
    JobsCity() {
        RegisterGame();
        // The scene must be registered under its name before it can be loaded by it, and the frame
        // runs before a test asks for the mesh.
        Scenes::Add("City", [](Object& root) { city::BuildCity(root); });
        Scenes::Load("City");
        Frames(1);
    }
};

TEST_F(JobsCity, TheNavigationMeshJoinsTheStandsToEveryStop) {
    const NavMesh* mesh = SystemOf<NavigationSystem>().Mesh();
    ASSERT_NE(mesh, nullptr);
    const StreetPlan& plan = city::CityPlan();
    std::vector<RoadStop> stops = PatientStops(plan);
    stops.push_back(HospitalStop(plan));
    // The stops of both series share one list, so each vehicle is also tested against the other's
    // stops.
    for (const auto& candidates : TaxiCandidates(plan)) stops.insert(stops.end(), candidates.begin(), candidates.end());
    for (const char* vehicle : {"Ambulance", "Taxi"}) {
        for (const RoadStop& stop : stops) {
            // Any status other than Complete fails, so a path that ends short of the stop is not
            // enough.
            EXPECT_EQ(mesh->FindPath(StandOf(plan, vehicle), stop.position).status, PathStatus::Complete)
                << vehicle << " to " << stop.position.x << ", " << stop.position.z;
        }
    }
}

}  // namespace
}  // namespace kestrun::content::missions
