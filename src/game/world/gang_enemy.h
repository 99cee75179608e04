/// A mission's armed gang member. It walks the waypoint route that its mission hands it, sometimes stopping to
/// watch; when its sight check (`MEnemyFOV`) sees the player it stops, turns to the player and fires once per
/// `shootDelay` from a magazine, reloading when it is empty; when the player slips out of sight it runs to where the
/// player was and, 10 s later, walks its route again from the start. A mission given up takes it away.
#pragma once

#include "engine/audio/audio_clip.h"
#include "game/world/waypoint_enemy.h"

namespace kestrun {
class AudioSource;
}

namespace kestrun::game {

class MEnemyAI final : public RouteWalker {
public:
    static constexpr float watchTime = 5;    // s of game time that it stands watching at a waypoint
    static constexpr float attackDelay = 1;  // s of game time from a sighting to the first shot
    static constexpr float chaseTime = 10;   // s of game time that it runs after the player's last position
    static constexpr float shotRange = 100;  // m
    static constexpr int watchChance = 3;    ///< one waypoint in this many, with the random switch

    bool stopAndWatchOnWaypoint = false;
    /// Only with a 1-in-3 chance.
    bool stopAndWatchOnWaypointRandomly = false;
    bool isAttacking = false;
    /// Patrols from the start, without a mission.
    bool testing = false;
    float patrolDelay = 2.5f;  // s of game time
    bool isStandingWatching = false;
    float shootDelay = 1;  // s between shots
    float tempDelay = 0;   // s gathered toward the next shot
    Ref<Object> shootPoint;
    AudioClip shootClip, reloadClip;
    Ref<AudioSource> audioSource;
    /// Added to the muzzle's unit forward vector on each axis, at most.
    float spreadFactor = 100;
    int magazineSize = 30;
    int bulletCount = 0;
    float damage = 3;      // health points per shot that lands
    float reloadTime = 1;  // s of game time
    Ref<Object> muzzleFlash;
    Vec3 direction;
    /// What it faces while attacking; the hub's player when left empty.
    Ref<Object> target;
    bool isReloading = false;

    void SetMe(WaypointGroup& wg);
    void Attack();
    void ChaseEnemey();
    void OnDisableMe();
    /// Bound to its death: it stops where it falls.
    void Dead();
    void AttackDelay();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void Tick() override;

    Routine PatrolRoutine();
    Routine StopAndWatch();
    Routine Reload();
    Routine ReturnToRoute();
    void StartPatrol();
    void StopToWatch();
    void TravelToPoint(Vec3 p);
    void SetSpeed(float s);
    void Face(const Object& faced);
    void Shoot();
    void EndAttack();
};

/// Sees the player, on foot or driving, in the band about its forward axis, and tells its enemy to attack or chase.
class MEnemyFOV final : public Component {
public:
    static constexpr float checkTick = 0.25f;  // s of game time

    LayerMask ignoreMask = everyLayer;  ///< the layers that the look can meet
    Ref<MEnemyAI> enemyAI;

protected:
    void Enabled() override;

private:
    Routine Check();
};

}  // namespace kestrun::game
