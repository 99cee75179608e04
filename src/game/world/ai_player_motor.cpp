/*
 * Drives an NPC through a chain of routines that hand over to each other. InitiateAIBehavior
 * chooses between hunting, patrolling and standing watch; the last two call CanSeeTarget each
 * round and raise huntPlayer, which sends them back through InitiateAIBehavior into AttackTarget.
 * That routine closes in and runs Shoot, which orders the fire brain's first shot. While a shot is
 * under way, attackFinished is false and holds back movement and the idle animation. Tick works
 * beside the routines and turns the body toward the target. possibleTarget must be set before the
 * component is enabled.
 */
#include "game/world/ai_player_motor.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/queries.h"
#include "engine/time/time.h"
#include "game/core/audio_manager.h"
#include "game/world/ai_fire_brain.h"
#include "game/world/npc_damage.h"
#include "game/world/waypoint_group.h"

namespace kestrun::game {

void AIPlayerMotor::ChangeFaction(int factionChange) {
    // The target goes with the old faction, but Tick fills it again from possibleTarget if that is
    // set.
    target = {};
    factionNum = factionChange;
}

// The first call leaves animInit true and the next one clears it. The watch and attack loops read
// it to wait a single frame instead of a full tick, so their second round follows the first
// movement at once.
void AIPlayerMotor::InitializeAnim() {
    if (!animInitialized) {
        animInit = animInitialized = true;
    } else {
        animInit = false;
    }
}

// Covers the time after the shot was ordered, as Shoot sets attackTime only then. The delay before
// the shot is covered by attackFinished.
bool AIPlayerMotor::Attacking() const { return attackTime > Time::Now(); }

bool AIPlayerMotor::HasPath() const { return agent && agent->HasDestination() && !agent->HasArrived(); }

Vec3 AIPlayerMotor::Eye() const { return Self().Position() + axis::up * eyeHeight; }

// The height runs along the target's own up axis, so the aim point leans with a tilted target,
// while Eye stays on the world's vertical.
Vec3 AIPlayerMotor::TargetAim(const Object& aimed) const { return aimed.Position() + aimed.Up() * targetEyeHeight; }

void AIPlayerMotor::SetAnimState(int state) {
    if (AnimatorComponent) AnimatorComponent->SetInteger("AnimState", state);
}

// Chooses the animation only; the agent's speed is set elsewhere. A hunter with any speed gets
// state 2, others need a path and more than walkSpeed for it, and exactly walkSpeed gives state 1.
// Without speed or path the state falls to 0, except during an attack, when it is left alone.
void AIPlayerMotor::SetSpeed(float speed) {
    if ((speed > 0 && huntPlayer) || (speed > walkSpeed && HasPath())) {
        SetAnimState(2);
    } else if (speed > 0 && HasPath()) {
        SetAnimState(1);
    } else if (attackFinished && !Attacking()) {
        SetAnimState(0);
    }
}

void AIPlayerMotor::TravelToPoint(Vec3 point) {
    // Resuming the agent in the middle of a shot would undo the stop that Shoot made. Callers set
    // speedAmt beforehand, as both the agent and the animation take it from there.
    if (!attackFinished) return;
    if (agent && agent->IsOnMesh()) {
        agent->SetDestination(point);
        agent->Resume();
        agent->speed = speedAmt;
    }
    // Comes after SetDestination because SetSpeed asks HasPath, which would otherwise answer for
    // the previous destination.
    SetSpeed(speedAmt);
}

void AIPlayerMotor::StopMoving() {
    speedAmt = 0;
    if (agent && agent->IsOnMesh()) agent->Stop();
    SetSpeed(0);
    if (attackFinished && !Attacking()) SetAnimState(0);
}

void AIPlayerMotor::Enabled() {
    onEnableEvent.Raise();
    // The watch, patrol and attack loops carry no name, and Disabled stops only InitiateAIBehavior
    // by name. A loop left from an earlier enabling could otherwise run beside the new one.
    StopAllRoutines();
    if (!objectWithAnims) objectWithAnims = Self();
    AnimatorComponent = objectWithAnims->GetInChildren<Animator>();
    shootRange = Random().Float(minShootRange, maxShootRange);
    shotDuration = Random().Float(minShootDuration, maxShootDuration);
    delayShootTime = Random().Float(minDelayShootTime, maxDelayShootTime);
    if (AnimatorComponent) {
        AnimatorComponent->SetFloat("WalkAnimSpeed", walkAnimSpeed);
        AnimatorComponent->SetFloat("RunAnimSpeed", runAnimSpeed);
        AnimatorComponent->SetFloat("ShootAnimSpeed", shootAnimSpeed);
    }
    // The post that StandWatch returns to; a patrol later moves it to a waypoint.
    startPosition = Self().Position();
    timeout = 0;
    // Disabled clears possibleTarget, so it has to be assigned again before each enabling, or the
    // component turns itself off here.
    if (!possibleTarget) {
        SetEnabled(false);
        return;
    }
    playerTransform = target = possibleTarget;
    NPCAttackComponent = Self().Get<AIFireBrain>();
    CharacterDamageComponent = Self().Get<DamageComponent>();
    attackRangeAmt = attackRange;
    SetAnimState(0);
    Run(InitiateAIBehavior(), "InitiateAIBehavior");
}

void AIPlayerMotor::Disabled() {
    onDisableEvent.Raise();
    if (NPCAttackComponent) NPCAttackComponent->StopAllRoutines();
    target = {};
    possibleTarget = {};
    if (agent && agent->IsRunning() && agent->IsOnMesh()) agent->Stop();
    StopRoutines("InitiateAIBehavior");
    targetVisible = false;
    sightBlocked = true;
    // A Shoot that is cut short does not reach its last lines. If the flag stayed false,
    // TravelToPoint would refuse every move after the next enabling.
    attackFinished = true;
}

Routine AIPlayerMotor::InitiateAIBehavior() {
    agent = Self().Get<NavAgent>();
    if (!agent) co_return;
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    agent->speed = runSpeed;
    agent->acceleration = agentAcceleration;
    if (!agent->IsOnMesh()) {
        // The agent gets one frame to find the mesh. It is tested again afterwards because it may
        // be gone by then, and if it is still off the mesh no behavior starts.
        co_await NextFrame{};
        if (!agent || !agent->IsOnMesh()) {
            Log::Info("No Navmesh found");
            co_return;
        }
    }
    // Tested before the waypoints, so that a patrol or watch that raised huntPlayer does not
    // simply start again.
    if (huntPlayer) {
        factionNum = 2;
        target = playerTransform;
        attackRange = huntSightRange;
        // Gives the gun an aim point before the attack loop has run its first round.
        if (target) lastVisibleTargetPosition = TargetAim(*target);
        Run(AttackTarget());
        speedAmt = runSpeed;
        co_return;
    }
    // firstWaypoint counts from 1: 1 gives index 0, while 0 gives -1, fails the range test and
    // leads to standing watch.
    const int first = firstWaypoint - 1;
    if (!standWatch && waypointGroup && first >= 0 && first < static_cast<int>(waypointGroup->wayPoints.size()) &&
        waypointGroup->wayPoints[first]) {
        curWayPoint = waypointGroup->wayPoints[first];
        speedAmt = runSpeed;
        startPosition = curWayPoint->Position();
        TravelToPoint(startPosition);
        Run(Patrol());
        co_return;
    }
    TravelToPoint(startPosition);
    Run(StandWatch());
}

// Reports through fields, not a result: targetVisible and sightBlocked for sight, heardPlayer and
// heardTarget for hearing. The loops call it before they decide anything.
void AIPlayerMotor::CanSeeTarget() {
    if ((TargetAIComponent && !TargetAIComponent->IsEnabled()) || (target && !target->IsActiveInScene())) {
        target = {};
        TargetAIComponent = {};
        targetVisible = heardTarget = false;
        Log::Info("Tracking Disabled");
        return;
    }
    const bool targetIsPlayer = target && target == playerTransform;
    if ((factionNum != 1 || playerAttacked) && playerTransform) {
        // Hearing needs no clear line, only closeness and no other target. Once heardPlayer is set
        // the block is skipped, so alertTime is not extended round after round.
        if (!heardPlayer && !huntPlayer &&
            Distance(Eye(), playerTransform->Position() + axis::up * hearingHeight) < listenRange &&
            (targetIsPlayer || !target)) {
            heardPlayer = true;
            timeout = Time::Now() + alertTime;
        }
        if (huntPlayer) target = playerTransform;
    }
    if (target && (target == playerTransform || (TargetAIComponent && TargetAIComponent->IsEnabled()))) {
        targetPos = TargetAim(*target);
        const Vec3 eye = Eye();
        targetDistance = Distance(targetPos, eye);
        targetDirection = Normalized(targetPos - eye);
        if (targetDistance > attackRangeAmt) {
            sightBlocked = true;
            targetVisible = false;
            return;
        }
        // Along its own facing, not toward the target: what stands before it is what it can see past.
        const std::optional<RaycastHit> hit =
            Raycast(Self().Position() + axis::up * sightRayHeight, Self().Forward(), targetDistance);
        // The ray is only as long as the distance to the target, so hitting nothing counts as a
        // clear view. Striking a part of possibleTarget counts as well.
        if (!hit || (hit->object && possibleTarget && hit->object->IsWithin(*possibleTarget))) {
            sightBlocked = false;
            pursueTarget = true;
            targetVisible = true;
            return;
        }
        // targetVisible keeps its earlier value here, so a caller that needs a clear line tests
        // both flags, as Patrol does.
        sightBlocked = true;
        if (TargetAIComponent && !huntPlayer && TargetAIComponent->Attacking() &&
            Distance(Self().Position(), target->Position()) < listenRange) {
            heardTarget = true;
            timeout = Time::Now() + alertTime;
        }
        return;
    }
    targetVisible = false;
}

// Returns false when there is no player or it is near enough, and the caller then stops the NPC.
// If pickNextDestDist were 2 m, it would stand up to 2 m, run beyond 4 m, and in between slow to a
// walk only once runHold has passed since it last ran, which keeps the pace from flickering at the
// border.
bool AIPlayerMotor::FollowPlayer() {
    if (!playerTransform || Distance(Self().Position(), playerTransform->Position()) <= pickNextDestDist) return false;
    if (Distance(Self().Position(), playerTransform->Position()) > 2 * pickNextDestDist) {
        speedAmt = runSpeed;
        lastRunTime = Time::Now();
    } else if (Time::Now() - lastRunTime > runHold) {
        speedAmt = walkSpeed;
    }
    InitializeAnim();
    TravelToPoint(playerTransform->Position());
    return true;
}

Routine AIPlayerMotor::StandWatch() {
    while (true) {
        // huntPlayer is raised further down, so the change to hunting comes one round later, after
        // the wait.
        if (huntPlayer) {
            Run(InitiateAIBehavior(), "InitiateAIBehavior");
            co_return;
        }
        attackRangeAmt = attackRange;
        CanSeeTarget();
        const bool sees = target && targetVisible;
        // With ifNotPolice set, hearing the player is not enough to start a hunt; it takes a
        // visible target or a heard one.
        if (!ifNotPolice && (sees || heardPlayer || heardTarget)) {
            huntPlayer = true;
        } else if (ifNotPolice && (sees || heardTarget)) {
            huntPlayer = true;
            Log::Error("Hunting player");
        }
        if (!Attacking()) {
            // Returning to the post comes first, at a run if ordered. An NPC that follows the
            // player without an order ignores the post.
            if ((!followPlayer || orderedMove) && Distance(Self().Position(), startPosition) > pickNextDestDist) {
                speedAmt = orderedMove ? runSpeed : walkSpeed;
                InitializeAnim();
                TravelToPoint(startPosition);
            } else if (!(followPlayer && !orderedMove && FollowPlayer())) {
                StopMoving();
            }
        }
        if (animInit) {
            co_await NextFrame{};
        } else {
            co_await Seconds{watchTick};
        }
    }
}

void AIPlayerMotor::PickNextWaypoint(int n) {
    // With fewer than two waypoints there is no next one. The caller must have checked that the
    // group exists.
    if (std::ssize(waypointGroup->wayPoints) < 2) return;
    curWayPoint = waypointGroup->wayPoints[waypointGroup->NextIndex(n, countBackwards)];
}

Routine AIPlayerMotor::Patrol() {
    while (true) {
        if (huntPlayer) {
            Run(InitiateAIBehavior(), "InitiateAIBehavior");
            co_return;
        }
        if (!curWayPoint || !waypointGroup) {
            Run(StandWatch());
            co_return;
        }
        const Vec3 point = curWayPoint->Position();
        const int n = waypointGroup->IndexOf(*curWayPoint);
        const int count = static_cast<int>(waypointGroup->wayPoints.size());
        const float away = Distance(Self().Position(), point);
        // On a patrol made once, the last waypoint is handled here even before it is reached, so
        // that PickNextWaypoint cannot lead on from it.
        if (patrolOnce && n == count - 1) {
            if (away < pickNextDestDist) {
                // Without this StandWatch would send the NPC back to its old post.
                startPosition = point;
                speedAmt = 0;
                Log::Error("Patroling Stoppped on Patrol Once");
                Run(StandWatch());
                co_return;
            }
        } else if (away < pickNextDestDist) {
            if (count == 1) {
                speedAmt = 0;
                startPosition = point;
                Run(StandWatch());
                Log::Error("Patroling Stoppped");
                co_return;
            }
            // The local point was read earlier, so this round still heads for the waypoint just
            // reached and the next round takes up the new one.
            PickNextWaypoint(n);
            // A spawned NPC keeps its pace until its first waypoint and walks from then on;
            // patrolSpeed is worked out below, so this applies at once.
            if (spawned) walkOnPatrol = true;
        }
        attackRangeAmt = attackRange;
        CanSeeTarget();
        const float patrolSpeed = walkOnPatrol ? walkSpeed : runSpeed;
        if (target && targetVisible && !sightBlocked) {
            Log::Error("Attacking during patrol");
            huntPlayer = true;
        } else if (!Attacking()) {
            // An order together with followPlayer keeps to the waypoints. An order alone sends the
            // NPC running to startPosition, where it changes to standing watch.
            if (orderedMove) {
                if (followPlayer) {
                    speedAmt = patrolSpeed;
                    TravelToPoint(point);
                } else if (Distance(Self().Position(), startPosition) <= pickNextDestDist) {
                    StopMoving();
                    Run(StandWatch());
                    co_return;
                } else {
                    speedAmt = runSpeed;
                    TravelToPoint(startPosition);
                }
            } else if (followPlayer) {
                if (!FollowPlayer()) StopMoving();
            } else {
                speedAmt = patrolSpeed;
                TravelToPoint(point);
            }
        }
        co_await Seconds{patrolTick};
    }
}

Routine AIPlayerMotor::AttackTarget() {
    while (true) {
        if (Time::SinceSceneLoad() < sceneSettleTime) co_await Seconds{patrolTick};
        // Without a target the chase ends, and what was heard is forgotten so that it cannot set
        // off a later alarm.
        if (!target) {
            TargetAIComponent = {};
            timeout = 0;
            heardPlayer = heardTarget = damaged = false;
            Log::Info("Breaking");
            co_return;
        }
        const float d = Distance(Self().Position(), target->Position());
        InitializeAnim();
        target = playerTransform;
        speedAmt = runSpeed;
        if (d > shootRange && target) TravelToPoint(target->Position());
        // The gun aims at the body, not at the feet: of the hero once seen, else of what it hunts.
        const Ref<Object>& aimed = pursueTarget && possibleTarget ? possibleTarget : target;
        // The gun aims at this point, and the loop does not refresh it while it waits for Shoot to
        // finish. A target that moves during the shot can therefore step out of the line.
        if (aimed) lastVisibleTargetPosition = TargetAim(*aimed);
        CanSeeTarget();
        if (targetVisible) {
            timeout = Time::Now();
            if (d <= shootRange) {
                speedAmt = 0;
                SetSpeed(0);
                if (agent) agent->speed = 0;
            }
            // The agent itself stays at speed 0; this value is for the next TravelToPoint, which
            // hands it to the agent.
            speedAmt = runSpeed;
            // Height is dropped so that a target higher or lower does not widen the angle. With no
            // level distance left the angle counts as 0 and the shot is allowed.
            const Vec3 level = Flat(lastVisibleTargetPosition - Eye());
            const Vec3 facing = Self().Forward();
            const float angle = Length(level) > 0 && Length(facing) > 0 ? Angle(facing, level) : 0;
            // The loop does not turn the NPC itself; it waits until Tick has brought the facing
            // within minShootAngle.
            if (d < shootRange && angle < minShootAngle) {
                if (attackFinished) {
                    // The loop then waits on attackFinished, so a second Shoot is not started on
                    // top of this one.
                    Run(Shoot());
                    while (!attackFinished) co_await NextFrame{};
                } else {
                    StopMoving();
                }
            }
        }
        if (animInit) {
            co_await NextFrame{};
        } else {
            co_await Seconds{patrolTick};
        }
    }
}

Routine AIPlayerMotor::Shoot() {
    // Set before the first wait, as it is what blocks travel and the idle state for the whole
    // shot.
    attackFinished = false;
    speedAmt = 0;
    if (agent && agent->IsOnMesh()) agent->Stop();
    SetSpeed(0);
    SetAnimState(3);
    if (AnimatorComponent) AnimatorComponent->SetTrigger("Attack");
    co_await Seconds{delayShootTime};
    // Orders one shot only; the brain's own Tick fires the rest of the burst while this routine
    // waits.
    if (NPCAttackComponent) NPCAttackComponent->Fire();
    const Ref<ZAudioManager>& audio = ZAudioManager::Instance;
    if (Random().Float() <= tauntChance && audio && !tauntSounds.empty()) {
        audio->PlayAudioClip(Random().Pick(tauntSounds), Self().Position());
    }
    attackTime = Time::Now() + attackHold;
    // With delayShootTime at 0.3, shotDuration at 1 and extraShotPause at 0.5, the pause after the
    // order lasts 1.3 to 1.8 s.
    co_await Seconds{delayShootTime + Random().Float(shotDuration, shotDuration + extraShotPause)};
    attackFinished = true;
    SetAnimState(0);
}

void AIPlayerMotor::Tick() {
    // possibleTarget wins over whatever the routines chose, on every tick while it is set.
    if (possibleTarget) target = possibleTarget;
    if (!target) return;
    distance = Distance(Self().Position(), target->Position());
    if (targetVisible && distance < shootRange && possibleTarget) {
        direction = Flat(possibleTarget->Position() - Self().Position());
        // A direction of almost no length gives no usable heading, so the facing is left as it is.
        if (Length(direction) > shortestDirection) {
            const Quat wanted = LookRotation(direction);
            // Only the yaw is kept, so the body stays upright. Each tick covers a share of the
            // remaining turn: a turnRate of 5 over 0.02 s is a tenth, so 90 degrees off becomes
            // 81.
            Self().SetRotation(YawRotation(EulerAngles(Slerp(Self().Rotation(), wanted, turnRate * Time::Delta())).y));
            targetFocused = true;
            return;
        }
    }
    targetFocused = false;
}

}  // namespace kestrun::game
