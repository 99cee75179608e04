/*
 * Runs a character's flight from take-off through steering, sprints, rolls and escapes to a plain
 * or hard landing. Once set up, it works from two input events: the update reads the buttons,
 * keeps the flight going or ends it, and works out direction and speed; the physics step turns
 * these into rotation and velocity. Entering takes gravity, ground checks, basic input and
 * movement away from the motor, and leaving gives them back, so a flight has to end through the
 * exit method. The capsule is resized as the kind of motion changes.
 */
#include "kits/flyer/free_flying.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/contact.h"
#include "engine/time/time.h"
#include "kits/flyer/flight_checks.h"

namespace kestrun::com::zarkel::games {
namespace {
constexpr float animatorInputSlow = 0.5f;  // the least magnitude a moving stick shows
constexpr float animatorInputFull = 0.6f;  ///< magnitude over which the stick shows in full
constexpr float upDownInputLeast = 0.1f;   ///< of the climb input, under which the body neither climbs nor sinks
constexpr float crashRayLength = 1;        // m ahead of the capsule
constexpr float noDirection = 1e-15f;      ///< a product of lengths under which the crash angle reads 0
constexpr float groundCheckShare = 0.1f;   // of the capsule's radius, for the crater's ground check
constexpr float groundCheckStart = 0.5f;   // m above the foot
// At 0.6 a roll leaves the line of the sprint by about 31 degrees, the angle whose tangent is 0.6.
constexpr float rollSideways = 0.6f;       ///< of the sprint's speed that a roll carries aside or up

constexpr const char* flyingStateParameter = "FlyingState";
constexpr const char* idleParameter = "IdleRandom";
constexpr const char* inputFloats[] = {"InputHorizontal", "InputVertical", "HorizontalInput", "VerticalInput"};
// Indexed by the value of FlyingIdleType, so the order here must match that of the type.
constexpr const char* idleStates[] = {"FlyingIdle_HandsOnWaist", "FlyingIdle_CrossArms", "FlyingIdle_HasWeapon"};
}  // namespace

void zvFreeFlying::Started() { Run(StartUp()); }

Routine zvFreeFlying::StartUp() {
    co_await EndOfFrame{};
    tpInput = Self().Get<flyer::ThirdPersonInput>();
    rb = Self().Get<flyer::CharacterBody>();
    if (!tpInput || !rb) {
        IsAvailable(false);
        SetEnabled(false);
        co_return;
    }
    ragdoll = Self().Get<flyer::CharacterRagdoll>();
    // Taken before the first flight, because leaving a flight writes both values back to the
    // motor.
    originalMoveSpeed = Motor().moveSpeed;
    originalRotationSpeed = Motor().freeSpeed.rotationSpeed;
    Subscribe();
    if (const Ref<Animator> animator = Motor().animator) {
        // The shifts are summed, so that several within one physics step all count;
        // OnFixedUpdate() clears the sum after each step in flight.
        animator->rootMotionTaker = [this](Vec3 shift) { rootShift += shift; };
    }
    if (airTrailsObj) airTrailsObj->Hide();
    IsAvailable(true);
}

void zvFreeFlying::Enabled() {
    // Shown again after being put away: the start-up has run, so only the subscriptions are back to make.
    if (!tpInput || !rb) return;
    Subscribe();
    IsAvailable(true);
}

void zvFreeFlying::Subscribe() {
    // Removed before being added, so that a repeated call does not leave a handler in twice and
    // run each step double.
    tpInput->onFixedUpdate.Remove(*this);
    tpInput->onFixedUpdate.Add(*this, &zvFreeFlying::OnFixedUpdate);
    tpInput->onUpdate.Remove(*this);
    tpInput->onUpdate.Add(*this, &zvFreeFlying::OnUpdate);
}

void zvFreeFlying::Disabled() {
    // A body put away in the air, or before a hard landing touched down, comes back standing, not still landing.
    if (isOnAction && tpInput) ExitActionState();
    if (tpInput) {
        tpInput->onFixedUpdate.Remove(*this);
        tpInput->onUpdate.Remove(*this);
    }
    isAvailable = false;
}

void zvFreeFlying::FlyingState(FreeFlyingState state) {
    if (state == flyingState) return;
    flyingState = state;
    if (const Ref<Animator> animator = Motor().animator) animator->SetInteger(flyingStateParameter, int(state));
}

// The body's full attitude. With a pivot the object carries the heading and the pivot the pitch
// and bank; without one the object carries it all.
Quat zvFreeFlying::BodyRotation() const {
    if (!modelPivot) return Self().Rotation();
    return Self().Rotation() * modelPivot->LocalRotation();
}

void zvFreeFlying::SetBodyRotation(Quat rotation) {
    if (!modelPivot) return Self().SetRotation(rotation);
    // The object gets the heading alone, so its capsule stays upright. The pivot gets what is
    // left, and heading times inverse heading times rotation gives BodyRotation() the full
    // rotation back.
    const Quat heading = YawRotation(YawOf(rotation * axis::forward));
    Self().SetRotation(heading);
    modelPivot->SetLocalRotation(Inverse(heading) * rotation);
}

// With the sub input in use, that button must be held while the main one goes down. A main input
// that is not in use does not count as pressed.
bool zvFreeFlying::Pressed(const InputBinding& main) const {
    if (!main.useInput) return false;
    if (flyingSubInput.useInput) return flyingSubInput.GetButton() && main.GetButtonDown();
    return main.GetButtonDown();
}

// Strafing goes by the raw stick, other flight by the eased one, so free flight still counts as
// steered for a moment after the stick is let go. Both values are squared lengths: a threshold of
// 0.01 means a deflection of 0.1.
bool zvFreeFlying::HasSmoothInput() const { return (Motor().isStrafing ? inputSqrt : inputSmoothSqrt) >= minimumInput; }

void zvFreeFlying::OnUpdate() {
    if (!IsAvailable() || lockInput || Time::Scale() == 0) return;
    // A handled press ends the frame's work here, or SprintInput() could read the same press again
    // below.
    if (ImmediateSprintToggleInput()) return;
    ToggleFlyingInput();
    // Checked after the toggle, which may just have started or ended the flight.
    if (!isOnAction) return;
    UpdateCameraState();
    // Death or too little stamina leaves flight by the same exit as the button. Inside,
    // SprintInput() comes before SprintRollInput(), because a roll needs the sprint to be on.
    if (FlyingCondition() && StaminaConsumption()) {
        TriggerRandomIdle();
        MoveInput();
        StrafeInput();
        SprintInput();
        SprintRollInput();
    } else {
        ExitActionState();
    }
}

void zvFreeFlying::OnFixedUpdate() {
    if (!IsAvailable() || !isOnAction) return;
    // An escape or a roll drives the body alone, since steering would overwrite its velocity.
    // Asking each step also notices when such a move begins or ends, and raises its events.
    if (IsFlyingEscape()) {
        UpdateEscapeMovement();
    } else if (IsFlyingSprintRoll()) {
        UpdateSprintRollMovement();
    } else {
        UpdateRotation();
        UpdateMovement();
        UpdateHardLanding();
    }
    rootShift = {};
}

// The animator's tag decides, and the answer is compared with the last one. The first call after a
// change raises the start event, or resizes the capsule and raises the finish event; further calls
// raise nothing until the tag changes again.
bool zvFreeFlying::IsFlyingEscape() {
    isFlyingEscape = Motor().IsAnimatorTag("IsFlyingEscape");
    if (isFlyingEscape != prevFlyingEscape) {
        // Stored before the events are raised, so that a listener that asks again does not set
        // them off a second time.
        prevFlyingEscape = isFlyingEscape;
        if (isFlyingEscape) {
            OnStartEscape.Raise();
        } else {
            SetCapsuleCollider();
            OnFinshEscape.Raise();
        }
    }
    return isFlyingEscape;
}

// Works as IsFlyingEscape() does, with a tag, a remembered state and events of its own.
bool zvFreeFlying::IsFlyingSprintRoll() {
    isFlyingSprintRoll = Motor().IsAnimatorTag("IsFlyingSprintRoll");
    if (isFlyingSprintRoll != prevFlyingSprintRoll) {
        prevFlyingSprintRoll = isFlyingSprintRoll;
        if (isFlyingSprintRoll) {
            OnStartSprintRoll.Raise();
        } else {
            SetCapsuleCollider();
            OnFinshSprintRoll.Raise();
        }
    }
    return isFlyingSprintRoll;
}

bool zvFreeFlying::FlyingCondition() {
    const flyer::ThirdPersonMotor& motor = Motor();
    return motor.CurrentHealth() > 0 && motor.CurrentStamina() >= stamina;
}

bool zvFreeFlying::HardLandingCondition() {
    const float distance = Motor().GroundDistance();
    // The height has to pass both limits: with a ground distance of 0.25 and a landing height of
    // 3, leaving at 2 m is a plain exit and leaving at 5 m a hard landing.
    return distance > Motor().groundMinDistance && distance >= minHardLandingGroundDistance;
}

void zvFreeFlying::FlyingAutoInput() {
    // Close to the ground the entry counts as a take-off and gets an upward push; higher up the
    // flight starts without one.
    if (!isOnAction) return EnterActionState(Motor().GroundDistance() <= groundDistance.min);
    if (HardLandingCondition()) {
        Log::Error("Hard Laning 1");
        return EnterHardLandingState();
    }
    ExitActionState();
}

void zvFreeFlying::AbruptlyFlyInput() { EnterActionState(Motor().GroundDistance() <= groundDistance.min); }

void zvFreeFlying::ToggleFlyingInput() {
    if (Pressed(enterFlyingInput) && !isOnAction) {
        EnterActionState(Motor().GroundDistance() <= groundDistance.min);
        // Returns at once, so that one button bound to both entering and leaving does not end the
        // flight in the frame that began it.
        return;
    }
    if (!Pressed(exitFlyingInput)) return;
    if (isOnAction && HardLandingCondition()) {
        Log::Error("Hard Laning 2");
        EnterHardLandingState();
    } else {
        // Also reached when not flying, where the exit does nothing.
        ExitActionState();
    }
}

bool zvFreeFlying::ImmediateSprintFlyingStartCondition() { return !Motor().customAction; }

bool zvFreeFlying::ImmediateSprintToggleInput() {
    // With the sub input in use, the sprint button takes the place of the immediate one, and
    // Pressed() then asks for the sub input to be held as well.
    if (!Pressed(flyingSubInput.useInput ? sprintInput : immediateSprintInput)) return false;
    if (isOnAction) {
        FinishSprint();
        return true;
    }
    const flyer::ThirdPersonMotor& motor = Motor();
    // Both costs must be covered together: 10 on the motor and 20 here need at least 30. The first
    // test refuses empty stamina even when both costs are 0.
    if (motor.CurrentStamina() <= 0 || motor.CurrentStamina() < motor.sprintStamina + sprintStamina ||
        motor.customAction || !ImmediateSprintFlyingStartCondition()) {
        return false;
    }
    CheckChainedAction();
    StartSprintImmediately();
    return true;
}

void zvFreeFlying::StrafeInput() {
    if (strafeInput.GetButtonDown()) Motor().isStrafing = !Motor().isStrafing;
}

void zvFreeFlying::SprintInput() {
    const flyer::ThirdPersonMotor& motor = Motor();
    if (!sprintInput.useInput || (motor.sprintOnlyFree && motor.isStrafing)) return;
    // A continuous sprint passes on the press alone; otherwise the held state is passed each
    // frame, so letting go passes false.
    Sprint(motor.useContinuousSprint ? sprintInput.GetButtonDown() : sprintInput.GetButton());
}

void zvFreeFlying::SprintRollInput() {
    flyer::ThirdPersonMotor& motor = Motor();
    if (!HasInput() || !motor.isSprinting || motor.customAction) return;
    // A cost of 0 turns this check off, and stamina equal to the cost is enough.
    if (sprintRollStamina > 0 && sprintRollStamina > motor.CurrentStamina()) return;
    const Quat body = BodyRotation();
    // Taken from the full attitude, so the roll's sideways and upward directions tilt with the
    // body.
    const Vec3 ahead = body * axis::forward;
    const char* state = nullptr;
    Vec3 aside;
    if (sprintRollLeftInput.GetButtonDown()) {
        state = "FlyingSprintRoll_L";
        aside = body * axis::left;
    } else if (sprintRollRightInput.GetButtonDown()) {
        state = "FlyingSprintRoll_R";
        aside = body * axis::right;
    } else if (sprintRollUpInput.GetButtonDown()) {
        state = "FlyingSprintRoll_U";
        aside = body * axis::up;
    } else {
        return;
    }
    // A roll carries on along the sprint and swerves the way it rolls.
    flyingEscapeDirection = Normalized(ahead + aside * rollSideways);
    if (motor.animator) motor.animator->CrossFade(state, crossFadeTime);
}

void zvFreeFlying::EscapeInput() {
    flyer::ThirdPersonMotor& motor = Motor();
    if (!HasInput() || motor.isSprinting || motor.customAction) return;
    if ((escapeStamina > 0 && escapeStamina > motor.CurrentStamina()) || !escapeInput.GetButtonDown()) return;
    const Quat body = BodyRotation();
    const char* state = nullptr;
    Vec3 direction;
    if (!motor.isStrafing || motor.input.z > minimumInput) {
        direction = body * axis::forward;
        state = "FlyingEscape_F";
    } else if (motor.input.z < -minimumInput) {
        direction = body * axis::back;
        state = "FlyingEscape_B";
    } else if (motor.input.x > minimumInput) {
        direction = body * axis::right;
        state = "FlyingEscape_R";
    } else if (motor.input.x < -minimumInput) {
        direction = body * axis::left;
        state = "FlyingEscape_L";
    } else {
        flyingEscapeDirection = {};
        return;
    }
    flyingEscapeDirection = direction;
    if (motor.animator) motor.animator->CrossFade(state, crossFadeTime);
}

void zvFreeFlying::MoveInput() {
    flyer::ThirdPersonMotor& motor = Motor();
    motor.input = {tpInput->horizontalInput.GetAxisRaw(), 0, tpInput->verticalInput.GetAxisRaw()};
    // With a smoothing of 6 and a physics step of 0.02 s the eased stick moves by 0.12 a call, so
    // full deflection takes 9 calls. The clamp limits a call to 1.
    const float step = Clamp01(MoveSet().movementSmooth * Time::PhysicsStep());
    motor.inputSmooth.x = MoveTowards(motor.inputSmooth.x, motor.input.x, step);
    motor.inputSmooth.z = MoveTowards(motor.inputSmooth.z, motor.input.z, step);
    inputSqrt = SquaredLength(motor.input);
    inputSmoothSqrt = SquaredLength(motor.inputSmooth);
    // Up wins when both buttons are held.
    upDownInput = straightUpInput.GetButton() ? 1.f : straightDownInput.GetButton() ? -1.f : 0.f;
    upDownInputSmooth = MoveTowards(upDownInputSmooth, upDownInput, step);
    upDownInputSmoothAbs = std::abs(upDownInputSmooth);

    const Object& view = tpInput->CameraMain();
    Vec3 direction;
    if (motor.isStrafing) {
        const Vec3 right = BodyRotation() * axis::right;
        // A quarter turn back from the right about the body's up axis gives its forward direction.
        const Vec3 ahead = AngleAxis(-90, BodyRotation() * axis::up) * right;
        direction = right * motor.inputSmooth.x + ahead * motor.inputSmooth.z;
    } else if (motor.isSprinting) {
        // In a free sprint the stick does not steer: the flight goes where the camera looks.
        direction = view.Forward();
    } else if (HasInput()) {
        // Built from the camera's own axes, pitch included, so pushing forward while looking up
        // climbs.
        const Vec3 ahead = AngleAxis(-90, view.Up()) * view.Right();
        direction = view.Right() * motor.inputSmooth.x + ahead * motor.inputSmooth.z;
    } else {
        // With the stick at rest the direction eases towards the camera's level heading, which
        // brings a climbing or diving body back to level.
        const Vec3 level = Flat(view.Forward());
        direction = Lerp(targetDirection, level, freeSpeed.movementSmooth * Time::Delta());
    }
    // Direction only: the speed is kept apart in currentMoveSpeed, so a half-pushed stick does not
    // shorten this.
    targetDirection = Normalized(direction);
    UpdateAnimator(targetDirection);
    UpdateFlyingSpeed();
}

void zvFreeFlying::UpdateAnimator(Vec3 /*direction*/) {
    flyer::ThirdPersonMotor& motor = Motor();
    if (lockInput) {
        Log::Error("Return From Animator in Fly");
        motor.inputMagnitude = 0;
        return;
    }
    float magnitude = Length(motor.inputSmooth);
    // Light pushes are raised to 0.5 and strong ones to 1, with a narrow band left as it is: 0.3
    // shows as 0.5, 0.55 stays, and 0.7 shows as 1.
    if (magnitude > minimumInput && magnitude < animatorInputSlow) {
        magnitude = animatorInputSlow;
    } else if (magnitude > animatorInputFull) {
        magnitude = 1;
    }
    // A sprint shows 0.5 more, so a full stick reads 1.5 and a stick at rest 0.5.
    motor.inputMagnitude = motor.isSprinting ? std::min(magnitude + 0.5f, 1.5f) : std::min(magnitude, 1.f);
    if (!motor.animator) return;
    const float smooth = motor.freeSpeed.animationSmooth;
    // The smoothing is a time here: 0.2 s with a step of 0.02 s covers a tenth of the gap a call,
    // and 0 takes the new value at once.
    const float t = smooth > 0 ? Clamp01(Time::PhysicsStep() / smooth) : 1;
    Animator& animator = *motor.animator;
    // The two deltas come from UpdateRotation() and tell how far the body still has to turn, not
    // where the stick is.
    animator.SetFloat("HorizontalInput", Lerp(animator.GetFloat("HorizontalInput"), horizontalDelta, t));
    animator.SetFloat("VerticalInput", Lerp(animator.GetFloat("VerticalInput"), verticalDelta, t));
}

void zvFreeFlying::UpdateFlyingSpeed() {
    // BeginSprint() sets the sprint's speed in one go, and easing here would pull it back to the
    // cruising speed.
    if (Motor().isSprinting) return;
    const float step = Time::PhysicsStep();
    // Only the stick speeds the flight along its way: a climb or a sink of its own is no push ahead, and the
    // hovering body goes straight up or down.
    if (HasSmoothInput()) {
        // The squared stick sets how fast the speed builds up, not where it ends: half a stick
        // gains a quarter as quickly towards the same speed.
        currentMoveSpeed = Lerp(currentMoveSpeed, MoveSet().moveSpeed, inputSmoothSqrt * step);
    } else {
        currentMoveSpeed = Lerp(currentMoveSpeed, 0.f, stopMoveSpeed * step);
    }
}

void zvFreeFlying::BeginSprint() {
    if (Motor().isStrafing) {
        currentMoveSpeed = strafeSprintSpeed.moveSpeed;
    } else {
        currentMoveSpeed = freeSprintSpeed.moveSpeed;
        const int count = multiSprintCount.current;
        // With a limit of 3, a multiplier of 1.5 and a sprint speed of 20, the second chained
        // sprint flies at 1.5 * 2 * 20 = 60 and the third at 90. The first, and counts past the
        // limit, keep 20.
        if (multiSprintCount.origin > 0 && count > 1 && count <= multiSprintCount.origin) {
            currentMoveSpeed = multiSprintSpeedMultiplier * float(count) * freeSprintSpeed.moveSpeed;
        }
    }
    SetCapsuleCollider();
}

void zvFreeFlying::ResetPose(bool immediate) {
    currentMoveSpeed = 0;
    // Keeps the heading and drops pitch and bank.
    const Vec3 level = Flat(BodyRotation() * axis::forward);
    const Quat upright = LookRotation(level);
    // Without immediate, one call covers a single step's share of the turn, so it takes repeated
    // calls to stand upright.
    SetBodyRotation(immediate ? upright : Slerp(BodyRotation(), upright, rotationSpeed.max * Time::PhysicsStep()));
}

void zvFreeFlying::SetCapsuleCollider() {
    flyer::ThirdPersonMotor& motor = Motor();
    CapsuleMover& capsule = motor.Capsule();
    // The mover stays upright, so a sprint that lies along the flight draws the capsule in to a ball at the chest.
    // A hard landing comes down upright and feet first, so it keeps the whole capsule, or its feet would sink into
    // the ground before it lands.
    const bool flying = isOnAction && FlyingState() != FreeFlyingState::HardLanding;
    if (flying && motor.isSprinting) {
        capsule.Resize(2 * capsule.Radius(), capsuleColliderCenterOnSprint);
    } else if (flying && HasInput()) {
        // Half the authored height, but no less than a ball: 1.8 m with a radius of 0.35 gives 0.9
        // m.
        capsule.Resize(std::max(motor.DefaultHeight() / 2, 2 * capsule.Radius()), motor.DefaultCenter());
    } else {
        capsule.Resize(motor.DefaultHeight(), motor.DefaultCenter());
    }
}

void zvFreeFlying::UpdateRotation() {
    const flyer::ThirdPersonMotor& motor = Motor();
    if (lockRotation || motor.customAction) return;
    const float step = Time::PhysicsStep();
    if (motor.isStrafing) {
        // The aim is flattened first, so a strafing body turns with it but stays level.
        const Quat wanted = LookRotation(Normalized(Flat(AimDirection())));
        SetBodyRotation(Slerp(BodyRotation(), wanted, strafeSpeed.rotationSpeed * step));
        return;
    }
    const Vec3 f = BodyRotation() * axis::forward, d = targetDirection;
    // These are the x and y parts of the cross product of facing and target. Facing (0, 0, 1) with
    // a target of (1, 0, 0) gives a horizontal delta of 1, and a target straight ahead gives 0 for
    // both.
    verticalDelta = f.y * d.z - f.z * d.y;
    horizontalDelta = f.z * d.x - f.x * d.z;
    targetRotation = LookRotation(d);
    if (motor.isSprinting) {
        // Nearly straight flight eases the bank back to 0. In a turn it builds up step by step
        // against the turn's sign: a delta of 0.5 at a rolling speed of 4 takes off 2 degrees a
        // step, within plus or minus rolling.origin.
        if (std::abs(horizontalDelta) < rollingThreshold) {
            rolling.current = Lerp(rolling.current, 0.f, resetRollingSpeed * step);
        } else {
            rolling.current = Clamp(rolling.current - horizontalDelta * rollingSpeed, -rolling.origin, rolling.origin);
        }
        // Multiplied from the right, so the bank turns about the flight's own forward axis.
        targetRotation = targetRotation * Euler(0, 0, rolling.current);
    }
    SetBodyRotation(Slerp(BodyRotation(), targetRotation, rotationSpeed.max * step));
}

void zvFreeFlying::UpdateMovement() {
    const flyer::ThirdPersonMotor& motor = Motor();
    if (lockMovement || motor.customAction) return;
    const float slow = HasSlowInput() ? slowModeMultiplier : 1;
    // The take-off's push fades by the body's drag, under the steering, so that the next step does not cancel it.
    Vec3 wanted = targetDirection * currentMoveSpeed * slow + launchVelocity;
    launchVelocity *= std::exp(-rb->drag * Time::PhysicsStep());
    // A minimum ground distance of 0 turns the ceiling off.
    if (groundDistance.min > 0 && motor.GroundDistance() >= groundDistance.max) {
        // The ceiling: the height holds until the ground below comes nearer.
        wanted.y = 0;
    } else if (std::abs(upDownInput) > upDownInputLeast && !motor.isSprinting) {
        // Climbing and sinking go at the flight's own speed, enough to rise along a wall and over its roof.
        wanted.y += upDownInputSmooth * MoveSet().moveSpeed * slow;
    }
    rb->SetVelocity(wanted);
}

void zvFreeFlying::UpdateHardLanding() {
    if (FlyingState() != FreeFlyingState::HardLanding) return;
    // The entry into the landing locked movement and rotation, so UpdateMovement() does not
    // overwrite the fall that gravity and this push build up.
    rb->AddForce(axis::down * hardLandingForce, ForceMode::Acceleration);
    const flyer::ThirdPersonMotor& motor = Motor();
    if (motor.GroundDistance() >= landedDistance) return;
    // Raised while the landing still holds; the exit below raises OnFinishAction after it.
    OnFinishLanding.Raise();
    if (hardLandingCraterFxPrefab) {
        // The crater goes at the height of the ground found below, since the body is still a
        // little above it; with no ground found there is no crater.
        if (const auto ground = flyer::GroundLevelCheck(motor.Capsule(), motor.groundDetectionDistance,
                                                        motor.groundLayer, groundCheckShare, groundCheckStart)) {
            const Vec3 at = Self().Position();
            Instantiate(hardLandingCraterFxPrefab, {{at.x, *ground, at.z}, {}});
        }
    }
    ExitActionState();
}

void zvFreeFlying::UpdateActionMovement(bool rootMotion, float multiplier) {
    const float step = Time::PhysicsStep();
    const float smooth = MoveSet().movementSmooth;
    // Looks along the velocity the body has now, and carries the weight over from step to step so
    // that the braking eases in.
    moveStopWeight = flyer::MoveStopWeight(Motor().Capsule(), rb->Velocity(), moveStopLayerMask,
                                           maxMoveStopCheckDistance, smooth, moveStopWeight, step);
    // Root motion is a distance gathered over the step, so it is divided by the step's time: 0.1 m
    // in 0.02 s is 5 m/s. Otherwise the stored direction and the current speed are used, and rolls
    // store theirs in the same field as escapes.
    const Vec3 velocity =
        rootMotion ? rootShift * multiplier / step : flyingEscapeDirection * currentMoveSpeed * multiplier;
    // A weight of 0.25 leaves three quarters of the speed, and 1 stops the body.
    rb->SetVelocity(velocity * (1 - moveStopWeight));
}

void zvFreeFlying::UpdateEscapeMovement() {
    UpdateActionMovement(useFlyingEscapeRootMotion, flyingEscapeSpeedMultiplier);
}

void zvFreeFlying::UpdateSprintRollMovement() {
    UpdateActionMovement(useFlyingSprintRollRootMotion, flyingSprintRollSpeedMultiplier);
}

// Matters when the stamina limit is 0, where FlyingCondition() alone would let an exhausted
// character fly on.
bool zvFreeFlying::StaminaConsumption() { return Motor().CurrentStamina() > 0; }

void zvFreeFlying::FlyingIdle(FlyingIdleType idle) {
    if (idle == flyingIdle) return;
    flyingIdle = idle;
    if (const Ref<Animator> animator = Motor().animator) {
        animator->SetInteger(idleParameter, int(idle));
        animator->CrossFade(idleStates[int(idle)], crossFadeTime);
    }
}

void zvFreeFlying::TriggerRandomIdle() {
    const flyer::ThirdPersonMotor& motor = Motor();
    // Leaving here does not reset the timer, so a short move pauses the wait for the next idle
    // rather than starting it over.
    if (motor.customAction || motor.isStrafing || motor.isSprinting || HasInput()) return;
    if (HasWeapon()) {
        FlyingIdle(FlyingIdleType::HasWeapon);
    } else if (randomIdleTime.origin > 0) {
        if (motor.Capsule().IsEnabled()) {
            randomIdleTime.current += Time::Delta();
            if (randomIdleTime.current >= randomIdleTime.origin) {
                randomIdleTime.current = 0;
                FlyingIdle(FlyingIdleType(Random().Int(0, 2)));
            }
        } else {
            randomIdleTime.current = 0;
        }
    }
    // Reached only while hovering with no input, so this gives back the full capsule that a move
    // or a sprint had shrunk, except while something else has already set it so.
    SetCapsuleCollider();
}

void zvFreeFlying::EnterActionState(bool fromGround) {
    if (isOnAction || !FlyingCondition()) return;
    CheckChainedAction();
    flyer::ThirdPersonMotor& motor = Motor();
    motor.isJumping = motor.isSprinting = false;
    // The motor counts as grounded throughout the flight, and the ground check is switched off
    // below so that it does not take this back.
    motor.isGrounded = true;
    if (motor.animator) {
        motor.animator->SetBool("IsGrounded", true);
        for (const char* name : inputFloats) motor.animator->SetFloat(name, 0);
    }
    // Must come before flight is switched on: the add-on's input layer ignores changes to this
    // lock while the character flies.
    tpInput->SetLockBasicInput(true);
    motor.verticalVelocity = 0;
    motor.lockMovement = motor.lockRotation = true;
    motor.disableCheckGround = true;
    motor.lockSetMoveSpeed = true;
    rb->useGravity = false;
    rb->drag = 1;
    motor.Capsule().SetTrigger(false);
    SetCapsuleCollider();
    ResetPose(true);
    IsOnAction(true);
    FlyingState(FreeFlyingState::Flying);
    if (motor.animator) motor.animator->CrossFade("Free Flying", crossFadeTime);
    if (!fromGround) {
        OnStartActionOnAir.Raise();
        return;
    }
    // Straight up: a take-off from the ground never drifts off to a side.
    const float m = freeSpeed.moveSpeed;
    // A heavier body rises more slowly: a move speed of 10, a jump velocity of 3 and a mass of 80
    // give 2 * 10 * 4 / 80 = 1 m/s.
    launchVelocity = axis::up * (2 * m * (1 + flyJumpUpVelocity)) / rb->mass;
    OnStartActionOnGround.Raise();
}

void zvFreeFlying::EnterHardLandingState() {
    // With its input locked, OnUpdate() returns early, so neither the buttons nor low stamina cut
    // the landing short there.
    lockInput = lockMovement = lockRotation = true;
    flyer::ThirdPersonMotor& motor = Motor();
    motor.isJumping = motor.isSprinting = false;
    motor.isGrounded = false;
    // The flight still counts as on action, but the motor checks the ground again, as
    // UpdateHardLanding() waits for the distance to shrink.
    motor.disableCheckGround = false;
    if (motor.animator) {
        motor.animator->SetBool("IsGrounded", false);
        for (const char* name : inputFloats) motor.animator->SetFloat(name, 0);
    }
    motor.lockMovement = motor.lockRotation = false;
    rb->useGravity = true;
    // Set before the capsule is resized, because SetCapsuleCollider() reads this state to keep the
    // landing body at full height.
    FlyingState(FreeFlyingState::HardLanding);
    SetCapsuleCollider();
    ResetPose(true);
    if (hardLandingStartFxPrefab) Instantiate(hardLandingStartFxPrefab, {Self().Position(), {}}, Self());
    OnStartLanding.Raise();
}

void zvFreeFlying::ExitActionState() {
    // A second call does nothing, so OnFinishAction is raised once for each flight however many
    // paths lead here.
    if (!isOnAction) return;
    // Switched off before the rest, because the input layer refuses to unlock the basic input in
    // flight and SetCapsuleCollider() gives back the full shape only outside it.
    IsOnAction(false);
    flyer::ThirdPersonMotor& motor = Motor();
    // Raised before the next line clears the flag that tells a sprint was on.
    if (motor.isSprinting) OnFinishSprinting.Raise();
    motor.isJumping = motor.isSprinting = false;
    motor.isGrounded = false;
    if (motor.animator) {
        motor.animator->SetBool("IsGrounded", false);
        for (const char* name : inputFloats) motor.animator->SetFloat(name, 0);
    }
    tpInput->SetLockBasicInput(false);
    motor.lockMovement = motor.lockRotation = false;
    motor.moveSpeed = originalMoveSpeed;
    motor.freeSpeed.rotationSpeed = originalRotationSpeed;
    motor.disableCheckGround = false;
    motor.lockSetMoveSpeed = false;
    rb->useGravity = true;
    rb->drag = 0;
    // The character drops from a standstill instead of carrying the flight's speed into the fall.
    rb->SetVelocity({});
    launchVelocity = {};
    motor.input = motor.inputSmooth = {};
    SetCapsuleCollider();
    ResetPose(true);
    // A hard landing left these locked, and without this the next flight could be neither steered
    // nor ended by its buttons.
    lockInput = lockMovement = lockRotation = false;
    multiSprintCount.current = 0;
    FlyingState(FreeFlyingState::None);
    tpInput->ResetCameraState();
    // Raised last, when the motor, body and input have been given back.
    OnFinishAction.Raise();
}

void zvFreeFlying::Collided(const Contact& contact) {
    if (!isOnAction || !contact.other) return;
    if ((obstacleLayerMask & LayerBit(contact.other->Layer())) == 0) return;
    if (IsFlyingEscape() && noRagdolOnEscape) return;
    if (IsFlyingSprintRoll() && noRagdollOnSprintRoll) return;
    if (!Motor().isSprinting) return;
    const Vec3 forward = BodyRotation() * axis::forward;
    // A touch counts as a crash only if something lies close ahead, which sorts out brushes along
    // the side in open air.
    const auto hit = flyer::ForwardRayCheck(Motor().Capsule(), forward, crashRayLength, obstacleLayerMask);
    if (!hit) return;
    const Vec3 reversed = -hit->normal;
    const float angle = Length(forward) * Length(reversed) < noDirection ? 0 : Angle(forward, reversed);
    // Measures how squarely the body meets the surface: head on the angle is 0 and this reads 90,
    // 30 degrees off reads 60, and a graze along the wall reads 0.
    crashAngle.current = std::abs(90 - angle);
    // The speed from before the impact: the step that brought the touch has already stopped the body.
    crashVelocity.current = Length(contact.relativeVelocity);
    if (!crashAngle.IsInRange(crashAngle.current) || crashVelocity.current < crashVelocity.origin) return;
    if (activeRagdollOnSprintCrash && ragdoll) {
        // Must come before the exit, which sets the velocity to zero: the ragdoll passes the
        // body's velocity on to its limbs as it starts.
        ragdoll->ActivateRagdoll();
        ExitActionState();
    } else if (autoCancelFlying) {
        ExitActionState();
    }
}

}  // namespace kestrun::com::zarkel::games
