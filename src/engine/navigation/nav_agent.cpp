/*
 * Passes an agent's orders to NavigationSystem and answers questions about its way. Orders are
 * first noted in the agent's own fields, and the system is then called with the agent itself.
 * Distances, corners and velocities are read from its crowd agent at each call, with a fallback
 * when it has none.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/navigation/detail/crowd_detail.h"

namespace kestrun {

void NavAgent::Enabled() { SystemOf<NavigationSystem>().Join(*this); }
void NavAgent::Disabled() { SystemOf<NavigationSystem>().Leave(*this); }

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsFinite(point)) {
        Faults::Report("an agent was sent to a point that is not finite, at " + Self().Path());
        return false;
    }
    if (!IsOnMesh()) return false;
    // Steer is handed only the agent, so the new destination must be in place before the call. The
    // old one is kept to put back if Steer refuses.
    const Vec3 previous = destination;
    const bool had = hasDestination;
    destination = point;
    hasDestination = true;
    if (SystemOf<NavigationSystem>().Steer(*this)) return true;
    destination = previous;
    hasDestination = had;
    return false;
}

Vec3 NavAgent::Destination() const { return hasDestination ? destination : Self().Position(); }

void NavAgent::Stop() {
    if (stopped) return;
    stopped = true;
    SystemOf<NavigationSystem>().Halt(*this);
}

void NavAgent::Resume() {
    if (!stopped) return;
    stopped = false;
    // Stop left the destination in place, so the way can be taken up again; an agent that had
    // arrived is not sent off anew.
    if (hasDestination && !arrived) SystemOf<NavigationSystem>().Steer(*this);
}

float NavAgent::RemainingDistance() const {
    const dtCrowdAgent* state = NavigationSystem::Crowd::Of(*this);
    if (!state || !hasDestination) return 0;
    Vec3 from = FromRaw(state->npos);
    const Vec3 end = detour.on ? detour.beside.value_or(destination) : destination;
    // Without a valid path or any corners, the straight line stands in, which can be shorter than
    // the real way.
    if (state->targetState != DT_CROWDAGENT_TARGET_VALID || state->ncorners == 0) return Distance(from, end);
    // Round an obstacle, the way goes by the corner it heads for.
    const Vec3 target = detour.on ? detour.corner : destination;
    // The corners lead only as far as the detour's corner, so the leg from there to the end is
    // added up front, as a straight line.
    float length = detour.on ? Distance(detour.corner, end) : 0;
    for (int i = 0; i < state->ncorners; ++i) {
        const Vec3 corner = FromRaw(&state->cornerVerts[i * 3]);
        length += Distance(from, corner);
        from = corner;
    }
    // The crowd lists only the next few corners. If the last is not the path's end, the rest is
    // taken as straight: corners 3 m and then 5 m on, with 10 m left, give 18.
    if (!(state->cornerFlags[state->ncorners - 1] & DT_STRAIGHTPATH_END)) length += Distance(from, target);
    return length;
}

bool NavAgent::HasArrived() const {
    return hasDestination && RemainingDistance() <= std::max(stoppingDistance, closeEnough);
}

Vec3 NavAgent::SteeringTarget() const {
    const dtCrowdAgent* state = NavigationSystem::Crowd::Of(*this);
    if (!state || !hasDestination || state->ncorners == 0) return Destination();
    return FromRaw(state->cornerVerts);
}

Vec3 NavAgent::Velocity() const {
    const dtCrowdAgent* state = NavigationSystem::Crowd::Of(*this);
    return state ? FromRaw(state->vel) : Vec3{};
}

Vec3 NavAgent::DesiredVelocity() const {
    const dtCrowdAgent* state = NavigationSystem::Crowd::Of(*this);
    return state ? FromRaw(state->dvel) : Vec3{};
}

bool NavAgent::Warp(Vec3 position) {
    if (!IsFinite(position)) {
        Faults::Report("an agent was warped to a point that is not finite, at " + Self().Path());
        return false;
    }
    return SystemOf<NavigationSystem>().Place(*this, position);
}

}  // namespace kestrun
