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

struct Spot {
    int lane = -1;
    int point = 0;
};

/// The lane point nearest `at`; with a heading, only on lanes that run its way.
Spot Nearest(const traffic::TrafficLaneManager& lanes, Vec3 at, Vec3 heading) {
    Spot best;
    float nearest = std::numeric_limits<float>::max();
    for (size_t l = 0; l < lanes.lanes.size(); ++l) {
        const traffic::TrafficLane& lane = lanes.lanes[l];
        for (size_t i = 0; i < lane.points.size(); ++i) {
            const float distance = SquaredLength(Flat(lane.points[i].position - at));
            if (distance >= nearest) continue;
            if (heading != Vec3{} && Dot(lane.DirectionAt(lane.points[i].distance), heading) < 0) continue;
            nearest = distance;
            best = {static_cast<int>(l), static_cast<int>(i)};
        }
    }
    return best;
}

}  // namespace

RoadRoute RoadRoute::Find(Vec3 from, Vec3 heading, Vec3 to) {
    RoadRoute route;
    const Ref<traffic::TrafficLaneManager> found = Scenes::FindComponent<traffic::TrafficLaneManager>();
    if (!found) return route;
    const traffic::TrafficLaneManager& lanes = *found;
    const Spot start = Nearest(lanes, from, Normalized(Flat(heading))), goal = Nearest(lanes, to, {});
    if (start.lane < 0 || goal.lane < 0) return route;

    // Shortest by length over the lanes, each reached at its start. A goal behind on the vehicle's own lane is
    // reached by coming round onto that lane again, so the goal's lane is entered apart from the others.
    const size_t count = lanes.lanes.size();
    std::vector<float> cost(count, std::numeric_limits<float>::max());
    std::vector<int> previous(count, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const traffic::TrafficLane& first = lanes.lanes[start.lane];
    cost[start.lane] = 0;
    open.push({0, start.lane});
    const bool ahead = start.lane == goal.lane && goal.point >= start.point;
    float goalCost = std::numeric_limits<float>::max();
    int intoGoal = -1;  // the lane that the goal's lane is entered from
    while (!open.empty() && !ahead) {
        const auto [spent, lane] = open.top();
        open.pop();
        if (spent > cost[lane] || spent >= goalCost) continue;
        const float length =
            lane == start.lane ? first.Length() - first.points[start.point].distance : lanes.lanes[lane].Length();
        for (const int next : lanes.lanes[lane].next) {
            if (next == goal.lane) {
                if (spent + length < goalCost) {
                    goalCost = spent + length;
                    intoGoal = lane;
                }
                continue;
            }
            if (spent + length >= cost[next]) continue;
            cost[next] = spent + length;
            previous[next] = lane;
            open.push({cost[next], next});
        }
    }
    if (!ahead && intoGoal < 0) return route;
    std::vector<int> chain{goal.lane};
    if (!ahead) {
        chain.push_back(intoGoal);
        while (chain.back() != start.lane) chain.push_back(previous[chain.back()]);
    }
    for (size_t i = chain.size(); i-- > 0;) {
        const traffic::TrafficLane& lane = lanes.lanes[chain[i]];
        const int begin = i + 1 == chain.size() ? start.point : 0;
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
