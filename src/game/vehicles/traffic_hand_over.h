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

struct TrafficParts {
    Ref<traffic::TSTrafficAI> ai;
    Ref<traffic::TSSimpleCar> simple;
    Ref<BoxCollider> sensor;
    /// Solid only while the hero drives.
    Ref<Collider> body;
    Ref<Object> shown;
};

/// Empties the vehicle's slot in the spawner and lets go of its lane, leaving it where it is.
void LeaveTraffic(Object& vehicle, const TrafficParts& parts);
/// Gives the vehicle's slot back, ready for the spawner to place it again.
void JoinTraffic(Object& vehicle, const TrafficParts& parts);

/// Seats a driver waiting in `pool` at `seat`, or else a new one of `templates`; empty when there is neither. Sets
/// `madeAnew` when it was made.
Ref<Object> SeatDriver(const Ref<Object>& pool, const std::vector<Template>& templates, Object& seat,
                       bool* madeAnew = nullptr);

}  // namespace kestrun::game
