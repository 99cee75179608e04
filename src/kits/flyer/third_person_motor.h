/// The kit character's motor: health, stamina, the action flags, the move input, the ground below and the capsule.
/// On foot it walks by its input relative to the camera, falls and lands; actions such as flight lock it and drive
/// the body themselves.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "kits/flyer/character_body.h"

namespace kestrun::flyer {

/// A hit, as the kit passes it to a character.
struct Damage {
    float damageValue = 0;  // points
    Vec3 hitPosition;
    Vec3 force;  ///< m/s that a ragdoll takes
    Ref<Object> sender;
    bool activeRagdoll = false;  ///< asks for the ragdoll
    float senselessTime = 0;     // s the ragdoll stays down at least
};

/// How the character moves in one way of moving.
struct MovementSpeed {
    float movementSmooth = 6;      // per s: how fast the smoothed input follows the stick
    float animationSmooth = 0.2f;  // s of damping of the animator's input floats
    float rotationSpeed = 16;      // per s: the share of a turn made in a second, times the step
};

class ThirdPersonMotor : public Component {
public:
    float maxHealth = 100;   // points
    float maxStamina = 200;  // points
    /// Points that a sprint needs at its start.
    float sprintStamina = 30;
    float moveSpeed = 4;  // m/s on foot at a full stick
    MovementSpeed freeSpeed;
    float jumpHeight = 4;  // m of a jump
    /// m of ground distance within which it stands.
    float groundMinDistance = 0.25f;
    /// m down to which the ground is looked for; beyond, the ground distance reads as this.
    float groundDetectionDistance = 120;
    LayerMask groundLayer = LayerBit(0);
    bool useContinuousSprint = true;  ///< a press starts and boosts a sprint; else it is held
    bool sprintOnlyFree = true;       ///< no sprint while strafing

    // The character's actions.
    bool isSprinting = false;
    bool isStrafing = false;
    bool customAction = false;  ///< a scripted move that owns the body
    bool isJumping = false;
    bool isGrounded = false;
    bool isRagdolled = false;

    // Locks that actions set.
    bool lockMovement = false;
    bool lockRotation = false;
    bool lockSetMoveSpeed = false;  ///< the move speed stays as an action set it
    bool disableCheckGround = false;

    /// The stick: x to the right, z ahead; and its eased copy.
    Vec3 input;
    Vec3 inputSmooth;
    float inputMagnitude = 0;
    /// m/s in the character's own frame: to the right, and ahead.
    float horizontalSpeed = 0, verticalSpeed = 0;
    /// m/s up, as the motor keeps it on foot.
    float verticalVelocity = 0;
    /// Where the input's directions are taken from; the world's axes without one.
    Ref<Object> rotateTarget;

    Ref<Animator> animator;

    Event<> onDead;
    Event<const Damage&> onActiveRagdoll;
    Event<> onResetStamina;

    float CurrentHealth() const { return currentHealth; }
    float CurrentStamina() const { return currentStamina; }
    bool IsDead() const { return currentHealth <= 0; }
    float GroundDistance() const { return groundDistance; }
    CharacterBody& Body() const { return *body; }
    CapsuleMover& Capsule() const { return body->Capsule(); }
    float DefaultHeight() const { return defaultHeight; }
    Vec3 DefaultCenter() const { return defaultCenter; }
    float DefaultRadius() const { return defaultRadius; }
    bool IsAnimatorTag(std::string_view tag) const;

    /// Leaves the ground with the speed that reaches `jumpHeight`.
    void Jump(bool consumeStamina = true);
    virtual void TakeDamage(const Damage& damage);
    void ChangeHealth(float value);
    void ResetHealth() { currentHealth = maxHealth; }
    virtual void ResetStamina();

protected:
    void Created() override;
    void Started() override;
    void PhysicsTick() override;

    virtual void CheckGroundDistance();
    virtual void CheckGround();
    virtual void ControlCapsuleHeight();
    /// Writes the input magnitude and the sprint and ground flags to the animator.
    virtual void UpdateAnimator();
    /// Turns to face along a level direction, at `freeSpeed.rotationSpeed`.
    virtual void RotateToDirection(Vec3 direction);

private:
    void MoveOnFoot();

    Ref<CharacterBody> body;
    float currentHealth = 0;
    float currentStamina = 0;
    float groundDistance = 0;
    float defaultHeight = 0, defaultRadius = 0;
    Vec3 defaultCenter;
};

}  // namespace kestrun::flyer
