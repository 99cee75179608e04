/// The police attack helicopter's mind and motion. Its root is a navigation agent that runs over the ground mesh
/// like a car; a child, the height root, carries the body up to a hover height above the player, and the sway root
/// within banks it while it strafes. A think pass several times a second chases the player, hovers, or strafes to
/// random points nearby, and says whether the gun may fire. Its death is an explosion and two seconds of slow motion.
#pragma once

#include <limits>

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace kestrun {
class NavAgent;
class NavMesh;
}  // namespace kestrun

namespace kestrun::walker {
class Health;
}

namespace kestrun::game {

enum class HeliStates { Chase = 0, Dogde = 1, Strafe = 2, Idle = 3 };
enum class ChaseMode { PathFinding = 0, Manual = 1 };
enum class strafeMode { Slow = 0, Medium = 1, Fast = 2 };

class HeliAIMotor : public Component {
public:
    static constexpr float meshReach = 1;            // m from the mesh within which a point counts as on it
    static constexpr float level = 30;               // degrees off its heading within which it flies level
    static constexpr float levelDistance = 8;        // m left to go within which it flies level
    static constexpr int strafeCorners = 4;          ///< a strafe point needs a path of fewer corners
    static constexpr float slowMotionDelay = 0.25f;  // s of real time from the death to the slow motion
    static constexpr float slowMotionTime = 2;       // s of real time
    static constexpr float slowMotionScale = 0.1f;   ///< of normal speed

    Ref<Object> heliLookPivot;
    Ref<Object> possibleTarget;
    Ref<Object> yTransformRoot;
    Ref<Object> swayRoot;
    HeliStates initialStateOnLaunch = HeliStates::Chase;
    HeliStates currentState = HeliStates::Chase;
    game::strafeMode strafeMode = game::strafeMode::Slow;
    /// Layers that do not block its sight.
    LayerMask ignoreLayers = 0;
    float strafeChance = 1;                ///< 0..1 for each idle pass
    float leftSwayAmount = 30;             // degrees of bank about its forward axis
    float rightSwayAmount = -30;           // degrees
    float strafeRadius = 20;               // m
    float swaySpeed = 3;                   ///< share of the way to the bank per second
    float moveSpeedOnGroundedTarget = 3;   // m/s at most on the mesh
    float accelerationDampGT = 3;          // m/s²
    float decelerationDampGT = 3;          // m/s²
    float moveSpeedOffGroundedTarget = 1;  // m/s of straight moves off the mesh
    float navmeshMoveSpeed = 0;            // m/s now
    float yMoveSpeed = 0.1f;               // m/s of the height root
    float angularSpeed = 10;               // degrees/s of the agent's turn
    float StoppingDistance = 20;           // m
    float defaultYOffset = 7;              // m of hover above the player
    float shootDistance = 20;              // m
    float attackRange = 30;                // m
    float eyeHeight = 1;                   // m above the player's feet that its sight aims at
    ChaseMode chaseMode = ChaseMode::PathFinding;
    bool canShoot = false;
    bool isTargetReachable = true;
    bool lineOfSightBlocked = false;
    bool targetInShootRange = false;
    bool targetInAttackRange = false;
    bool doMoveAgent = true;
    bool isStrafing = false;
    bool setDestinationCalled = false;
    bool groundedPathBlocked = true;
    float waitToCheckPath = 2;  // s between looks for the mesh under it
    float currentCheckTime = 0;
    bool useUpdateFrames = false;
    float checkDelay = 0.2f;  // s of game time between think passes
    Vec3 defaultYRootPosition;
    float lowHealthThreshold = 0.3f;  ///< share of its health at which `onLowHealthEvents` are raised
    Event<> onLowHealthEvents;
    float maxHealth = 0;
    Ref<walker::Health> healthAttributeComponent;
    Template explosionEffectOnDeath;
    Vec3 lastReachablePoint, closeseReachablePoint, strafePoint;
    float currentDistance = std::numeric_limits<float>::infinity();  // m
    float angle = 0;                                                 // degrees
    Vec3 newRotation, newPosition;

    void Init();
    void OnDie();
    void OnRecieveDamage();

protected:
    void Started() override { Init(); }
    void Disabled() override;

private:
    Routine Think();
    Routine StateStep();
    Routine SlowMotion();
    void SenseStep();
    void MovementStep();
    void Sway();
    void SendAgent(Vec3 destination);
    void ChaseTarget();
    float PassTime() const;
    /// A random point on the mesh within `range` of `centre` that a short path reaches, or none.
    std::optional<Vec3> RandomStrafePoint(Vec3 centre, float range) const;
    bool NearMesh(Vec3 point) const;
    bool AgentActive() const;
    static const NavMesh* Mesh();
    static void RestoreTime();

    Ref<NavAgent> agent;
    bool slowedTime = false;
};

}  // namespace kestrun::game
