/// The navigation-mesh motor of the city's armed people. Switched on, it stands watch at a home point, patrols a
/// route, or hunts the player: once it sees (or, for some, hears) the player it runs into shooting range, turns to
/// face the player and fires bursts through its gun brain, with taunts. Its animator follows its speed through
/// "AnimState" (0 idle, 1 walk, 2 run, 3 shoot).
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun {
class Animator;
class NavAgent;
}  // namespace kestrun

namespace kestrun::game {

class AIFireBrain;
class DamageComponent;
class WaypointGroup;

/// How an NPC fights; the wanted level picks police templates by it.
enum class NPCType { MelePunch = 0, AssaultRifle = 1, AssaultPistol = 2, MeleWeapon = 3 };

class AIPlayerMotor : public Component {
public:
    static constexpr float agentAcceleration = 60;  // m/s²
    static constexpr float huntSightRange = 2048;   // m
    static constexpr float hearingHeight = 1;       // m above the player's feet that is heard
    static constexpr float alertTime = 6;           // s that a sound keeps the NPC alert
    static constexpr float attackHold = 2;          // s after a shot that the NPC counts as attacking
    static constexpr float runHold = 2;             // s a follower keeps running before it walks again
    static constexpr float sceneSettleTime = 1;     // s after a scene load during which a hunt ticks slower
    static constexpr float watchTick = 0.1f;        // s of game time
    static constexpr float patrolTick = 0.3f;       // s of game time
    static constexpr float sightRayHeight = 2;      // m above its feet
    static constexpr float turnRate = 20;           // times the frame time, the share of a turn made each frame
    static constexpr float tauntChance = 0.5f;
    static constexpr float extraShotPause = 0.75f;  // s at most added to a shot's pause

    Event<> onEnableEvent;
    Event<> onDisableEvent;
    NPCType npcType = NPCType::MelePunch;
    /// The player object; the activation writes it before it switches the motor on.
    Ref<Object> possibleTarget;
    /// Where the animator is; empty for its own object.
    Ref<Object> objectWithAnims;
    float runSpeed = 6;                                             // m/s
    float walkSpeed = 1;                                            // m/s
    float walkAnimSpeed = 1, runAnimSpeed = 1, shootAnimSpeed = 1;  ///< paces of those clips
    int factionNum = 1;                                             ///< 1 is neutral; a hunt makes it 2
    bool playerAttacked = false;
    bool huntPlayer = false;
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    bool standWatch = false;
    bool followPlayer = false;
    bool orderedMove = false;
    bool spawned = false;
    bool ifNotPolice = false;  ///< hearing alone starts no hunt
    Ref<WaypointGroup> waypointGroup;
    int firstWaypoint = 1;                                     ///< counted from 1
    float pickNextDestDist = 2.5f;                             // m
    float minShootRange = 4, maxShootRange = 10;               // m
    float attackRange = 30;                                    // m of sight
    float listenRange = 30;                                    // m of hearing
    float minShootDuration = 1, maxShootDuration = 2;          // s
    float minDelayShootTime = 0.2f, maxDelayShootTime = 0.5f;  // s
    float minShootAngle = 3;                                   // degrees
    float eyeHeight = 0.4f;                                    // m above its feet
    float targetEyeHeight = 0;                                 // m above the target's feet
    /// A rival; only ever cleared here.
    Ref<AIPlayerMotor> TargetAIComponent;
    std::vector<AudioClip> tauntSounds;

    // What the motor works with.
    Ref<Object> playerTransform, target;
    Ref<NavAgent> agent;
    Ref<Animator> AnimatorComponent;
    Ref<AIFireBrain> NPCAttackComponent;
    Ref<DamageComponent> CharacterDamageComponent;
    float shootRange = 0, shotDuration = 0, delayShootTime = 0.35f;
    float speedAmt = 1;  // m/s ordered
    Vec3 startPosition;  ///< home
    Ref<Object> curWayPoint;
    bool countBackwards = false;
    float attackRangeAmt = 30;  // m of sight in force
    bool targetVisible = false, sightBlocked = false, pursueTarget = false;
    Vec3 targetPos, targetDirection, lastVisibleTargetPosition;
    float targetDistance = 0;
    bool heardPlayer = false, heardTarget = false, damaged = false;
    float timeout = 0;       // s of game time
    float attackTime = -16;  // s of game time until which it counts as attacking
    bool attackFinished = true;
    float lastRunTime = 0;  // s of game time
    float distance = 0;
    Vec3 direction;
    bool targetFocused = false;
    bool animInit = false, animInitialized = false;

    void ChangeFaction(int factionChange);
    /// The move-start step: true for the first move order only.
    void InitializeAnim();
    /// The sight and hearing test of one tick.
    void CanSeeTarget();
    /// The waypoint after the one at `n`, back and forth along the route.
    void PickNextWaypoint(int n);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void Tick() override;

    Routine InitiateAIBehavior();
    Routine StandWatch();
    Routine Patrol();
    Routine AttackTarget();
    Routine Shoot();

    bool Attacking() const;
    bool HasPath() const;
    Vec3 Eye() const;
    Vec3 TargetAim(const Object& aimed) const;
    void TravelToPoint(Vec3 point);
    void SetSpeed(float speed);
    void StopMoving();
    void SetAnimState(int state);
    /// The stand-watch way of keeping close to the player; false when already close.
    bool FollowPlayer();
};

}  // namespace kestrun::game
