/// Mission people who walk a waypoint route on a navigation agent. `RouteWalker` is the route handling that the gang
/// enemies and the waypoint targets share: where the next waypoint is, looped or back and forth, and the walk toward
/// it. `ZTargetEnemeyAI` is a mission target who walks its route and, once its sight check (`TargetFOV`) notices the
/// player, runs the same route for good. It does not fight.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun {
class Animator;
class NavAgent;
}  // namespace kestrun

namespace kestrun::game {

class WaypointGroup;

class RouteWalker : public Component {
public:
    static constexpr float reachedDistance = 2.5f;  // m from a waypoint that counts as there

    Ref<NavAgent> agent;
    Ref<WaypointGroup> waypointGroup;
    Ref<Object> curWayPoint;
    /// After the last waypoint comes the first, rather than the way back.
    bool closePath = false;
    int waypointNumber = 0;
    bool countBackwards = false;
    Ref<Animator> anim;
    float walkSpeed = 1;  // m/s
    float runSpeed = 2;   // m/s
    float speedAmt = 1;   // m/s in force

protected:
    /// The route's first waypoint; none for a missing or empty route.
    Ref<Object> FirstWaypoint() const;
    bool NearCurrentWaypoint() const;
    /// The waypoint after the one at `n`.
    void NextWaypoint(int n);
    /// Heads for `point` at `speedAmt`.
    void Head(Vec3 point);
    void TakeParts();
};

class ZTargetEnemeyAI final : public RouteWalker {
public:
    static constexpr float routeTick = 1;  // s of game time

    /// `SetMe` takes the route without starting to walk.
    bool standWatch = false;
    bool isPatroling = false;
    /// Walks its route from the start, without a mission.
    bool testing = false;

    void SetMe(WaypointGroup& wg);
    void OnHit();
    /// Bound to its death by content.
    void Dead();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    Routine RouteWalk();
    void StartWalk();
    void SetSpeed(float s);
};

/// Notices the player once, in the band about its forward axis, and only on foot.
class TargetFOV final : public Component {
public:
    static constexpr float checkTick = 1;  // s of game time

    LayerMask ignoreMask = everyLayer;  ///< the layers that the look can meet
    Ref<ZTargetEnemeyAI> enemyAI;

protected:
    void Enabled() override;

private:
    Routine Check();
};

/// The gang kill count that a mission of the kind "MOfficersDealer" would complete on.
void CountGangsterKill();

}  // namespace kestrun::game
