/// The kit character's motor: stamina, the action flags, the move input, the ground below, falls and the capsule's
/// shape. On foot it walks by its input relative to the camera, falls and lands, crouches and rolls; actions such as
/// flight lock it and drive the body themselves.
#pragma once

#include <string_view>

#include "engine/physics/physics.h"
#include "kits/flyer/character.h"

namespace kestrun::flyer {

/// How the character moves in one way of moving.
struct MovementSpeed {
    float movementSmooth = 6;       // per s: how fast the smoothed input follows the stick
    float animationSmooth = 0.2f;   // s of damping of the animator's input floats
    float rotationSpeed = 16;       // per s: the share of a turn made in a second, times the step
    bool rotateWithCamera = false;  ///< turns with the view even without input
};

class ThirdPersonMotor : public com::zarkel::games::zvCharacter {
public:
    float maxStamina = 200;  // points
    /// Points that a sprint needs at its start.
    float sprintStamina = 30;
    float rollStamina = 25;  // points that a roll needs
    float moveSpeed = 4;     // m/s on foot at a full stick
    float crouchSpeed = 2;   // m/s crouched at a full stick
    float rollSpeed = 6;     // m/s of a roll along the body's forward
    float rollTime = 0.85f;  // s a roll lasts
    MovementSpeed freeSpeed;
    MovementSpeed strafeSpeed{.rotationSpeed = 10, .rotateWithCamera = true};
    float jumpHeight = 4;  // m of a jump
    float airSpeed = 3;    // m/s that the stick steers a fall by
    /// m of ground distance within which it stands.
    float groundMinDistance = 0.25f;
    /// m down to which the ground is looked for; beyond, the ground distance reads as this.
    float groundDetectionDistance = 120;
    LayerMask groundLayer = LayerBit(0);
    /// m of a fall from which landing hurts, and the points each metre beyond costs.
    float fallDamageMinHeight = 8;
    float fallDamagePerMetre = 6;
    float crouchHeightShare = 0.6f;  ///< of the standing capsule's height while crouched or rolling
    float crouchHeadDetect = 0.95f;  // m above a crouched head that must be clear to stand up
    LayerMask autoCrouchLayer = LayerBit(0);
    bool useContinuousSprint = true;  ///< a press starts and boosts a sprint; else it is held
    bool sprintOnlyFree = true;       ///< no sprint while strafing
    bool jumpAndRotate = true;        ///< turns by the stick in the air
    bool canRollAgain = false;        ///< a roll may start while one runs
    bool noDamageWhileRolling = true, noRagdollWhileRolling = true;

    // The character's actions.
    bool isSprinting = false;
    bool isStrafing = false;
    bool customAction = false;  ///< a scripted move that owns the body
    bool isJumping = false;
    bool isGrounded = false;
    bool isCrouching = false;
    bool isRolling = false;
    bool isSliding = false;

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
    /// The height a fall started from, m.
    float heightReached = 0;
    /// Where the input's directions are taken from; the world's axes without one.
    Ref<Object> rotateTarget;

    Event<> onResetStamina;
    /// Each touch-down on the ground, with the metres fallen from the highest point since it left the ground.
    Event<float> onLanded;

    float CurrentStamina() const { return currentStamina; }
    float GroundDistance() const { return groundDistance; }
    /// The stick's direction in the world, turned by the view, no longer than 1.
    Vec3 MoveDirection() const;
    /// The moving stick turns the view's direction ahead into the jump.
    virtual bool JumpFwdCondition() const;
    /// Leaves the ground with the speed that reaches `jumpHeight`.
    void Jump(bool consumeStamina = true);
    virtual void ResetStamina();
    virtual bool IgnoreDamageRolling() const { return isRolling && noDamageWhileRolling; }
    virtual bool IgnoreDamageActiveRagdollRolling() const { return isRolling && noRagdollWhileRolling; }
    void TakeDamage(const Damage& damage) override;

protected:
    void Created() override;
    void Started() override;
    void PhysicsTick() override;

    virtual void CheckGroundDistance();
    virtual void CheckGround();
    /// Steers a fall by the stick and keeps the height the fall started from.
    virtual void AirControl();
    virtual void ControlCapsuleHeight();
    /// Turns to face along a level direction, by `speed` share of the turn per s.
    virtual void RotateToDirection(Vec3 direction, float speed);

private:
    void MoveOnFoot();
    void Land();

    float currentStamina = 0;
    float groundDistance = 0;
};

}  // namespace kestrun::flyer
