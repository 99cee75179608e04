/// The lanes that traffic drives: points that a car reserves before it may stand on them, and a gate at each
/// junction that lets the cars of one of its lanes through at a time, a few after one another, then the others in
/// their turn. Reservations and gates are safe from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace kestrun::traffic {

/// A lane point held by a car: which lane, which point.
struct PointRef {
    int lane = 0;
    int point = 0;
};

/// An atomic that copies by value, so that lanes can live in plain vectors while they are built.
struct Counter {
    std::atomic<int> value{0};

    Counter() = default;
    Counter(const Counter& other) : value(other.value.load()) {}
    Counter& operator=(const Counter& other) {
        value = other.value.load();
        return *this;
    }
};

struct TrafficPoint {
    Vec3 position;
    float distance = 0;   ///< m along the lane from its first point
    Counter reservation;  ///< the id of the car that holds it; 0 for none

    int ReservationId() const { return reservation.value.load(std::memory_order_acquire); }
    bool IsReserved() const { return ReservationId() != 0; }
};

struct TrafficLane {
    std::vector<TrafficPoint> points;
    float trafficDensity = 0.5f;  ///< 0..1: share of its points that cars may hold before no more spawn on it
    uint32_t vehicleTypes = ~0u;  ///< a bit for each vehicle type allowed on it
    float speedLimit = 14;        // m/s
    /// The gate of the junction that it crosses, or -1 for a stretch of street.
    int junction = -1;
    /// The lanes that start where this one ends.
    std::vector<int> next;
    Counter occupied;  ///< points held

    float Length() const { return points.empty() ? 0 : points.back().distance; }
    /// The current share of held points, in per cent, to compare with `trafficDensity` x 100.
    int TotalOccupation() const;
    /// The pose at `distance` m along it, looking the way it runs.
    Vec3 PositionAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    /// The first point at or beyond `distance`.
    int PointAt(float distance) const;
};

/// Owns the lanes of a scene. Build them, then call `Prepare`; after that only reservations change.
class TrafficLaneManager : public Component {
public:
    static constexpr float pointSpacing = 2.5f;  // m between the points that `AddLane` lays

    std::vector<TrafficLane> lanes;

    /// Adds a lane through those corners, with points every `pointSpacing` m; returns its index.
    int AddLane(const std::vector<Vec3>& corners, float speedLimit, int junction = -1);
    /// Works out the points' distances and the gates, and closes the junctions to placing. Before any car drives.
    void Prepare();

    /// Holds the points from `startPoint` on for `length` m, for `carId`, appending them to `reserved`; all or none.
    bool ReserveLane(int lane, int carId, int startPoint, float length, std::deque<PointRef>& reserved);
    /// Holds one point, or tells that another car holds it.
    bool Reserve(PointRef point, int carId);
    void Release(PointRef point, int carId);

    static constexpr int turnLength = 3;  ///< cars of one lane let through before the gate waits for it to clear

    /// True if a car may now go through the junction along `lane`: the gate is free, or already open for that lane and
    /// its turn not yet over. Each entry is left once.
    bool EnterJunction(int junction, int lane);
    void LeaveJunction(int junction);

private:
    std::vector<Counter> gates;
};

}  // namespace kestrun::traffic
