#include <map>

#include "content/city/plan_steps.h"

namespace kestrun::city {
namespace {

/// m from a junction's middle to where its lanes end: past the crossing, and a little gap to the stop line.
constexpr float stopGap = 1.5f;
constexpr float StopDistance() { return StreetPlan::CorridorHalfWidth() + stopGap; }
constexpr int turnPoints = 6;  // along each turn's curve
/// m; the radius of a right turn's arc: about as tight as a car steers, and wide enough of the kerb's corner, 2 m to
/// the lane's right each way, to pass it 1.17 m from the lane's middle.
constexpr float rightTurnRadius = 4;

struct LaneEnds {
    int arriving = -1;  ///< the lane that ends at the junction
    int leaving = -1;   ///< the lane that starts there
};

/// One lane each way along each road, and for each junction the lanes that arrive at it and leave it.
std::multimap<int, LaneEnds> AddStreetLanes(StreetPlan& plan) {
    std::multimap<int, LaneEnds> atJunction;
    for (const Road& road : plan.roads) {
        const Vec3 a = plan.junctions[road.from], b = plan.junctions[road.to];
        int lanes[2];
        for (int way = 0; way < 2; ++way) {
            const Vec3 from = way ? b : a, to = way ? a : b;
            const Vec2 along = Along(from, to);
            const Vec3 offset = Lift(RightOf(along) * (StreetPlan::laneWidth / 2) + along * StopDistance());
            const Vec3 back = Lift(RightOf(along) * (StreetPlan::laneWidth / 2) - along * StopDistance());
            CarLane lane;
            lane.points = {from + offset, to + back};
            lane.width = StreetPlan::laneWidth;
            lane.speedLimit = StreetPlan::carSpeedLimit;
            lanes[way] = static_cast<int>(plan.carLanes.size());
            plan.carLanes.push_back(std::move(lane));
        }
        atJunction.insert({road.to, {lanes[0], lanes[1]}});
        atJunction.insert({road.from, {lanes[1], lanes[0]}});
    }
    return atJunction;
}

Vec3 Bezier(Vec3 a, Vec3 control, Vec3 b, float t) { return Lerp(Lerp(a, control, t), Lerp(control, b, t), t); }

Vec3 EndDirection(const CarLane& lane) { return Normalized(lane.points.back() - lane.points[lane.points.size() - 2]); }
Vec3 StartDirection(const CarLane& lane) { return Normalized(lane.points[1] - lane.points.front()); }

/// The curve from the end of one lane to the start of another. A left turn sweeps wide across the junction through
/// the point where the two lanes' lines meet. A right turn keeps to its lane and rounds the kerb's corner on an arc,
/// as tight as a car steers, that keeps a car's whole width on the road.
std::vector<Vec3> TurnCurve(const CarLane& in, const CarLane& out) {
    const Vec3 start = in.points.back(), end = out.points.front();
    const Vec3 inDirection = EndDirection(in), outDirection = StartDirection(out);
    const float bend = Dot(inDirection, outDirection);
    std::vector<Vec3> points;
    if (std::abs(bend) >= 0.9f) {
        for (int i = 0; i <= turnPoints; ++i) points.push_back(Lerp(start, end, static_cast<float>(i) / turnPoints));
        return points;
    }
    const Vec3 gap = end - start;
    const float reach = (Dot(gap, inDirection) - bend * Dot(gap, outDirection)) / (1 - bend * bend);
    const Vec3 meet = start + inDirection * reach;
    const Vec3 side = Lift(RightOf(Normalized(Vec2{inDirection.x, inDirection.z})));
    if (Dot(side, outDirection) <= 0) {
        for (int i = 0; i <= turnPoints; ++i)
            points.push_back(Bezier(start, meet, end, static_cast<float>(i) / turnPoints));
        return points;
    }
    // The arc touches each lane's line as far from where they meet as the tangent of half the angle turned says.
    const float angle = std::acos(bend);
    const Vec3 from = meet - inDirection * (rightTurnRadius * std::tan(angle / 2));
    const Vec3 centre = from + side * rightTurnRadius;
    if (Distance(start, from) > 0.01f) points.push_back(start);
    for (int i = 0; i <= turnPoints; ++i) {
        const float turned = angle * static_cast<float>(i) / turnPoints;
        points.push_back(centre + (inDirection * std::sin(turned) - side * std::cos(turned)) * rightTurnRadius);
    }
    if (Distance(points.back(), end) > 0.01f) points.push_back(end);
    return points;
}

void AddTurns(StreetPlan& plan, const std::multimap<int, LaneEnds>& atJunction) {
    for (size_t junction = 0; junction < plan.junctions.size(); ++junction) {
        const auto [first, last] = atJunction.equal_range(static_cast<int>(junction));
        for (auto in = first; in != last; ++in) {
            for (auto out = first; out != last; ++out) {
                if (in == out) continue;
                CarLane turn;
                turn.points = TurnCurve(plan.carLanes[in->second.arriving], plan.carLanes[out->second.leaving]);
                turn.width = StreetPlan::laneWidth;
                turn.inJunction = true;
                const float bend = Dot(EndDirection(plan.carLanes[in->second.arriving]),
                                       StartDirection(plan.carLanes[out->second.leaving]));
                turn.speedLimit = bend > 0.9f ? StreetPlan::carSpeedLimit : StreetPlan::turnSpeedLimit;
                turn.next = {out->second.leaving};
                plan.carLanes[in->second.arriving].next.push_back(static_cast<int>(plan.carLanes.size()));
                plan.carLanes.push_back(std::move(turn));
            }
        }
    }
}

/// Four corners of pavement at each junction, joined round it and along the roads.
void AddPavements(StreetPlan& plan) {
    WalkNetwork& walk = plan.pavements;
    const float offset = StreetPlan::laneWidth + StreetPlan::pavementWidth / 2;
    // Corners in turn round the junction: right and forward, left and forward, left and back, right and back.
    constexpr Vec2 corners[4]{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const Vec3& junction : plan.junctions) {
        for (Vec2 corner : corners) walk.points.push_back(junction + Lift(corner * offset, StreetPlan::kerbHeight));
    }
    const auto hasRoad = [&](int junction, Vec2 direction) {
        return std::any_of(plan.roads.begin(), plan.roads.end(), [&](const Road& road) {
            const int other = road.from == junction ? road.to : road.to == junction ? road.from : -1;
            return other >= 0 && Dot(Along(plan.junctions[junction], plan.junctions[other]), direction) > 0.9f;
        });
    };
    for (int junction = 0; junction < static_cast<int>(plan.junctions.size()); ++junction) {
        for (int corner = 0; corner < 4; ++corner) {
            const int next = (corner + 1) % 4;
            const Vec2 side = Normalized(corners[corner] + corners[next]);
            walk.links.push_back({junction * 4 + corner, junction * 4 + next, hasRoad(junction, side)});
        }
    }
    for (const Road& road : plan.roads) {
        const Vec2 along = Along(plan.junctions[road.from], plan.junctions[road.to]);
        for (int corner = 0; corner < 4; ++corner) {
            if (Dot(corners[corner], along) < 0) continue;
            // The corner at the far end on the same side of the road.
            const Vec2 mirrored = corners[corner] - 2.f * along * Dot(corners[corner], along);
            const int far = static_cast<int>(std::find(std::begin(corners), std::end(corners), mirrored) - corners);
            walk.links.push_back({road.from * 4 + corner, road.to * 4 + far, false});
        }
    }
}

}  // namespace

void LayLanes(StreetPlan& plan) {
    AddTurns(plan, AddStreetLanes(plan));
    AddPavements(plan);
}

}  // namespace kestrun::city
