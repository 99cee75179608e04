/*
 * Lays lanes out as rows of points and shares the points and junctions out among cars. AddLane
 * turns corners into points; Prepare then sets the running distances that PointAt, PositionAt and
 * DirectionAt search, and makes the gates. After that, cars claim points and pass junctions
 * through compare-and-exchange on single atomics. The vectors around those atomics have no lock,
 * so AddLane and Prepare must finish before other threads use the manager.
 */
#include "kits/traffic/traffic_lanes.h"

#include <algorithm>
#include <cmath>

namespace kestrun::traffic {

int TrafficLane::TotalOccupation() const {
    if (points.empty()) return 0;
    return occupied.value.load(std::memory_order_relaxed) * 100 / static_cast<int>(points.size());
}

// Binary search, so distances must already rise along the lane, as Prepare leaves them. Past the
// end it gives the last point; an empty lane gives -1, so PositionAt and DirectionAt check for
// points first.
int TrafficLane::PointAt(float distance) const {
    const auto found =
        std::lower_bound(points.begin(), points.end(), distance,
                         [](const TrafficPoint& point, float wanted) { return point.distance < wanted; });
    return std::min(static_cast<int>(found - points.begin()), static_cast<int>(points.size()) - 1);
}

Vec3 TrafficLane::PositionAt(float distance) const {
    if (points.empty()) return {};
    const int after = PointAt(distance);
    if (after == 0) return points.front().position;
    const TrafficPoint& a = points[after - 1];
    const TrafficPoint& b = points[after];
    const float span = b.distance - a.distance;
    return Lerp(a.position, b.position, span > 0 ? (distance - a.distance) / span : 1);
}

Vec3 TrafficLane::DirectionAt(float distance) const {
    if (points.size() < 2) return axis::forward;
    const int after = std::max(1, PointAt(distance));
    return Normalized(points[after].position - points[after - 1].position);
}

int TrafficLaneManager::AddLane(const std::vector<Vec3>& corners, float speedLimit, int junction) {
    TrafficLane lane;
    lane.speedLimit = speedLimit;
    lane.junction = junction;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const Vec3 a = corners[i], b = corners[i + 1];
        // Rounds up to keep gaps within pointSpacing: 6 m gives ceil(2.4) = 3 steps of 2 m. The
        // end corner is left to the next stretch, or to the line after the loop, so a shared
        // corner is not laid twice.
        const int steps = std::max(1, static_cast<int>(std::ceil(Distance(a, b) / pointSpacing)));
        for (int step = 0; step < steps; ++step) {
            lane.points.emplace_back().position = Lerp(a, b, static_cast<float>(step) / static_cast<float>(steps));
        }
    }
    if (!corners.empty()) lane.points.emplace_back().position = corners.back();
    lanes.push_back(std::move(lane));
    return static_cast<int>(lanes.size()) - 1;
}

void TrafficLaneManager::Prepare() {
    int junctions = 0;
    for (TrafficLane& lane : lanes) {
        float along = 0;
        for (size_t i = 0; i < lane.points.size(); ++i) {
            if (i > 0) along += Distance(lane.points[i - 1].position, lane.points[i].position);
            lane.points[i].distance = along;
        }
        junctions = std::max(junctions, lane.junction + 1);
        // Only the gate's holder may stand in a junction, so no car is ever placed in one.
        if (lane.junction >= 0) lane.vehicleTypes = 0;
    }
    gates.assign(junctions, {});
}

bool TrafficLaneManager::Reserve(PointRef at, int carId) {
    TrafficLane& lane = lanes[at.lane];
    int expected = 0;
    // A failed exchange leaves the present holder in expected, so a car asking again for its own
    // point gets true without being counted twice. 0 marks a free point, so no car may have that
    // id.
    if (lane.points[at.point].reservation.value.compare_exchange_strong(expected, carId, std::memory_order_acq_rel)) {
        lane.occupied.value.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    return expected == carId;
}

void TrafficLaneManager::Release(PointRef at, int carId) {
    TrafficLane& lane = lanes[at.lane];
    int expected = carId;
    if (lane.points[at.point].reservation.value.compare_exchange_strong(expected, 0, std::memory_order_acq_rel)) {
        lane.occupied.value.fetch_sub(1, std::memory_order_relaxed);
    }
}

bool TrafficLaneManager::ReserveLane(int laneIndex, int carId, int startPoint, float length,
                                     std::deque<PointRef>& reserved) {
    const TrafficLane& lane = lanes[laneIndex];
    if (startPoint < 0 || startPoint >= static_cast<int>(lane.points.size())) return false;
    const float end = lane.points[startPoint].distance + length;
    std::vector<PointRef> taken;
    for (int i = startPoint; i < static_cast<int>(lane.points.size()); ++i) {
        if (i > startPoint && lane.points[i].distance > end) break;
        const PointRef point{laneIndex, i};
        // Points the car held before stay out of taken, so a failure further on does not give them
        // up. If it already held the whole range, nothing is added and the result is false.
        if (lane.points[i].ReservationId() == carId) continue;
        if (!Reserve(point, carId)) {
            for (const PointRef& back : taken) Release(back, carId);
            return false;
        }
        taken.push_back(point);
    }
    reserved.insert(reserved.end(), taken.begin(), taken.end());
    return !taken.empty();
}

namespace {

// A gate packs the lane it is open for (plus one; 0 while shut), how many have joined in this turn, and how many are
// inside, so that one atomic holds all three.
constexpr int laneShift = 16, joinedShift = 8, countMask = 0xFF;

// Lane 2 with one car joined and inside is 3 << 16 | 1 << 8 | 1 = 196865. The added one tells lane
// 0 from a shut gate.
int Pack(int lane, int joined, int inside) { return (lane + 1) << laneShift | joined << joinedShift | inside; }

}  // namespace

bool TrafficLaneManager::EnterJunction(int junction, int lane) {
    std::atomic<int>& gate = gates[junction].value;
    int now = gate.load(std::memory_order_acquire);
    for (;;) {
        const int open = (now >> laneShift) - 1, joined = now >> joinedShift & countMask, inside = now & countMask;
        // joined does not fall as cars leave: after three entries from one lane a fourth waits
        // until inside is 0, and then whichever lane asks first gets the gate.
        if (inside > 0 && (open != lane || joined >= turnLength)) return false;
        const int next = inside == 0 ? Pack(lane, 1, 1) : Pack(lane, joined + 1, inside + 1);
        if (gate.compare_exchange_weak(now, next, std::memory_order_acq_rel)) return true;
    }
}

void TrafficLaneManager::LeaveJunction(int junction) {
    std::atomic<int>& gate = gates[junction].value;
    int now = gate.load(std::memory_order_acquire);
    for (;;) {
        const int inside = now & countMask;
        if (inside == 0) return;
        // The last car out clears the whole word, which ends the turn; otherwise taking 1 off
        // touches only the inside bits.
        const int next = inside == 1 ? 0 : now - 1;
        if (gate.compare_exchange_weak(now, next, std::memory_order_acq_rel)) return;
    }
}

}  // namespace kestrun::traffic
