/*
 * Moves agents over the current mesh with a Detour crowd and leads them round obstacles, which the
 * baked mesh knows nothing of. Each frame Run refreshes the obstacles and agent settings, updates
 * the crowd, and then lets GoRound pick detours and Settle move the bodies. An agent is known to
 * the crowd by its slot, -1 when it has none, and keeps its destination apart from the crowd's
 * target, so that a detour or a change of mesh can be followed by a new Steer.
 */
#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/navigation/detail/crowd_detail.h"
#include "engine/time/time.h"

namespace kestrun {
namespace {

constexpr float neighbourReach = 12;  // radii within which others are avoided
constexpr float shortcutReach = 30;   // radii ahead within which the path is straightened
constexpr float separation = 2;       // how hard neighbours push apart
constexpr float slowestTurn = 0.1f;   // m/s under which an agent keeps its heading

constexpr float smallestAgent = 0.05f;  // m of radius or height
constexpr float tallestAgent = 20;      // m
constexpr float fastestAgent = 200;     // m/s, and m/s² of acceleration
constexpr float groundReach = 1;        // m below an obstacle's box within which the mesh counts as under it
constexpr float passingRoom = 0.3f;     // m between an agent's side and an obstacle's that it goes round
constexpr float innerStep = 0.05f;      // m inside where an agent stands of the outline it goes round, when closer
constexpr float hopChange = 0.25f;      // m that the point it heads for round one moves before it is sent anew

/// Clamped, so that a slip such as a speed that is not a number stays with its agent and spoils no other.
dtCrowdAgentParams ParamsOf(const NavAgent& agent) {
    // The reaches grow with the radius: an agent of 0.4 m avoids others within 4.8 m and
    // straightens its path up to 12 m ahead. The radius stops at widestAgent because the crowd is
    // initialized for that as its largest.
    dtCrowdAgentParams params{};
    params.radius = Clamp(agent.radius, smallestAgent, NavigationSystem::widestAgent);
    params.height = Clamp(agent.height, smallestAgent, tallestAgent);
    params.maxAcceleration = Clamp(agent.acceleration, 0, fastestAgent);
    params.maxSpeed = Clamp(agent.speed, 0, fastestAgent);
    params.collisionQueryRange = params.radius * neighbourReach;
    params.pathOptimizationRange = params.radius * shortcutReach;
    params.separationWeight = separation;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return params;
}

}  // namespace

const dtCrowdAgent* NavigationSystem::Crowd::Of(const NavAgent& agent) {
    const NavigationSystem* system = Engine::Find<NavigationSystem>();
    if (!system || !system->crowd || agent.slot < 0) return nullptr;
    return system->crowd->crowd->getAgent(agent.slot);
}

NavigationSystem::NavigationSystem() = default;
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::Use(std::shared_ptr<NavMesh> newMesh) {
    // Slots belong to the old crowd, so they are given back while it still exists. The crowd in
    // turn goes before the mesh that it points to.
    for (const Ref<NavAgent>& agent : agents) {
        if (agent) Unplace(*agent);
    }
    for (const Ref<NavObstacle>& obstacle : obstacles) {
        if (obstacle) obstacle->onMesh = false;
    }
    crowd.reset();
    mesh = std::move(newMesh);
    if (!mesh) return;
    crowd = std::make_unique<Crowd>();
    crowd->crowd.reset(dtAllocCrowd());
    // When this fails the mesh stays but the crowd is null, which the other methods take as having
    // nothing to move.
    if (!crowd->crowd->init(mostAgents, widestAgent, mesh->Internals().mesh.get())) {
        crowd.reset();
        return Faults::Report("the navigation crowd could not be made");
    }
    // ParamsOf leaves each agent's filter type at 0, so this one filter serves them all.
    crowd->crowd->getEditableFilter(0)->setIncludeFlags(walkableFlag);
    // The loop runs over a copy, so that the list itself may change while an agent is placed.
    for (const Ref<NavAgent>& agent : std::vector(agents)) {
        if (agent) PlaceWhereItStands(*agent);
    }
    for (const Ref<NavObstacle>& obstacle : obstacles) {
        if (obstacle) Stand(*obstacle);
    }
}

void NavigationSystem::Join(NavAgent& agent) {
    agents.push_back(agent);
    if (crowd) PlaceWhereItStands(agent);
}

void NavigationSystem::Leave(NavAgent& agent) {
    Unplace(agent);
    // Refs whose agents are gone are dropped along the way.
    std::erase_if(agents, [&](const Ref<NavAgent>& other) { return !other || other.Get() == &agent; });
}

bool NavigationSystem::Place(NavAgent& agent, Vec3 position) {
    if (!crowd) return false;
    // Looked up before the agent gives up its old slot, so a position off the mesh leaves it where
    // it was.
    const std::optional<Vec3> onMesh = mesh->NearestPoint(position);
    if (!onMesh) return false;
    Unplace(agent);
    const dtCrowdAgentParams params = ParamsOf(agent);
    // The crowd returns -1 when it has no free slot; the agent then stays unplaced, as its old
    // slot is already gone.
    agent.slot = crowd->crowd->addAgent(Raw(*onMesh), &params);
    if (agent.slot < 0) return false;
    if (agent.movesObject) agent.Self().SetPosition(*onMesh);
    // Unplace has cleared any detour, so this heads for the destination itself.
    if (agent.hasDestination) Steer(agent);
    return true;
}

void NavigationSystem::PlaceWhereItStands(NavAgent& agent) {
    if (!Place(agent, agent.Self().Position())) {
        Faults::Report("an agent is off the navigation mesh at " + agent.Self().Path());
    }
}

void NavigationSystem::Unplace(NavAgent& agent) {
    if (crowd && agent.slot >= 0) crowd->crowd->removeAgent(agent.slot);
    agent.slot = -1;
    // A detour goes with the slot, otherwise the next Steer would aim at a corner chosen for the
    // old position.
    agent.detour = {};
}

// Sends the agent to its destination, or to the detour's corner while one is on. The destination
// is checked and snapped to the mesh in both cases, and false means that it or the corner is off
// the mesh or the crowd refused.
bool NavigationSystem::Steer(NavAgent& agent) {
    if (!crowd || agent.slot < 0) return false;
    const NavPlace goal = Locate(mesh->Internals(), agent.destination);
    if (!goal.polygon) return false;
    agent.destination = goal.point;
    agent.arrived = false;
    // A stopped agent takes the new destination without being sent, which still counts as success.
    if (agent.stopped) return true;
    const NavPlace toward = agent.detour.on ? Locate(mesh->Internals(), agent.detour.corner) : goal;
    if (!toward.polygon) return false;
    return crowd->crowd->requestMoveTarget(agent.slot, toward.polygon, Raw(toward.point));
}

void NavigationSystem::Halt(NavAgent& agent) {
    if (crowd && agent.slot >= 0) crowd->crowd->resetMoveTarget(agent.slot);
}

/// A body that the game moves drags its agent along the mesh.
void NavigationSystem::Follow(NavAgent& agent) {
    dtCrowdAgent* state = crowd->crowd->getEditableAgent(agent.slot);
    const NavMesh::Detail& detail = mesh->Internals();
    const Vec3 body = agent.Self().Position();
    if (state->state != DT_CROWDAGENT_STATE_WALKING || !IsFinite(body)) return;
    // The corridor slides along the surface towards the body and may end short of it at a wall, so
    // the agent takes the corridor's position and not the body's.
    if (state->corridor.movePosition(Raw(body), detail.query.get(), &detail.filter)) {
        dtVcopy(state->npos, state->corridor.getPos());
    }
}

// Starts, updates or ends an agent's detour. It relies on the corners found by the crowd's latest
// update, and what it requests takes effect in the next one. While a detour is on, `beyond` keeps
// the point the agent was making for at its start, since the crowd's own corners now lead to the
// detour's.
void NavigationSystem::GoRound(NavAgent& agent) {
    if (!agent.hasDestination || agent.arrived || agent.stopped) return;
    const dtCrowdAgent* state = crowd->crowd->getAgent(agent.slot);
    const Vec3 at = FromRaw(state->npos);
    NavAgent::Detour& detour = agent.detour;
    if (detour.on) {
        // Round an obstacle that is gone, or went off the mesh, it goes on as if it had never been there.
        const std::optional<Hop> hop =
            detour.around && detour.around->IsOnMesh()
                ? NextHop(*detour.around, at, detour.beyond, detour.toEnd, state->params.radius)
                : std::nullopt;
        // No hop means that the way to `beyond` is clear, or that there is no way round; either
        // way the agent returns to its real destination.
        if (!hop) {
            detour = {};
            Steer(agent);
        } else if (FlatDistance(hop->corner, detour.corner) > hopChange) {
            // The obstacle moved, or the agent came round a corner and can see the next.
            detour.corner = hop->corner;
            detour.beside = hop->beside;
            Steer(agent);
        }
        return;
    }
    // Without a finished path there is no next corner to test obstacles against.
    if (state->targetState != DT_CROWDAGENT_TARGET_VALID || state->ncorners == 0) return;
    const Vec3 next = FromRaw(state->cornerVerts);
    const bool toEnd = state->cornerFlags[0] & DT_STRAIGHTPATH_END;
    // Only the leg to the next corner is tested, and the first obstacle in joining order that
    // yields a hop is taken, so an agent has one detour at a time.
    for (const Ref<NavObstacle>& obstacle : obstacles) {
        if (!obstacle || !obstacle->IsOnMesh()) continue;
        if (const std::optional<Hop> hop = NextHop(*obstacle, at, next, toEnd, state->params.radius)) {
            detour = {.on = true,
                      .around = obstacle,
                      .corner = hop->corner,
                      .beyond = next,
                      .toEnd = toEnd,
                      .beside = hop->beside};
            Steer(agent);
            return;
        }
    }
}

std::optional<Vec3> NavigationSystem::Beside(const NavObstacle& obstacle, Vec3 point, float radius) const {
    const NavObstacle::Outline outline = obstacle.OutlineOf(radius + passingRoom);
    const Vec3 offset = point - outline.middle;
    const float x = Dot(offset, outline.across), z = Dot(offset, outline.along);
    std::array<Vec3, 4> sides{};
    for (int side = 0; side < 4; ++side) {
        const float sign = side % 2 ? -1.f : 1.f;
        sides[side] = side < 2 ? point + outline.across * (sign * outline.halfAcross - x)
                               : point + outline.along * (sign * outline.halfAlong - z);
    }
    std::ranges::sort(sides, {}, [&](Vec3 side) { return FlatDistance(side, point); });
    for (const Vec3& side : sides) {
        // The search box is only a radius wide, so that mesh farther off does not vouch for a side
        // without any.
        if (Locate(mesh->Internals(), side, {radius, NavMesh::searchExtents.y, radius}).polygon) return side;
    }
    return std::nullopt;
}

std::optional<NavigationSystem::Hop> NavigationSystem::NextHop(const NavObstacle& obstacle, Vec3 at, Vec3 beyond,
                                                               bool toEnd, float radius) const {
    const NavObstacle::Outline body = obstacle.OutlineOf(0);
    std::optional<Vec3> beside;
    // Only the final destination is moved out of the box.
    if (toEnd && body.Gap(beyond) < 0) {
        beside = Beside(obstacle, beyond, radius);
        if (!beside) return std::nullopt;
        beyond = *beside;
    }
    // Wide enough for the agent to pass, or narrower for one that stands, or is heading, closer than that.
    const float margin = std::min({radius + passingRoom, body.Gap(at), body.Gap(beyond)}) - innerStep;
    // For a radius of 0.4, an agent 2 m off the box and a goal 0.5 m off, the margin is 0.5 - 0.05
    // = 0.45. Both ends thus lie outside the outline. Nothing is left when either end touches the
    // box or is inside it, and then there is no detour.
    if (margin <= 0) return std::nullopt;
    const NavObstacle::Outline outline = obstacle.OutlineOf(margin);
    // With the way clear, an agent sent inside the box still has to be led to the spot beside it;
    // any other needs no hop.
    if (!outline.Crosses(at, beyond)) return beside ? std::optional<Hop>({*beside, beside}) : std::nullopt;

    // The shortest way over the outline's corners, of those on the mesh, from where the agent stands to beyond.
    constexpr int start = 4, goal = 5, points = 6;
    const std::array<Vec3, 4> corners = outline.Corners();
    std::array<Vec3, points> point{corners[0], corners[1], corners[2], corners[3], at, beyond};
    std::array<bool, points> usable{}, done{};
    std::array<float, points> way;
    std::array<int, points> from;
    // Corners off the mesh are left out, while the two ends always take part.
    for (int i = 0; i < points; ++i) {
        usable[i] =
            i >= start || Locate(mesh->Internals(), point[i], {radius, NavMesh::searchExtents.y, radius}).polygon;
        way[i] = std::numeric_limits<float>::infinity();
        from[i] = -1;
    }
    way[start] = 0;
    // Dijkstra's search: the nearest open point is closed and offers its neighbours a shorter way.
    // Two points are neighbours when the line between them does not cross the outline, which rules
    // out its diagonals but allows its edges.
    for (;;) {
        int nearest = -1;
        for (int i = 0; i < points; ++i) {
            if (usable[i] && !done[i] && std::isfinite(way[i]) && (nearest < 0 || way[i] < way[nearest])) nearest = i;
        }
        if (nearest < 0 || nearest == goal) break;
        done[nearest] = true;
        for (int i = 0; i < points; ++i) {
            if (!usable[i] || done[i] || outline.Crosses(point[nearest], point[i])) continue;
            const float through = way[nearest] + FlatDistance(point[nearest], point[i]);
            if (through < way[i]) {
                way[i] = through;
                from[i] = nearest;
            }
        }
    }
    // The goal was never reached, as when the corners needed are off the mesh.
    if (from[goal] < 0) return std::nullopt;
    // Walked back from the goal to the point right after the start. For start, corner 1, corner 2,
    // goal this stops at corner 1. It cannot stop at the goal itself, since the direct line was
    // found to cross.
    int hop = goal;
    while (from[hop] != start) hop = from[hop];
    // Aimed past the corner, so that the agent sees the way on before it would slow down there.
    return Hop{point[hop] + Normalized(Flat(point[hop] - outline.middle)) * radius, beside};
}

void NavigationSystem::Settle(NavAgent& agent, float seconds) {
    const dtCrowdAgent* state = crowd->crowd->getAgent(agent.slot);
    // Arrival is noted once and the crowd's target dropped; Steer clears the mark when the agent
    // is sent again.
    if (agent.hasDestination && !agent.arrived && !agent.stopped && agent.HasArrived()) {
        agent.arrived = true;
        Halt(agent);
    }
    if (!agent.movesObject) return;
    Object& body = agent.Self();
    body.SetPosition(FromRaw(state->npos));
    const Vec3 heading = Flat(FromRaw(state->vel));
    // At such speeds the direction of travel says little, and following it would make a standing
    // agent twitch.
    if (Length(heading) < slowestTurn) return;
    const float yaw = MoveTowardsAngle(body.Yaw(), YawOf(heading), agent.turnRate * seconds);
    body.SetRotation(YawRotation(yaw));
}

void NavigationSystem::Join(NavObstacle& obstacle) {
    obstacles.push_back(obstacle);
    if (crowd) Stand(obstacle);
}

void NavigationSystem::Leave(NavObstacle& obstacle) {
    // Detours round it see this flag and end at their next GoRound.
    obstacle.onMesh = false;
    std::erase_if(obstacles, [&](const Ref<NavObstacle>& other) { return !other || other.Get() == &obstacle; });
}

void NavigationSystem::Stand(NavObstacle& obstacle) {
    const NavObstacle::Outline outline = obstacle.OutlineOf(0);
    const float height = std::abs(obstacle.size.y * obstacle.Self().WorldScale().y);
    // Measured from the middle of the box: one 2 m tall reaches 1 m to its underside and 1 m
    // beyond, so 2 m in all.
    const Vec3 under{outline.halfAcross, height / 2 + groundReach, outline.halfAlong};
    obstacle.onMesh = Locate(mesh->Internals(), outline.middle, under).polygon != 0;
}

void NavigationSystem::Run(Phase phase) {
    const float seconds = Time::Delta();
    if (phase != Phase::Navigation || !crowd || seconds <= 0) return;
    // Dead refs go first, because the loops after this use the obstacles and agents without a
    // check.
    std::erase_if(obstacles, [](const Ref<NavObstacle>& obstacle) { return !obstacle; });
    for (const Ref<NavObstacle>& obstacle : obstacles) Stand(*obstacle);
    std::erase_if(agents, [](const Ref<NavAgent>& agent) { return !agent; });
    for (const Ref<NavAgent>& agent : agents) {
        if (agent->slot < 0) continue;
        // Set anew each frame, so that changes to an agent's speed or size take hold. Follow also
        // comes before the update, which then steers neighbours by where the bodies are now.
        const dtCrowdAgentParams params = ParamsOf(*agent);
        crowd->crowd->updateAgentParameters(agent->slot, &params);
        if (!agent->movesObject) Follow(*agent);
    }
    crowd->crowd->update(seconds, nullptr);
    // A copy again, with both checks repeated, since the list or a slot may change while earlier
    // agents are dealt with.
    for (const Ref<NavAgent>& agent : std::vector(agents)) {
        if (!agent || agent->slot < 0) continue;
        GoRound(*agent);
        Guarded("a navigation agent", [&] { Settle(*agent, seconds); });
    }
}

}  // namespace kestrun
