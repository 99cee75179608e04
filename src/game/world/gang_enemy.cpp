/*
 * Runs an enemy through patrol, attack and chase, with `isAttacking` as the switch that its parts
 * share: it ends the patrol loop, lets `Tick` fire, and tells the sight check whether to start an
 * attack or a chase. `SetMe`, or the testing switch, starts the patrol. The check in `MEnemyFOV`
 * then calls `Attack`, which clears all routines and sets the switch after a delay, or
 * `ChaseEnemey`, which clears it and starts a timer back to the route. Each change of state first
 * undoes what the last one left running.
 */
#include "game/world/gang_enemy.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/queries.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/core/tags.h"
#include "game/missions/pausing_popups.h"
#include "game/world/sight_check.h"
#include "game/world/waypoint_group.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

constexpr const char* carPlayer = "CarPlayer";  ///< the walking hero's tag while it drives

// `Enabled` and `Disabled` both walk this list, so hiding and showing the enemy leaves no second
// subscription behind.
Event<>* const givingUps[] = {&OutOfTimePopup::OnMissionFailed, &DeadPopup::OnMissionFailed,
                              &PausePopup::OnMissionRestart};

}  // namespace

void MEnemyAI::Enabled() {
    TakeParts();
    bulletCount = magazineSize;
    if (!target && GameplayController::Instance) target = GameplayController::Instance->player;
    for (Event<>* end : givingUps) end->Add(*this, &MEnemyAI::OnDisableMe);
    if (testing) {
        curWayPoint = FirstWaypoint();
        speedAmt = walkSpeed;
        StartPatrol();
    } else if (curWayPoint) {
        // Its routines stopped when it was hidden; shown again, it walks on where it was.
        StartPatrol();
    }
}

void MEnemyAI::Disabled() {
    for (Event<>* end : givingUps) end->Remove(*this);
}

void MEnemyAI::SetMe(WaypointGroup& wg) {
    waypointGroup = Ref(wg);
    curWayPoint = FirstWaypoint();
    speedAmt = walkSpeed;
    StartPatrol();
}

// Without a current waypoint nothing starts, so the patrol loop begins only once there is a point
// to walk to.
void MEnemyAI::StartPatrol() {
    if (curWayPoint) Run(PatrolRoutine(), "Patrol");
}

void MEnemyAI::OnDisableMe() { Self().Destroy(); }

void MEnemyAI::TravelToPoint(Vec3 p) {
    Head(p);
    SetSpeed(speedAmt);
}

// Picks the animation, not the agent's speed. Running needs both a speed above `walkSpeed` and a
// destination not yet reached; the same speed without one gives 1 (walk), and 0 gives idle. A
// caller that wants the run must therefore set the destination first.
void MEnemyAI::SetSpeed(float s) {
    if (!anim) return;
    const bool hasPath = agent && agent->HasDestination() && !agent->HasArrived();
    anim->SetInteger("AnimState", s > walkSpeed && hasPath ? 2 : s > 0 ? 1 : 0);
}

// Each pass handles arrival first and movement second, so a newly picked waypoint is headed for in
// the same pass. The loop keeps turning during a watch but moves nothing, and it ends by itself at
// the first pass that finds `isAttacking` set.
Routine MEnemyAI::PatrolRoutine() {
    while (!isAttacking) {
        if (NearCurrentWaypoint()) {
            waypointNumber = waypointGroup->IndexOf(*curWayPoint);
            if (!stopAndWatchOnWaypoint) {
                NextWaypoint(waypointNumber);
            } else if (!isStandingWatching) {
                if (!stopAndWatchOnWaypointRandomly) {
                    StopToWatch();
                } else {
                    Log::Info("WW");
                    if (Random().Int(0, watchChance) == 1) {
                        Log::Info("Stoped And Watching");
                        StopToWatch();
                    } else {
                        NextWaypoint(waypointNumber);
                    }
                }
            }
        }
        if (!isStandingWatching && curWayPoint) {
            TravelToPoint(curWayPoint->Position());
            SetSpeed(walkSpeed);
        }
        co_await Seconds{patrolDelay};
    }
}

void MEnemyAI::StopToWatch() {
    if (agent && agent->IsOnMesh()) {
        agent->Stop();
        agent->speed = 0;
    }
    SetSpeed(0);
    Run(StopAndWatch(), "Watch");
}

// While the flag is up the patrol loop neither picks a waypoint nor sends the agent on. With a 5 s
// watch and the default 2.5 s patrol delay, about two passes go by idle before the walk resumes.
Routine MEnemyAI::StopAndWatch() {
    isStandingWatching = true;
    co_await Seconds{watchTime};
    NextWaypoint(waypointNumber);
    isStandingWatching = false;
}

void MEnemyAI::Attack() {
    if (anim) anim->SetBool("Attack", true);
    // This also stops a running `ReturnToRoute`; otherwise its timer, left from an earlier chase,
    // would end the new attack and send the enemy back to its route.
    StopAllRoutines();
    // The routines stopped here would have ended the watch; a chase that ends must find the enemy walking.
    isStandingWatching = false;
    // The sight check calls `Attack` every 0.25 s until `isAttacking` is set, so several calls
    // fall within the 1 s delay. Only the first may schedule the switch.
    if (!IsCallPending(&MEnemyAI::AttackDelay)) CallAfter(attackDelay, &MEnemyAI::AttackDelay);
    if (agent && agent->IsOnMesh()) {
        agent->Stop();
        agent->speed = 0;
    }
    if (const Ref<GameplayController>& hub = GameplayController::Instance; hub && hub->player) Face(*hub->player);
}

void MEnemyAI::AttackDelay() { isAttacking = true; }

// Only the flat direction counts, so the enemy never tilts toward a higher or lower target. A
// target almost straight above or below gives no usable direction and leaves the rotation alone.
void MEnemyAI::Face(const Object& faced) {
    const Vec3 way = Flat(faced.Position() - Self().Position());
    if (Length(way) > shortestDirection) Self().SetRotation(LookRotation(way));
}

void MEnemyAI::Tick() {
    if (!isAttacking) return;
    if (target) Face(*target);
    if (isReloading) return;
    // Time gathers only while attacking and not reloading. Starting from 0 with both delays at 1
    // s, the first shot comes a little over 2 s after the sighting: 1 s until `isAttacking`, then
    // more than 1 s here.
    tempDelay += Time::Delta();
    if (tempDelay <= shootDelay) return;
    Shoot();
}

void MEnemyAI::Shoot() {
    tempDelay = 0;
    Show(muzzleFlash, true);
    if (anim) {
        anim->SetInteger("AnimState", 3);
        anim->SetBool("Attack", true);
    }
    if (audioSource && shootClip) audioSource->PlayOneShot(shootClip);
    const Object& muzzle = shootPoint ? *shootPoint : Self();
    RandomSequence& random = Random();
    direction =
        muzzle.Forward() + Vec3{random.Float(-spreadFactor, spreadFactor), random.Float(-spreadFactor, spreadFactor),
                                random.Float(-spreadFactor, spreadFactor)};
    // Damage needs the first object on the ray to carry the player tag; its health may sit on a
    // parent of the collider that was hit.
    if (const std::optional<RaycastHit> hit = Raycast(muzzle.Position(), direction, shotRange);
        hit && hit->object && hit->object->HasTag(tag::player)) {
        if (const Ref<walker::Health> health = hit->object->GetInParents<walker::Health>()) {
            health->Damage(damage, hit->point, Normalized(direction), Self());
        }
    }
    // A magazine of 30 counts down to 0 on the 30th shot, and that same shot starts the reload.
    if (--bulletCount > 0) return;
    Show(muzzleFlash, false);
    if (audioSource && reloadClip) audioSource->PlayOneShot(reloadClip);
    Run(Reload(), "Reload");
}

Routine MEnemyAI::Reload() {
    isReloading = true;
    co_await Seconds{reloadTime};
    isReloading = false;
    bulletCount = magazineSize;
}

// The pending delay is cancelled first; a death within that second would otherwise be followed by
// `isAttacking` turning true again.
void MEnemyAI::EndAttack() {
    CancelCalls(&MEnemyAI::AttackDelay);
    isAttacking = false;
    if (anim) anim->SetBool("Attack", false);
    Show(muzzleFlash, false);
}

void MEnemyAI::ChaseEnemey() {
    EndAttack();
    // A reload cut short by the sighting that started the attack would leave the gun empty for good.
    if (isReloading) {
        isReloading = false;
        bulletCount = magazineSize;
    }
    speedAmt = runSpeed;
    if (agent && agent->IsOnMesh()) {
        agent->Resume();
        agent->speed = runSpeed;
        // The target's position is read once, so the enemy runs to where the player was and
        // doesn't follow. It has to come before `SetSpeed`, which shows the run only with a
        // destination.
        if (target) agent->SetDestination(target->Position());
    }
    SetSpeed(runSpeed);
    Run(ReturnToRoute(), "ReturnToRoute");
}

Routine MEnemyAI::ReturnToRoute() {
    co_await Seconds{chaseTime};
    EndAttack();
    curWayPoint = FirstWaypoint();
    speedAmt = walkSpeed;
    if (agent) agent->speed = walkSpeed;
    SetSpeed(walkSpeed);
    StartPatrol();
}

// The sight check is switched off along with the enemy, so no later look can order an attack from
// the body.
void MEnemyAI::Dead() {
    EndAttack();
    StopAllRoutines();
    SetEnabled(false);
    if (agent && agent->IsOnMesh()) agent->Stop();
    if (const Ref<MEnemyFOV> eye = Self().GetInChildren<MEnemyFOV>()) eye->SetEnabled(false);
    CountGangsterKill();
}

void MEnemyFOV::Enabled() { Run(Check(), "Check"); }

Routine MEnemyFOV::Check() {
    while (true) {
        co_await Seconds{checkTick};
        if (!enemyAI || !enemyAI->IsEnabled()) continue;
        const std::optional<SightLine> look = SightCheck::LookForPlayer(Self(), ignoreMask);
        if (!look || !look->hit || !look->hit->object) continue;
        const Object& seen = *look->hit->object;
        if (seen.HasTag(tag::player) || seen.HasTag(carPlayer)) {
            // The band matters only for starting an attack. Once attacking, a player outside it
            // changes nothing, and neither does a look that meets no object; the chase starts when
            // the look meets something other than the player.
            if (SightCheck::InBand(look->angle) && !enemyAI->isAttacking) {
                enemyAI->Attack();
                Log::Info("Attack");
            }
        } else if (enemyAI->isAttacking) {
            Log::Info("Chase");
            enemyAI->ChaseEnemey();
        }
    }
}

}  // namespace kestrun::game
