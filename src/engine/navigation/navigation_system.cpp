#include "engine/navigation/navigation_system.h"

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

/// Clamped, so that a slip such as a speed that is not a number stays with its agent and spoils no other.
dtCrowdAgentParams ParamsOf(const NavAgent& agent) {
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
    for (const Ref<NavAgent>& agent : agents) {
        if (agent) Unplace(*agent);
    }
    crowd.reset();
    mesh = std::move(newMesh);
    if (!mesh) return;
    crowd = std::make_unique<Crowd>();
    crowd->crowd.reset(dtAllocCrowd());
    if (!crowd->crowd->init(mostAgents, widestAgent, mesh->Internals().mesh.get())) {
        crowd.reset();
        return Faults::Report("the navigation crowd could not be made");
    }
    crowd->crowd->getEditableFilter(0)->setIncludeFlags(walkableFlag);
    for (const Ref<NavAgent>& agent : std::vector(agents)) {
        if (agent) PlaceWhereItStands(*agent);
    }
}

void NavigationSystem::Join(NavAgent& agent) {
    agents.push_back(agent);
    if (crowd) PlaceWhereItStands(agent);
}

void NavigationSystem::Leave(NavAgent& agent) {
    Unplace(agent);
    std::erase_if(agents, [&](const Ref<NavAgent>& other) { return !other || other.Get() == &agent; });
}

bool NavigationSystem::Place(NavAgent& agent, Vec3 position) {
    if (!crowd) return false;
    const std::optional<Vec3> onMesh = mesh->NearestPoint(position);
    if (!onMesh) return false;
    Unplace(agent);
    const dtCrowdAgentParams params = ParamsOf(agent);
    agent.slot = crowd->crowd->addAgent(Raw(*onMesh), &params);
    if (agent.slot < 0) return false;
    if (agent.movesObject) agent.Self().SetPosition(*onMesh);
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
}

bool NavigationSystem::Steer(NavAgent& agent) {
    if (!crowd || agent.slot < 0) return false;
    const NavPlace goal = Locate(mesh->Internals(), agent.destination);
    if (!goal.polygon) return false;
    agent.destination = goal.point;
    agent.arrived = false;
    if (agent.stopped) return true;
    return crowd->crowd->requestMoveTarget(agent.slot, goal.polygon, Raw(goal.point));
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
    if (state->corridor.movePosition(Raw(body), detail.query.get(), &detail.filter)) {
        dtVcopy(state->npos, state->corridor.getPos());
    }
}

void NavigationSystem::Settle(NavAgent& agent, float seconds) {
    const dtCrowdAgent* state = crowd->crowd->getAgent(agent.slot);
    if (agent.hasDestination && !agent.arrived && !agent.stopped && agent.HasArrived()) {
        agent.arrived = true;
        Halt(agent);
    }
    if (!agent.movesObject) return;
    Object& body = agent.Self();
    body.SetPosition(FromRaw(state->npos));
    const Vec3 heading = Flat(FromRaw(state->vel));
    if (Length(heading) < slowestTurn) return;
    const float yaw = MoveTowardsAngle(body.Yaw(), YawOf(heading), agent.turnRate * seconds);
    body.SetRotation(YawRotation(yaw));
}

void NavigationSystem::Run(Phase phase) {
    const float seconds = Time::Delta();
    if (phase != Phase::Navigation || !crowd || seconds <= 0) return;
    std::erase_if(agents, [](const Ref<NavAgent>& agent) { return !agent; });
    for (const Ref<NavAgent>& agent : agents) {
        if (agent->slot < 0) continue;
        const dtCrowdAgentParams params = ParamsOf(*agent);
        crowd->crowd->updateAgentParameters(agent->slot, &params);
        if (!agent->movesObject) Follow(*agent);
    }
    crowd->crowd->update(seconds, nullptr);
    for (const Ref<NavAgent>& agent : std::vector(agents)) {
        if (agent && agent->slot >= 0) Guarded("a navigation agent", [&] { Settle(*agent, seconds); });
    }
}

}  // namespace kestrun
