#include "playtest/road_route.h"

#include <limits>
#include <queue>

#include "engine/scene/scenes.h"
#include "kits/traffic/traffic_lanes.h"

namespace playtest {

using namespace kestrun;

namespace {

constexpr float searchWindow = 12;  ///< points past the last passed one that the nearest is sought among
constexpr float endReach = 8;       // m from the way's last point that counts as its end
constexpr float startSpread = 8;    // m from the vehicle within which any lane may be started on

struct Spot {
    int lane = -1;
    int point = 0;
};

/// The lane point nearest `at`.
Spot Nearest(const traffic::TrafficLaneManager& lanes, Vec3 at) {
    Spot best;
    float nearest = std::numeric_limits<float>::max();
    for (size_t l = 0; l < lanes.lanes.size(); ++l) {
        const traffic::TrafficLane& lane = lanes.lanes[l];
        for (size_t i = 0; i < lane.points.size(); ++i) {
            const float distance = SquaredLength(Flat(lane.points[i].position - at));
            if (distance >= nearest) continue;
            nearest = distance;
            best = {static_cast<int>(l), static_cast<int>(i)};
        }
    }
    return best;
}

/// Each lane's point nearest `at` among those ahead of it that run the way of `heading`, for the lanes that come within
/// `startSpread` of it, or else for the nearest: in a junction a car angled a little off its way stands nearer a
/// turning lane than the one straight on, and only the whole way's length tells which to take. Off the road, the way
/// across to a lane is no straight line, so only the nearest is taken. The other lanes' points are -1.
std::vector<int> StartPoints(const traffic::TrafficLaneManager& lanes, Vec3 at, Vec3 heading) {
    std::vector<int> points(lanes.lanes.size(), -1);
    std::vector<float> distances(lanes.lanes.size(), std::numeric_limits<float>::max());
    float nearest = std::numeric_limits<float>::max();
    for (size_t l = 0; l < lanes.lanes.size(); ++l) {
        const traffic::TrafficLane& lane = lanes.lanes[l];
        for (size_t i = 0; i < lane.points.size(); ++i) {
            const Vec3 offset = Flat(lane.points[i].position - at);
            const float distance = Length(offset);
            if (distance >= distances[l] || Dot(offset, heading) < 0 ||
                Dot(lane.DirectionAt(lane.points[i].distance), heading) < 0) {
                continue;
            }
            distances[l] = distance;
            points[l] = static_cast<int>(i);
        }
        nearest = std::min(nearest, distances[l]);
    }
    for (size_t l = 0; l < points.size(); ++l) {
        if (distances[l] > std::max(nearest, startSpread)) points[l] = -1;
    }
    return points;
}

}  // namespace

RoadRoute RoadRoute::Find(Vec3 from, Vec3 heading, Vec3 to) {
    RoadRoute route;
    const Ref<traffic::TrafficLaneManager> found = Scenes::FindComponent<traffic::TrafficLaneManager>();
    if (!found) return route;
    const traffic::TrafficLaneManager& lanes = *found;
    const std::vector<int> starts = StartPoints(lanes, from, Normalized(Flat(heading)));
    const Spot goal = Nearest(lanes, to);
    if (goal.lane < 0) return route;

    // Shortest by length over the lanes, each reached at its start, from any of the lanes it may start on, counting
    // the way across to that lane. A goal behind on a lane started on is reached by coming round onto that lane
    // again, so the goal's lane is entered apart from the others.
    const size_t count = lanes.lanes.size();
    std::vector<float> cost(count, std::numeric_limits<float>::max());
    std::vector<int> previous(count, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    float goalCost = std::numeric_limits<float>::max();
    int intoGoal = -1;  // the lane that the goal's lane is entered from; -1 while it is driven along from its start
    bool reached = false;
    const auto along = [&](int lane) { return lanes.lanes[lane].points[starts[lane]].distance; };
    for (size_t l = 0; l < count; ++l) {
        if (starts[l] < 0) continue;
        const int lane = static_cast<int>(l);
        cost[l] = FlatDistance(lanes.lanes[l].points[starts[l]].position, from);
        open.push({cost[l], lane});
        if (lane == goal.lane && goal.point >= starts[l]) {
            goalCost = std::min(goalCost, cost[l] + lanes.lanes[l].points[goal.point].distance - along(lane));
            reached = true;
        }
    }
    while (!open.empty()) {
        const auto [spent, lane] = open.top();
        open.pop();
        if (spent > cost[lane] || spent >= goalCost) continue;
        const bool started = starts[lane] >= 0 && previous[lane] < 0;
        const float length = lanes.lanes[lane].Length() - (started ? along(lane) : 0);
        for (const int next : lanes.lanes[lane].next) {
            if (next == goal.lane) {
                if (spent + length < goalCost) {
                    goalCost = spent + length;
                    intoGoal = lane;
                    reached = true;
                }
                continue;
            }
            if (spent + length >= cost[next]) continue;
            cost[next] = spent + length;
            previous[next] = lane;
            open.push({cost[next], next});
        }
    }
    if (!reached) return route;
    std::vector<int> chain{goal.lane};
    for (int lane = intoGoal; lane >= 0; lane = previous[lane]) chain.push_back(lane);
    for (size_t i = chain.size(); i-- > 0;) {
        const traffic::TrafficLane& lane = lanes.lanes[chain[i]];
        const int begin = i + 1 == chain.size() ? starts[chain[i]] : 0;
        const int end = i == 0 ? goal.point : static_cast<int>(lane.points.size()) - 1;
        for (int p = begin; p <= end; ++p) route.points.push_back(lane.points[p].position);
    }
    return route;
}

bool RoadRoute::Finished(Vec3 at) const { return !points.empty() && FlatDistance(points.back(), at) < endReach; }

Vec3 RoadRoute::Lead(Vec3 at, float ahead) {
    float nearest = std::numeric_limits<float>::max();
    const size_t last = std::min(points.size(), passed + static_cast<size_t>(searchWindow));
    for (size_t i = passed; i < last; ++i) {
        if (const float distance = SquaredLength(Flat(points[i] - at)); distance < nearest) {
            nearest = distance;
            passed = i;
        }
    }
    float left = ahead;
    for (size_t i = passed; i + 1 < points.size(); ++i) {
        const float step = FlatDistance(points[i], points[i + 1]);
        if (step >= left) return Lerp(points[i], points[i + 1], left / step);
        left -= step;
    }
    return points.back();
}

}  // namespace playtest
