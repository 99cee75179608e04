/*
 * Walks mission targets along a waypoint route and sets them running once they see the player.
 * SetMe, or Enabled when testing, picks the first waypoint and starts RouteWalk, which each second
 * moves on to the next waypoint if near and heads the agent there. TargetFOV watches on its own
 * routine and calls OnHit, which raises the shared `speedAmt` that the walk keeps applying. Dead
 * ends the walk and counts the kill.
 */
#include "game/world/waypoint_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "game/world/sight_check.h"
#include "game/world/waypoint_group.h"

namespace kestrun::game {

Ref<Object> RouteWalker::FirstWaypoint() const {
    return waypointGroup && !waypointGroup->wayPoints.empty() ? waypointGroup->wayPoints.front() : Ref<Object>();
}

bool RouteWalker::NearCurrentWaypoint() const {
    return curWayPoint && Distance(Self().Position(), curWayPoint->Position()) < reachedDistance;
}

void RouteWalker::NextWaypoint(int n) {
    const int count = waypointGroup ? static_cast<int>(waypointGroup->wayPoints.size()) : 0;
    Log::Info("{} {}", n, count);
    // A lone waypoint has no successor, so the walker keeps the one it has.
    if (count < 2) return;
    curWayPoint = waypointGroup->wayPoints[waypointGroup->NextIndex(n, countBackwards, closePath)];
}

void RouteWalker::Head(Vec3 point) {
    // Off the mesh nothing is asked of the agent; RouteWalk tries again at its next tick.
    if (!agent || !agent->IsOnMesh()) return;
    agent->SetDestination(point);
    agent->Resume();
    agent->speed = speedAmt;
}

void RouteWalker::TakeParts() {
    if (!agent) agent = Self().Get<NavAgent>();
    if (!anim) anim = Self().GetInChildren<Animator>();
}

void ZTargetEnemeyAI::Enabled() {
    TakeParts();
    if (!testing) return;
    curWayPoint = FirstWaypoint();
    speedAmt = walkSpeed;
    StartWalk();
}

// The walk stops with the object; shown again, it may start afresh.
void ZTargetEnemeyAI::Disabled() {
    StopRoutines("RouteWalk");
    isPatroling = false;
}

void ZTargetEnemeyAI::SetMe(WaypointGroup& wg) {
    waypointGroup = Ref(wg);
    curWayPoint = FirstWaypoint();
    // The route and first waypoint are already set, so a later OnHit can still start the walk.
    if (standWatch) return;
    speedAmt = walkSpeed;
    StartWalk();
}

void ZTargetEnemeyAI::StartWalk() {
    // The flag keeps a second RouteWalk from running beside the first; Disabled and Dead lower it
    // because a stopped routine cannot do so itself.
    if (!isPatroling && curWayPoint) Run(RouteWalk(), "RouteWalk");
}

Routine ZTargetEnemeyAI::RouteWalk() {
    isPatroling = true;
    while (true) {
        // Tested before heading off, so a walker 2 m from its waypoint turns to the next in the
        // same tick.
        if (NearCurrentWaypoint()) {
            waypointNumber = waypointGroup->IndexOf(*curWayPoint);
            NextWaypoint(waypointNumber);
        }
        if (curWayPoint) {
            Log::Info("Traving to Point");
            Head(curWayPoint->Position());
            SetSpeed(speedAmt);
        }
        co_await Seconds{routeTick};
    }
}

void ZTargetEnemeyAI::SetSpeed(float s) {
    if (anim) anim->SetFloat("Speed", s > 0 ? s : 0);
    if (s > walkSpeed) Log::Info("Spee");
}

void ZTargetEnemeyAI::OnHit() {
    StartWalk();
    speedAmt = runSpeed;
    // Agent and animation change at once instead of waiting up to a second for the next tick,
    // which then keeps the speed through `speedAmt`.
    if (agent) agent->speed = runSpeed;
    SetSpeed(runSpeed);
}

void ZTargetEnemeyAI::Dead() {
    // Comes before the agent is stopped, as another tick of the walk would resume it.
    StopAllRoutines();
    isPatroling = false;
    if (agent && agent->IsOnMesh()) agent->Stop();
    SetSpeed(0);
    CountGangsterKill();
}

void TargetFOV::Enabled() { Run(Check(), "Check"); }

Routine TargetFOV::Check() {
    while (true) {
        co_await Seconds{checkTick};
        const std::optional<SightLine> look = SightCheck::LookForPlayer(Self(), ignoreMask);
        // The first thing met must be the player, so a wall between hides it. The band then
        // decides: 75 degrees is 15 off the middle and passes, 45 is 45 off and fails.
        if (look && look->hit && look->hit->object && look->hit->object->HasTag(tag::player) &&
            SightCheck::InBand(look->angle)) {
            if (enemyAI) enemyAI->OnHit();
            co_return;
        }
    }
}

void CountGangsterKill() {
    BaseGameManager& game = BaseGameManager::Instance();
    if (game.MissionType != "MOfficersDealer") return;
    // Equality completes the mission once as the count climbs: with 3 to kill, the third does it
    // and a fourth does not.
    if (++game.GangsterKilledCount == game.TotalGangsterToKill && GameplayController::Instance) {
        GameplayController::Instance->MissionComplete();
    }
}

}  // namespace kestrun::game
