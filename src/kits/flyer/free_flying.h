/// Free flight for a kit character: a machine of three states (not flying, flying, hard landing) that locks the
/// character's own locomotion while it flies, reads the flight inputs each frame, moves and turns the body each
/// physics step, sprints with repeated boosts, banks in sprint turns, plays idle poses while hovering, lands hard from
/// height and crashes into the ragdoll when it sprints head-on into an obstacle. Its event lists tell effects and
/// sounds of every change. `zvFreeFlyingBasic` is the concrete controller.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "kits/flyer/character_ragdoll.h"
#include "kits/flyer/input_binding.h"
#include "kits/flyer/third_person_input.h"

namespace kestrun::com::zarkel::games {

using flyer::InputBinding;

enum class FreeFlyingState { None = 0, Flying = 1, HardLanding = 2 };

/// A range, and the latest value measured against it.
struct FloatMinMax {
    float min = 0, max = 0, current = 0;
    /// Bounds included.
    bool IsInRange(float value) const { return value >= min && value <= max; }
};
/// A configured value and a running one.
struct FloatOrigin {
    float origin = 0, current = 0;
};
struct IntOrigin {
    int origin = 0, current = 0;
};

/// The speeds of one way of flying.
struct zvFreeFlyingSpeed {
    float movementSmooth = 10;  // per s: how fast the smoothed input follows the stick
    float moveSpeed = 6;        // m/s
    float rotationSpeed = 4;    // per s of turning towards the view while strafing
};

class zvFreeFlying : public Component {
public:
    enum class FlyingIdleType { HandsOnWaist = 0, CrossArms = 1, HasWeapon = 2 };

    static constexpr float landedDistance = 0.25f;  // m of ground distance at which a hard landing touches down
    static constexpr float crossFadeTime = 0.25f;   // s

    InputBinding enterFlyingInput{"Space"};
    InputBinding exitFlyingInput{"Space"};
    /// When in use, enter, exit and the immediate sprint need it held.
    InputBinding flyingSubInput{"LeftControl"};
    InputBinding straightUpInput{"Space"};
    InputBinding straightDownInput{"LeftControl"};
    InputBinding strafeInput{"Tab", "RightStickClick", "RightStickClick"};
    InputBinding immediateSprintInput{"LeftControl"};
    InputBinding sprintInput{"LeftShift"};
    InputBinding slowInput{"LeftAlt"};
    InputBinding escapeInput{"Q"};
    InputBinding sprintRollLeftInput{"A"}, sprintRollRightInput{"D"}, sprintRollUpInput{"W"};

    std::string cameraState = "FreeFlying";
    std::string strafeCameraState = "FreeFlyingStrafing";
    std::string sprintCameraState = "FreeFlyingSprint";

    LayerMask moveStopLayerMask = 1;        ///< what brakes dodges and rolls
    float maxMoveStopCheckDistance = 1.5f;  // m of look-ahead of that braking
    /// At or below min a take-off starts from the ground; at or above max the body cannot change height. m.
    FloatMinMax groundDistance{0.15f, 100};
    Vec3 capsuleColliderCenterOnSprint{0, 1.1f, 0};  // m, in the body's frame
    float flyJumpUpVelocity = 30;                    ///< the upward part of the take-off impulse
    bool autoCancelFlying = false;                   ///< a crash ends flight when there is no ragdoll
    LayerMask obstacleLayerMask = 1;                 ///< what a sprint crashes into
    float minHardLandingGroundDistance = 10;         // m: ending flight this high lands hard
    float hardLandingForce = 150;                    // m/s² down during a hard landing
    float stamina = 2;                               // per s of flight, and the least stamina to fly
    float sprintStamina = 0;  // per s of sprint, over the kit's own sprint cost at an immediate start
    float escapeStamina = 10, sprintRollStamina = 10;  // points a dodge and a sprint roll need
    bool useFlyingEscapeRootMotion = true, useFlyingSprintRollRootMotion = true;
    float flyingEscapeSpeedMultiplier = 2, flyingSprintRollSpeedMultiplier = 2;
    float stopMoveSpeed = 18;  // per s of braking without input
    zvFreeFlyingSpeed freeSpeed{10, 6, 3};
    zvFreeFlyingSpeed freeSprintSpeed{15, 10, 4};
    zvFreeFlyingSpeed strafeSpeed{10, 5, 15};
    zvFreeFlyingSpeed strafeSprintSpeed{15, 8, 15};
    FloatMinMax rotationSpeed{3, 6};  ///< max: the share of a turn per s in free flight
    float slowModeMultiplier = 0.4f;
    IntOrigin multiSprintCount{3, 0};         ///< sprint boosts allowed, and those used
    float multiSprintSpeedMultiplier = 1.2f;  ///< times the sprint speed per boost
    float resetRollingSpeed = 2;              // per s at which the bank levels out
    float rollingSpeed = 5;                   // degrees of bank per unit of turn
    float rollingThreshold = 0.15f;           ///< turn under which the bank levels out
    FloatOrigin rolling{45};                  // degrees: the steepest bank; current is the bank now
    FloatOrigin randomIdleTime{5};            // s of hovering between random idle poses; current is the timer
    FlyingIdleType flyingIdle = FlyingIdleType::HandsOnWaist;
    bool noDamageOnAction = false, noRagdollOnAction = false;
    bool noDamageOnEscape = true, noRagdolOnEscape = true;
    bool noDamageOnSprintRoll = true, noRagdollOnSprintRoll = true;
    bool activeRagdollOnSprintCrash = true;
    FloatOrigin crashVelocity{3};    // m/s: the least speed of a crash; current is the latest measured
    FloatMinMax crashAngle{40, 90};  // degrees between grazing (0) and head-on (90); current is the latest
    Ref<Object> airTrailsObj;
    Template hardLandingStartFxPrefab;
    Template hardLandingCraterFxPrefab;
    /// Shows the body's pitch and bank, so that the character's capsule can stay upright. None turns the character.
    Ref<Object> modelPivot;

    Event<> OnStartActionOnGround, OnStartActionOnAir, OnFinishAction, OnStartSprinting, OnFinishSprinting,
        OnStartLanding, OnFinishLanding, OnStartEscape, OnFinshEscape, OnStartSprintRoll, OnFinshSprintRoll;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool available) { isAvailable = available; }
    virtual FreeFlyingState FlyingState() const { return flyingState; }
    virtual void FlyingState(FreeFlyingState state);
    bool IsOnAction() const { return isOnAction; }
    bool IsFlyingEscape();
    bool IsFlyingSprintRoll();
    /// The flight switch of the game: take off, or land (hard when high).
    void FlyingAutoInput();
    /// Takes off at once, as after a fall.
    void AbruptlyFlyInput();
    virtual void SetSlowMode(bool on) { isSlowMode = on; }
    virtual void BeginSprint();
    virtual bool StartSprintImmediately() = 0;
    virtual void FinishSprint() = 0;
    float CurrentMoveSpeed() const { return currentMoveSpeed; }
    /// The body's rotation, pitch and bank included.
    Quat BodyRotation() const;
    flyer::ThirdPersonController& Motor() const { return tpInput->Motor(); }
    virtual void EnterActionState(bool fromGround);
    virtual void ExitActionState();

protected:
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Collided(const Contact& contact) override;

    virtual Routine StartUp();
    /// Onto the input's frame and physics steps, once.
    void Subscribe();
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual bool FlyingCondition();
    virtual void CheckChainedAction() {}
    virtual bool HardLandingCondition();
    virtual void ToggleFlyingInput();
    virtual void UpdateCameraState() = 0;
    virtual void StrafeInput();
    virtual bool ImmediateSprintFlyingStartCondition();
    virtual bool ImmediateSprintToggleInput();
    virtual void SprintInput();
    virtual void Sprint(bool hasSprintInput) = 0;
    virtual void EscapeInput();
    virtual void SprintRollInput();
    virtual void MoveInput();
    virtual void UpdateAnimator(Vec3 direction);
    virtual void UpdateFlyingSpeed();
    virtual void ResetPose(bool immediate);
    virtual void UpdateRotation();
    virtual void UpdateMovement();
    virtual void UpdateHardLanding();
    virtual void UpdateEscapeMovement();
    virtual void UpdateSprintRollMovement();
    virtual bool StaminaConsumption();
    virtual bool HasWeapon() = 0;
    virtual void TriggerRandomIdle();
    virtual void EnterHardLandingState();

    void IsOnAction(bool onAction) { isOnAction = onAction; }
    void FlyingIdle(FlyingIdleType idle);
    bool HasInput() const { return inputSqrt >= minimumInput; }
    bool HasSmoothInput() const;
    bool HasSlowInput() const { return slowInput.GetButton() || isSlowMode; }
    /// Whether a binding fires, under the modifier rule.
    bool Pressed(const InputBinding& main) const;
    Vec3 AimDirection() const { return tpInput->CameraMain().Forward(); }
    void SetCapsuleCollider();
    void SetBodyRotation(Quat rotation);
    /// The speeds of the way it flies now.
    const zvFreeFlyingSpeed& MoveSet() const { return Motor().isStrafing ? strafeSpeed : freeSpeed; }
    /// The dodge's and the roll's shared move.
    void UpdateActionMovement(bool rootMotion, float multiplier);

    static constexpr float minimumInput = 0.1f;  ///< squared length of the stick under which it is idle

    bool isAvailable = false;
    bool isOnAction = false;
    Ref<flyer::ThirdPersonInput> tpInput;
    Ref<flyer::CharacterBody> rb;
    Ref<flyer::CharacterRagdoll> ragdoll;
    float inputSqrt = 0, inputSmoothSqrt = 0;
    float currentMoveSpeed = 0;  // m/s
    float moveStopWeight = 0;
    Vec3 flyingEscapeDirection;
    float upDownInput = 0, upDownInputSmooth = 0, upDownInputSmoothAbs = 0;
    float originalMoveSpeed = 0, originalRotationSpeed = 0;
    Vec3 targetDirection;
    Quat targetRotation;
    float horizontalDelta = 0, verticalDelta = 0;
    bool lockInput = false, lockMovement = false, lockRotation = false;
    FreeFlyingState flyingState = FreeFlyingState::None;
    bool isSlowMode = false;
    bool isFlyingEscape = false, prevFlyingEscape = false;
    bool isFlyingSprintRoll = false, prevFlyingSprintRoll = false;
    Vec3 launchVelocity;  ///< m/s of the take-off's push, fading
    Vec3 rootShift;       ///< m that the animator's root motion moved since the latest step
};

}  // namespace kestrun::com::zarkel::games
