/*
 * Drives a car along a route of lanes, no further than the lane points it holds allow. FixedStep
 * extends the held points, derives a speed from the free distance, moves along and lets go of what
 * lies behind. The stepping thread and the main thread share this state, so entry points lock
 * guard, and helpers such as ReleaseAll count on their caller having done so. FixedStep only asks
 * for recycling; Tick does it, as that hides the object. `lanes` must be set before
 * InitializeWaypoints.
 */
#include "kits/traffic/traffic_ai.h"

#include <cmath>
#include <limits>

#include "engine/core/static.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace kestrun::traffic {
namespace {

constexpr float clear = std::numeric_limits<float>::infinity();
// Less than any reach, so a car that holds nothing starts to reserve, and stands still if it gets
// nothing.
constexpr float behind = -std::numeric_limits<float>::infinity();
constexpr float rearSlack = 0.5f;                  // m behind its bumper that it lets go of
constexpr float tippedLow = 60, tippedHigh = 310;  // degrees of roll between which it lies on its side or roof
constexpr float steeringLook = 3;                  // m ahead along its way that its steering looks
constexpr float steeringRange = 45;                // degrees of turn ahead that steer fully

/// Counted afresh with each engine, so that a run's cars, and the draws seeded from their ids, come out the same.
Static<int> lastId;

int NextId() { return ++lastId; }

}  // namespace

TSTrafficAI::TSTrafficAI() : id(NextId()), random(static_cast<uint64_t>(id) * 7919) {}

void TSTrafficAI::EnqueueReservedPoints(const std::deque<PointRef>& points) {
    std::scoped_lock lock(guard);
    held.insert(held.end(), points.begin(), points.end());
}

void TSTrafficAI::InitializeWaypoints(int lane, int frontPoint, int /*previousPoint*/, int rearPoint, bool respawn) {
    std::scoped_lock lock(guard);
    route = {lane};
    const TrafficLane& data = lanes->lanes[lane];
    along = (data.points[rearPoint].distance + data.points[frontPoint].distance) / 2;
    respawnIfUpsideDown = respawn;
    upsideDownFor = 0;
}

void TSTrafficAI::Enable() {
    {
        std::scoped_lock lock(guard);
        speed = 0;
        clearAhead = clear;
        wantsRecycling = false;
        enabledFlag = true;
    }
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) {
        body->SetKinematic(true);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    Self().Show();
}

void TSTrafficAI::Disable(bool keepShown) {
    {
        std::scoped_lock lock(guard);
        ReleaseAll();
        route.clear();
        speed = 0;
        enabledFlag = false;
    }
    // Outside the lock, because guard is not recursive and Disabled, which hiding may call, takes
    // it too.
    if (!keepShown) Self().Hide();
}

void TSTrafficAI::ResetRoute() {
    std::scoped_lock lock(guard);
    ReleaseAll();
    route.clear();
}

void TSTrafficAI::SetPointOffset(Vec3 offset) {
    std::scoped_lock lock(guard);
    pointOffset = offset;
}

// Points and gate must be given back here too, or they would stay taken under its id; the route is
// kept.
void TSTrafficAI::Disabled() {
    std::scoped_lock lock(guard);
    ReleaseAll();
    enabledFlag = false;
}

void TSTrafficAI::Sense(Quat rotation, float free) {
    std::scoped_lock lock(guard);
    sensedRotation = rotation;
    clearAhead = free;
}

void TSTrafficAI::Tick() {
    if (wantsRecycling.exchange(false)) Disable();
}

void TSTrafficAI::PhysicsTick() {
    if (!multiThreading && IsEnabled()) FixedStep(Time::Delta());
}

bool TSTrafficAI::IsUpsideDown() const {
    const float roll = EulerAngles(sensedRotation).z;
    return roll > tippedLow && roll < tippedHigh;
}

int TSTrafficAI::ChooseNext(int lane) {
    const std::vector<int>& next = lanes->lanes[lane].next;
    return next.empty() ? -1 : next[random.Int(0, static_cast<int>(next.size()))];
}

// Measured from its middle, negative behind it: 30 m along a 50 m lane, a point 10 m into the next
// lane is at -30 + 50 + 10 = 30.
float TSTrafficAI::RouteDistance(size_t routeIndex, int point) const {
    float start = -along;
    for (size_t i = 0; i < routeIndex; ++i) start += lanes->lanes[route[i]].Length();
    return start + lanes->lanes[route[routeIndex]].points[point].distance;
}

// Counts from the start of the route's first lane, not from the car as RouteDistance does. Less
// than 0 gives that start, as the lane before it is no longer on the route.
Vec3 TSTrafficAI::PointOnRoute(float distance) const {
    distance = std::max(0.f, distance);
    for (size_t i = 0; i < route.size(); ++i) {
        const TrafficLane& lane = lanes->lanes[route[i]];
        if (distance <= lane.Length() || i + 1 == route.size()) return lane.PositionAt(distance);
        distance -= lane.Length();
    }
    return {};
}

// Takes the gate, then the points of the crossing and the first CarDepth + gap (8 m by default) of
// a random exit. Without an exit, or if a reservation fails, the points taken so far and the gate
// go back, so that others can use them while it waits.
bool TSTrafficAI::TakeJunction(int junctionLane) {
    const int junction = lanes->lanes[junctionLane].junction;
    if (!lanes->EnterJunction(junction, junctionLane)) return false;
    const int exit = ChooseNext(junctionLane);
    std::deque<PointRef> taken;
    const TrafficLane& crossing = lanes->lanes[junctionLane];
    // All of the crossing and room beyond it, or nothing: it never waits inside a junction.
    if (exit >= 0 && lanes->ReserveLane(junctionLane, id, 0, crossing.Length(), taken) &&
        lanes->ReserveLane(exit, id, 0, CarDepth + gap, taken)) {
        held.insert(held.end(), taken.begin(), taken.end());
        gate = junction;
        if (route.back() != junctionLane) route.push_back(junctionLane);
        route.push_back(exit);
        return true;
    }
    for (const PointRef& point : taken) lanes->Release(point, id);
    lanes->LeaveJunction(junction);
    return false;
}

// Holds one point after another until the last lies at `reach` or beyond, and gives that point's
// distance. It ends early at a dead end, a closed gate or a point that Reserve refuses. Points are
// appended in driving order, on which ReleaseBehind relies.
float TSTrafficAI::ExtendReservations(float reach) {
    float heldTo = behind;
    if (!held.empty()) {
        const PointRef last = held.back();
        // From the back, since a looping route may list a lane twice and the last held point
        // belongs to the later entry.
        for (size_t i = route.size(); i-- > 0;) {
            if (route[i] == last.lane) {
                heldTo = RouteDistance(i, last.point);
                break;
            }
        }
    }
    while (heldTo < reach) {
        size_t routeIndex = 0;
        // With nothing held it starts at its rear bumper, to claim the road it stands on as well.
        int point = lanes->lanes[route.front()].PointAt(along - CarDepth / 2);
        if (!held.empty()) {
            routeIndex = route.size() - 1;
            while (routeIndex > 0 && route[routeIndex] != held.back().lane) --routeIndex;
            point = held.back().point + 1;
            if (point >= static_cast<int>(lanes->lanes[route[routeIndex]].points.size())) {
                if (routeIndex + 1 == route.size()) {
                    const int next = ChooseNext(route.back());
                    if (next < 0) return heldTo;
                    if (lanes->lanes[next].junction >= 0 && lanes->lanes[next].junction != gate) {
                        if (!TakeJunction(next)) return heldTo;
                        heldTo = RouteDistance(route.size() - 1, held.back().point);
                        continue;
                    }
                    route.push_back(next);
                }
                ++routeIndex;
                point = 0;
            }
        }
        const PointRef wanted{route[routeIndex], point};
        if (!lanes->Reserve(wanted, id)) return heldTo;
        held.push_back(wanted);
        heldTo = RouteDistance(routeIndex, point);
    }
    return heldTo;
}

void TSTrafficAI::ReleaseBehind() {
    const float rear = -CarDepth / 2 - rearSlack;
    while (!held.empty()) {
        const PointRef front = held.front();
        float distance = behind;
        for (size_t i = 0; i < route.size(); ++i) {
            if (route[i] == front.lane) {
                distance = RouteDistance(i, front.point);
                break;
            }
        }
        // The nearest come first, so the first point not yet behind ends the search. For a lane no
        // longer on the route the distance is still `behind`, which lets its points go.
        if (distance >= rear) break;
        lanes->Release(front, id);
        held.pop_front();
    }
    if (gate < 0) return;
    for (const PointRef& point : held) {
        if (lanes->lanes[point.lane].junction == gate) return;
    }
    lanes->LeaveJunction(gate);
    gate = -1;
}

void TSTrafficAI::ReleaseAll() {
    if (!lanes) return;
    for (const PointRef& point : held) lanes->Release(point, id);
    held.clear();
    if (gate >= 0) lanes->LeaveJunction(gate);
    gate = -1;
}

void TSTrafficAI::FixedStep(float seconds) {
    std::scoped_lock lock(guard);
    if (!enabledFlag || route.empty() || !lanes) return;
    if (respawnIfUpsideDown && IsUpsideDown()) {
        // It must lie tipped without a break for longer than upsideDownTime; once righted, the
        // count starts at 0 again.
        upsideDownFor += seconds;
        if (upsideDownFor > upsideDownTime) wantsRecycling = true;
        return;
    }
    upsideDownFor = 0;

    const TrafficLane& lane = lanes->lanes[route.front()];
    const float limit = lane.junction >= 0 ? std::min(lane.speedLimit, turnSpeed) : lane.speedLimit;
    const float bumper = CarDepth / 2;
    // Braking distance, v² / 2a: 14 m at 14 m/s and 7 m/s². Reserving beyond that lets it stop
    // within what it holds.
    const float stopping = speed * speed / (2 * braking);
    const float heldTo = ExtendReservations(bumper + gap + stopping + TrafficLaneManager::pointSpacing);
    // heldTo counts from its middle, clearAhead from the sensor at its front, so only the first
    // loses the bumper.
    float free = std::min(heldTo - bumper - gap, clearAhead - gap);
    free = std::max(0.f, free);
    // The speed from which it can just stop within `free`: 3.5 m at 7 m/s² allow 7 m/s.
    const float allowed = paused ? 0 : std::sqrt(2 * braking * free);
    const float target = std::min(limit, allowed);
    if (OnAIUpdate) {
        const Vec3 here = lane.DirectionAt(along);
        const Vec3 ahead = PointOnRoute(along + steeringLook) - PointOnRoute(along);
        const float steering = Clamp(SignedAngle(here, ahead) / steeringRange, -1.f, 1.f);
        // This and UpdateSpeed run with guard held, so they must not call methods that lock it,
        // such as Speed.
        OnAIUpdate(steering, speed > target ? 1.f : 0.f, limit > 0 ? target / limit : 0, IsUpsideDown());
    }
    if (UpdateSpeed) {
        speed = std::max(0.f, UpdateSpeed().z);
    } else {
        // Braking twice as hard as planned for lets it keep to a target that falls as `free`
        // shrinks.
        speed = speed > target ? std::max(target, speed - 2 * braking * seconds)
                               : std::min(target, speed + acceleration * seconds);
    }
    // Whatever the speed, even one from UpdateSpeed, it stays within its free distance.
    const float step = std::min(speed * seconds, free);
    along += step;
    driven += step;
    while (route.size() > 1 && along > lanes->lanes[route.front()].Length()) {
        along -= lanes->lanes[route.front()].Length();
        route.pop_front();
    }
    if (route.size() == 1 && along >= lanes->lanes[route.front()].Length() - bumper &&
        lanes->lanes[route.front()].next.empty()) {
        wantsRecycling = true;  // a dead end: better elsewhere than stuck here
    }
    ReleaseBehind();
}

Pose TSTrafficAI::WantedPose() const {
    std::scoped_lock lock(guard);
    if (route.empty() || !lanes) return {};
    // The line between two points of the route, by default 1.5 m before and behind its middle,
    // turns it gradually through a corner.
    const Vec3 front = PointOnRoute(along + CarDepth / 4);
    const Vec3 rear = PointOnRoute(along - CarDepth / 4);
    const Vec3 middle = PointOnRoute(along);
    const Vec3 heading = front - rear;
    return {
        middle + pointOffset + axis::up * rideHeight,
        LookRotation(Length(heading) > shortestDirection ? heading : lanes->lanes[route.front()].DirectionAt(along))};
}

float TSTrafficAI::Speed() const {
    std::scoped_lock lock(guard);
    return speed;
}

int TSTrafficAI::CurrentLane() const {
    std::scoped_lock lock(guard);
    return route.empty() ? -1 : route.front();
}

float TSTrafficAI::Driven() const {
    std::scoped_lock lock(guard);
    return driven;
}

}  // namespace kestrun::traffic
