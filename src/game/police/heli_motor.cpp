/*
 * Steers an AI helicopter after the hub's player, partly with a navigation agent and partly by
 * moving the object directly. `Init` gathers the components and starts `Think`, whose passes
 * sense, then move, then step the state machine, in that order, because the states decide on the
 * flags that the first two steps have just set. The height belongs to a separate child, so the
 * root travels on the level of the mesh. Damage and death come in from outside the loop; death may
 * slow the whole game's time, which has to be given back even if the wreck is disabled early.
 */
#include "game/police/heli_motor.h"

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/queries.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

constexpr Vec3 meshBox{HeliAIMotor::meshReach, HeliAIMotor::meshReach, HeliAIMotor::meshReach};

// The bounds in seconds of the random pause before a strafe: `Medium` waits between 0.5 and 1.5. A
// value outside the cases gets the slow pause.
Vec2 StrafeWait(strafeMode mode) {
    switch (mode) {
        case strafeMode::Slow: return {1.5f, 2};
        case strafeMode::Medium: return {0.5f, 1.5f};
        case strafeMode::Fast: return {0.1f, 0.2f};
    }
    return {1.5f, 2};
}

// Never overshoots: over a distance of 10 a step of 2 covers a fifth of the offset, and a step of
// 10 or more lands on `to`. Equal points return early, which avoids a division by zero.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const Vec3 offset = to - from;
    const float length = Length(offset);
    return length <= step || length <= 0 ? to : from + offset * (step / length);
}

}  // namespace

const NavMesh* HeliAIMotor::Mesh() { return SystemOf<NavigationSystem>().Mesh(); }

bool HeliAIMotor::NearMesh(Vec3 point) const {
    const NavMesh* mesh = Mesh();
    return mesh && mesh->NearestPoint(point, meshBox);
}

// Asked before each order to the agent, which may be absent, stopped or off the mesh at any pass.
bool HeliAIMotor::AgentActive() const { return agent && agent->IsRunning() && agent->IsOnMesh(); }

// The time one pass of `Think` stands for, which the path check timer adds up.
float HeliAIMotor::PassTime() const { return useUpdateFrames ? Time::Delta() : checkDelay; }

void HeliAIMotor::Init() {
    agent = Self().Get<NavAgent>();
    if (const Ref<GameplayController> hub = GameplayController::Instance) possibleTarget = hub->player;
    if (yTransformRoot) {
        defaultYRootPosition = {0, defaultYOffset, yTransformRoot->LocalPosition().z};
        yTransformRoot->SetLocalPosition(defaultYRootPosition);
    }
    // Whatever health it has at this moment counts as full for the low-health threshold.
    healthAttributeComponent = Self().GetInChildren<walker::Health>();
    if (healthAttributeComponent) maxHealth = healthAttributeComponent->HealthValue();
    // Until sensing finds something better, a blocked helicopter is drawn back to where it began.
    lastReachablePoint = closeseReachablePoint = Self().Position();
    Run(Think(), "Think");
}

Routine HeliAIMotor::Think() {
    currentState = initialStateOnLaunch;
    co_await StateStep();
    while (true) {
        if (useUpdateFrames) {
            co_await NextFrame{};
        } else {
            co_await Seconds{checkDelay};
        }
        // The wait comes before this test, so the loop idles without spinning and carries on once
        // a target is set.
        if (!possibleTarget) continue;
        SenseStep();
        MovementStep();
        // Awaited, so the pause before a strafe holds up sensing and movement as well.
        co_await StateStep();
    }
}

void HeliAIMotor::SenseStep() {
    const Vec3 position = Self().Position();
    const float frame = Time::Delta();
    // The last movement step found no mesh below, so the root heads for the nearer of two known
    // points: with the last one 4 m away and the closest 7 m, it goes back to the last.
    if (groundedPathBlocked) {
        const bool lastNearer = Distance(position, lastReachablePoint) <= Distance(position, closeseReachablePoint);
        const Vec3 toward = lastNearer ? lastReachablePoint : closeseReachablePoint;
        Self().SetPosition(MoveTowards(position, toward, moveSpeedOffGroundedTarget * frame));
    }
    const Vec3 target = possibleTarget->Position();
    const NavMesh* mesh = Mesh();
    if (!AgentActive() || !mesh) {
        // With no agent or mesh there is no path to judge by, and the target counts as reachable.
        isTargetReachable = true;
    } else if (mesh->FindPath(Self().Position(), target).status == PathStatus::Partial) {
        isTargetReachable = false;
    } else {
        isTargetReachable = NearMesh(target);
    }
    const Object& body = yTransformRoot ? *yTransformRoot : Self();
    if (yTransformRoot) {
        const Vec3 rest = Self().PointToWorld(defaultYRootPosition);
        // Stays above the root but follows the target's height: a target at height 3 and an offset
        // of 20 give 23.
        const Vec3 hover{rest.x, target.y + defaultYOffset, rest.z};
        yTransformRoot->SetPosition(MoveTowards(yTransformRoot->Position(), hover, yMoveSpeed * frame));
    }
    currentDistance = Distance(body.Position(), target);
    targetInShootRange = currentDistance <= shootDistance;

    const Vec3 eye = heliLookPivot ? heliLookPivot->Position() : body.Position();
    const Vec3 aim = target + axis::up * eyeHeight;
    const std::optional<RaycastHit> seen = Raycast(eye, aim - eye, Distance(eye, target), ~ignoreLayers);
    // A hit on the target or one of its parts is a clear view, and so is no hit at all.
    lineOfSightBlocked = seen && seen->object && !seen->object->IsWithin(*possibleTarget);

    const Vec3 own{target.x, Self().Position().y, target.z};
    if (const std::optional<NavEdge> edge = mesh ? mesh->NearestEdge(own) : std::nullopt) {
        // The edge is taken at the helicopter's own height, so moving there does not change its
        // level. If neither search finds a point, the previous one stays.
        closeseReachablePoint = {edge->point.x, Self().Position().y, edge->point.z};
    } else if (const std::optional<Vec3> point = RandomStrafePoint(own, 2 * strafeRadius)) {
        closeseReachablePoint = *point;
    }
    canShoot = targetInShootRange && !lineOfSightBlocked;
    targetInAttackRange = currentDistance <= attackRange;
}

void HeliAIMotor::MovementStep() {
    const bool onMesh = NearMesh(Self().Position());
    const auto useMesh = [&](bool touchMode) {
        if (onMesh) {
            if (agent) agent->SetEnabled(true);
            groundedPathBlocked = false;
            if (touchMode) chaseMode = ChaseMode::PathFinding;
        } else {
            groundedPathBlocked = true;
            if (touchMode) chaseMode = ChaseMode::Manual;
        }
    };
    // Until `ChaseTarget` has sent the agent once, the mesh is checked on each pass and the chase
    // mode is left alone. Afterwards the check may switch modes, but only every `waitToCheckPath`
    // seconds: with passes of 0.25 s and a wait of 1 s, on each fourth pass.
    if (setDestinationCalled) {
        currentCheckTime += PassTime();
        if (currentCheckTime >= waitToCheckPath) {
            currentCheckTime = 0;
            useMesh(true);
        }
    } else {
        useMesh(false);
    }
    const float frame = Time::Delta();
    // The speed ramps rather than jumps: it climbs while the agent is meant to move, sinks
    // otherwise, and stays between zero and the maximum.
    navmeshMoveSpeed = Clamp(navmeshMoveSpeed + (doMoveAgent ? accelerationDampGT : -decelerationDampGT) * frame, 0,
                             moveSpeedOnGroundedTarget);
    if (agent) agent->speed = navmeshMoveSpeed;
    if (isStrafing) {
        const NavMesh* mesh = Mesh();
        // Without an active agent there is no arrival to wait for, so the strafe ends when its
        // point has only a partial path. With one, it must be within stopping distance and have no
        // destination left or be almost still.
        if (!AgentActive()) {
            if (mesh && mesh->FindPath(Self().Position(), strafePoint).status == PathStatus::Partial)
                isStrafing = false;
        } else if (agent->RemainingDistance() <= agent->stoppingDistance &&
                   (!agent->HasDestination() || Length(agent->Velocity()) < NavAgent::closeEnough)) {
            isStrafing = false;
        }
    }
    Sway();
    // Moves only while on the mesh, so it keeps the last good place to return to.
    if (onMesh) lastReachablePoint = Self().Position();
}

void HeliAIMotor::Sway() {
    if (!swayRoot) return;
    const Vec3 steering = AgentActive() ? agent->SteeringTarget() : Self().Position();
    const Vec3 toward = steering - swayRoot->Position();
    const Vec3 forward = swayRoot->Forward();
    // Heights are dropped so that only the heading counts, and the clamp keeps rounding from
    // handing `acos` a value beyond 1.
    angle = Degrees(std::acos(Clamp(Dot(Normalized(Flat(forward)), Normalized(Flat(toward))), -1, 1)));
    const float left = AgentActive() ? agent->RemainingDistance() : 0;
    float bank = 0;
    if (AgentActive() && angle > level && left > levelDistance && doMoveAgent && isStrafing) {
        // The sign tells the side: facing +z with the steering target towards +x gives +1, hence
        // the right bank.
        bank = Cross(forward, toward).y > 0 ? rightSwayAmount : leftSwayAmount;
    }
    newRotation = {0, 0, bank};
    // A share of what is left, so the bank eases in: 0.02 s at a speed of 5 turns a tenth of the
    // way.
    const float share = Clamp01(Time::Delta() * swaySpeed);
    swayRoot->SetLocalRotation(Slerp(swayRoot->LocalRotation(), Euler(newRotation), share));
}

void HeliAIMotor::SendAgent(Vec3 destination) {
    if (!AgentActive()) return;
    agent->turnRate = angularSpeed;
    agent->stoppingDistance = StoppingDistance;
    agent->SetDestination(destination);
    doMoveAgent = true;
}

std::optional<Vec3> HeliAIMotor::RandomStrafePoint(Vec3 centre, float range) const {
    const NavMesh* mesh = Mesh();
    if (!AgentActive() || !mesh) return std::nullopt;
    // The random point may lie off the mesh, so it is snapped to it.
    const std::optional<Vec3> point = mesh->NearestPoint(centre + Random().InUnitSphere() * range, meshBox);
    if (!point) return std::nullopt;
    // A path with this many corners is a detour, not a sidestep.
    if (mesh->FindPath(Self().Position(), *point).corners.size() >= strafeCorners) return std::nullopt;
    return point;
}

void HeliAIMotor::ChaseTarget() {
    const Vec3 target = possibleTarget->Position();
    if (chaseMode == ChaseMode::PathFinding) {
        doMoveAgent = true;
        SendAgent(isTargetReachable ? target : closeseReachablePoint);
        setDestinationCalled = true;
        return;
    }
    // Off the mesh `SenseStep` already pulls the root back, and a chase here would work against
    // it.
    if (groundedPathBlocked || targetInAttackRange) return;
    const Vec3 position = Self().Position();
    const Vec3 level{target.x, position.y, target.z};
    Self().SetPosition(MoveTowards(position, level, moveSpeedOffGroundedTarget * Time::Delta()));
}

Routine HeliAIMotor::StateStep() {
    if (!possibleTarget) co_return;
    switch (currentState) {
        case HeliStates::Idle:
            if (!targetInShootRange || lineOfSightBlocked) currentState = HeliStates::Chase;
            if (agent && agent->IsRunning()) doMoveAgent = false;
            // Tested last, so a strafe wins over the chase chosen above.
            if (Random().Float() <= strafeChance && AgentActive()) currentState = HeliStates::Strafe;
            break;
        case HeliStates::Strafe:
            if (!isStrafing) {
                doMoveAgent = false;
                if (AgentActive()) agent->Stop();
                const Vec2 wait = StrafeWait(strafeMode);
                co_await Seconds{Random().Float(wait.x, wait.y)};
                // Asked again, since the agent may have stopped or left the mesh during the pause.
                if (AgentActive()) agent->Resume();
                if (const std::optional<Vec3> point = RandomStrafePoint(Self().Position(), strafeRadius)) {
                    // Each strafe accelerates from a standstill.
                    navmeshMoveSpeed = 0;
                    strafePoint = *point;
                    isStrafing = true;
                    SendAgent(strafePoint);
                }
            }
            // With the target close and in sight the state stays, and the next pass looks for
            // another strafe point.
            if (!isStrafing && (!targetInAttackRange || lineOfSightBlocked)) {
                SendAgent(possibleTarget->Position());
                currentState = HeliStates::Chase;
                isStrafing = false;
            }
            break;
        case HeliStates::Chase:
            if (!targetInAttackRange || lineOfSightBlocked) {
                ChaseTarget();
            } else {
                currentState = HeliStates::Idle;
            }
            break;
        case HeliStates::Dogde: break;
    }
}

void HeliAIMotor::OnRecieveDamage() {
    // A share of the starting health: 30 left of 120 is 0.25. The event comes again with each
    // later hit below the threshold.
    if (healthAttributeComponent && maxHealth > 0 &&
        healthAttributeComponent->HealthValue() / maxHealth <= lowHealthThreshold) {
        onLowHealthEvents.Raise();
    }
}

void HeliAIMotor::OnDie() {
    const Vec3 at = swayRoot && swayRoot->ChildCount() > 0 ? swayRoot->Child(0).Position() : Self().Position();
    if (explosionEffectOnDeath) {
        Object& blast = Instantiate(explosionEffectOnDeath, {at, {}});
        if (const Ref<ParticleSystem> particles = blast.GetInChildren<ParticleSystem>()) particles->Play();
        blast.Show();
    }
    if (Self().IsActiveInScene()) Run(SlowMotion(), "SlowMotion");
}

Routine HeliAIMotor::SlowMotion() {
    // Real seconds, here and below, so the slowed scale does not stretch the waits.
    co_await RealSeconds{slowMotionDelay};
    // A game that a popup has paused meanwhile stays paused.
    if (Time::Scale() == 0) co_return;
    // Set before the scale changes, so that `Disabled` knows there is a pace to restore.
    slowedTime = true;
    Time::SetScale(slowMotionScale);
    Time::SetPhysicsStep(Time::defaultPhysicsStep * slowMotionScale);
    co_await RealSeconds{slowMotionTime};
    RestoreTime();
    slowedTime = false;
}

void HeliAIMotor::RestoreTime() {
    // Only the pace it set: a popup that paused the game during the slow motion, or set it going again, decides.
    if (Time::Scale() == slowMotionScale) Time::SetScale(1);
    Time::SetPhysicsStep(Time::defaultPhysicsStep);
}

void HeliAIMotor::Disabled() {
    // A wreck that goes before its slow motion ends gives the game its pace back.
    if (slowedTime) RestoreTime();
    slowedTime = false;
}

}  // namespace kestrun::game
