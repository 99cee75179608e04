/// What a traffic vehicle's drive source switches as the hero takes the vehicle out of the traffic, and back as it
/// rejoins it: the traffic mind and body, the sensor ahead, the solid body collider and the traffic-only parts.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace kestrun {
class BoxCollider;
class Collider;
}  // namespace kestrun
namespace kestrun::traffic {
class TSSimpleCar;
class TSTrafficAI;
}  // namespace kestrun::traffic

namespace kestrun::game {

/// What a drive source of a vehicle that may be in the traffic holds for it: the traffic mind and body, the parts
/// switched as the hero takes it, its own driver's or rider's seat, and whether it is traffic or police at all.
struct TrafficSeat {
    Ref<traffic::TSSimpleCar> m_TSSimpleCar;
    Ref<traffic::TSTrafficAI> m_TSTrafficAI;
    Ref<BoxCollider> m_SensorBoxCollider;
    /// Solid only while the hero drives.
    Ref<Collider> m_MeshCollider;
    /// The traffic-only parts, hidden while the hero drives.
    Ref<Object> trafficCarObject;
    Ref<Object> trafficDriverLocation;
    /// The driver or rider in the seat.
    Ref<Object> tDriver;
    bool isTrafficCar = true;
    bool isPoliceCar = false;
};

/// Empties the vehicle's slot in the spawner and lets go of its lane, leaving it where it is.
void LeaveTraffic(Object& vehicle, const TrafficSeat& parts);
/// Gives the vehicle's slot back, ready for the spawner to place it again.
void JoinTraffic(Object& vehicle, const TrafficSeat& parts);
/// Whether the vehicle was taken out of the traffic and its slot not given back yet.
bool IsOutOfTraffic(const Object& vehicle, const TrafficSeat& parts);

/// Seats a driver waiting in `pool` at `seat`, or else a new one of `templates`; empty when there is neither. Sets
/// `madeAnew` when it was made.
Ref<Object> SeatDriver(const Ref<Object>& pool, const std::vector<Template>& templates, Object& seat,
                       bool* madeAnew = nullptr);

}  // namespace kestrun::game
