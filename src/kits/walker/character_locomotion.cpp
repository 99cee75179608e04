/*
 * Moves a character in steps, per frame or per physics step. A step carries it along with its
 * platform, stops and starts abilities and updates the active ones; then it builds a `Motion` from
 * the stick, lets those abilities change it, turns and moves the body by it, and sets the animator
 * last. `planar` and `verticalSpeed` carry the momentum from one step to the next, while
 * `velocity` is what the mover really achieved. Callbacks may stop other abilities, so `active` is
 * asked again before each call.
 */
#include "kits/walker/character_locomotion.h"

#include <algorithm>

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "kits/walker/event_hub.h"
#include "kits/walker/move_towards.h"

namespace kestrun::walker {
namespace {
constexpr float defaultRadius = 0.35f;  // m
constexpr float defaultHeight = 1.8f;   // m
constexpr float closeEnough = 0.2f;     // m from a start location at which an ability starts without walking
constexpr float stickDeadZone = 0.05f;  // of a full stick, under which the character does not turn
}  // namespace

Object& Ability::Character() const { return locomotion->Self(); }

void CharacterLocomotion::Created() {
    if (!Self().Get<CapsuleMover>()) {
        auto& mover = Self().Add<CapsuleMover>();
        mover.SetRadius(defaultRadius);
        mover.SetHeight(defaultHeight);
        // Half the height up, 0.9 m for 1.8 m, so that the capsule's lower end is at the object's
        // origin.
        mover.SetCenter({0, defaultHeight / 2, 0});
    }
    if (!animator) animator = Self().GetInChildren<Animator>();
    if (animator) {
        // Raised with no arguments, so a handler must ask for `Named<>`; a slot of that name made
        // with other types makes this raise throw.
        animator->onClipEvent.Add(*this,
                                  [this](const ClipEvent& clipEvent) { EventHub::Of(Self()).Raise(clipEvent.name); });
    }
}

void CharacterLocomotion::Destroyed() {
    for (Ability* ability : ByPriority()) {
        if (ability->active) Stop(*ability, true);
        ability->Detached();
    }
}

void CharacterLocomotion::Adopt(std::unique_ptr<Ability> ability) {
    // Set before `Attached`, because `Ability::Character` goes through this pointer.
    ability->locomotion = this;
    abilities.push_back(std::move(ability));
    abilities.back()->Attached();
}

std::vector<Ability*> CharacterLocomotion::ByPriority() const {
    std::vector<Ability*> ordered;
    for (const auto& ability : abilities) ordered.push_back(ability.get());
    // Stable, so that abilities of equal priority keep the order in which they were added.
    std::ranges::stable_sort(ordered, std::greater{}, &Ability::priority);
    return ordered;
}

CapsuleMover& CharacterLocomotion::Mover() const { return *Self().Get<CapsuleMover>(); }

bool CharacterLocomotion::TryStartAbility(Ability& ability, bool ignoreBlocks) {
    if (ability.active || !ability.enabled || ability.locomotion != this || !ability.CanStart()) return false;
    if (!ignoreBlocks) {
        for (Ability* other : ByPriority()) {
            if (other->active && other->BlocksStart(ability)) return false;
        }
    }
    if (const auto location = ability.StartLocation();
        location && FlatDistance(location->position, Self().Position()) > closeEnough) {
        // Too far off, the start is handed to the walk, whose answer is returned. Without a
        // `MoveTowards`, or when the walk itself is being started, the ability starts where the
        // character stands.
        const Ref<MoveTowards> walk = GetAbility<MoveTowards>();
        if (walk && walk.Get() != &ability) return walk->MoveTo(*location, &ability);
    }
    Start(ability);
    return true;
}

bool CharacterLocomotion::TryStopAbility(Ability& ability, bool force) {
    if (!ability.active) return false;
    if (force) {
        Stop(ability, true);
        return true;
    }
    if (!ability.WillTryStop()) return false;
    if (ability.CanStop()) {
        Stop(ability, false);
    } else {
        // Only marked here; `RunInputsAndAutomaticStarts` asks `CanStop` again in each step and
        // stops it then.
        ability.stopping = true;
    }
    return true;
}

void CharacterLocomotion::StopAllAbilities() {
    for (Ability* ability : ByPriority()) {
        if (ability->active) Stop(*ability, true);
    }
}

void CharacterLocomotion::Start(Ability& ability) {
    for (Ability* other : ByPriority()) {
        // The others are stopped before this one turns active, so their `Stopped` runs ahead of
        // its `Started`. They are forced, with no say through `WillTryStop`.
        if (other->active && other != &ability && ability.StopsOnStart(*other)) Stop(*other, true);
    }
    ability.active = true;
    ability.stopping = false;
    ability.startTime = Time::Now();
    ability.Started();
    ability.onActiveChanged.Raise(true);
    EventHub::Of(Self()).Raise<Ref<Ability>, bool>(event::abilityActive, Ref<Ability>(ability), true);
}

void CharacterLocomotion::Stop(Ability& ability, bool forced) {
    // Cleared before the callbacks, so that a `TryStopAbility` from inside them returns false
    // instead of stopping it twice.
    ability.active = false;
    ability.stopping = false;
    ability.Stopped(forced);
    ability.onActiveChanged.Raise(false);
    EventHub::Of(Self()).Raise<Ref<Ability>, bool>(event::abilityActive, Ref<Ability>(ability), false);
}

bool CharacterLocomotion::IsStrafing() const {
    return std::ranges::any_of(abilities, [](const auto& ability) { return ability->active && ability->Strafes(); });
}

float CharacterLocomotion::LookYaw() const { return lookSource ? lookSource->Yaw() : 0; }

void CharacterLocomotion::SetVerticalSpeed(float metresPerSecond) {
    verticalSpeed = metresPerSecond;
    // Off the ground at once, since `MoveBody` ignores `verticalSpeed` while grounded and would
    // press the character down instead.
    if (metresPerSecond > 0) grounded = false;
}

void CharacterLocomotion::SetPositionAndRotation(Vec3 position, Quat rotation) {
    Self().SetPose({position + Vec3{0, Mover().skinWidth, 0}, rotation});
    planar = velocity = {};
    verticalSpeed = 0;
    // The next move has to find the ground again, and raises a landing when it does: under 9.81
    // m/s² and a step of 0.02 s, one of about 0.2 m/s.
    grounded = false;
    // Taken anew, so that the next step does not add platform movement from before the placement.
    if (platform) platformPose = platform->WorldPose();
}

void CharacterLocomotion::SetMovingPlatform(Ref<Object> newPlatform) {
    platform = newPlatform;
    if (platform) platformPose = platform->WorldPose();
}

void CharacterLocomotion::IgnoreColliders(std::span<const Ref<Collider>> colliders, bool ignore) {
    const CapsuleMover& mover = Mover();
    for (const Ref<Collider>& collider : colliders) {
        if (collider) Physics::IgnoreCollision(mover, *collider, ignore);
    }
}

void CharacterLocomotion::TriggerEntered(const Contact& contact) {
    for (Ability* ability : ByPriority()) ability->TriggerEntered(contact);
}

void CharacterLocomotion::TriggerExited(const Contact& contact) {
    for (Ability* ability : ByPriority()) ability->TriggerExited(contact);
}

void CharacterLocomotion::Tick() {
    if (updateLocation == UpdateLocation::Frame) Step(Time::Delta());
}

void CharacterLocomotion::PhysicsTick() {
    if (updateLocation == UpdateLocation::FixedStep) Step(Time::Delta());
}

void CharacterLocomotion::Step(float seconds) {
    if (seconds <= 0) return;
    FollowPlatform();
    RunInputsAndAutomaticStarts();
    // Taken after the starts, so an ability started just now is already updated in this step.
    const std::vector<Ability*> ordered = ByPriority();
    for (Ability* ability : ordered) {
        if (ability->active) ability->Update();
    }
    Motion motion = WantedMotion();
    for (Ability* ability : ordered) {
        if (ability->active) ability->ModifyMotion(motion);
    }
    Turn(motion, seconds);
    MoveBody(motion, seconds);
    for (Ability* ability : ordered) {
        if (ability->active) ability->LateUpdate();
    }
    SetAnimatorParameters();
    for (Ability* ability : ordered) {
        if (ability->active) ability->UpdateAnimator();
    }
}

void CharacterLocomotion::RunInputsAndAutomaticStarts() {
    for (Ability* ability : ByPriority()) {
        // Stops come before starts, so an automatic ability that ends here may start again on the
        // next line if its `CanStart` agrees.
        if (ability->active && ability->stopping && ability->CanStop()) Stop(*ability, false);
        if (!ability->active && ability->startType == Ability::StartType::Automatic) TryStartAbility(*ability);
    }
}

Motion CharacterLocomotion::WantedMotion() const {
    Motion motion;
    // A diagonal of (1, 1) is 1.41 long and would otherwise count as more than a full stick. The
    // length stays in `direction`, from which `MoveBody` takes the speed.
    const Vec2 stick = ClampLength(inputVector, 1);
    motion.direction = YawRotation(LookYaw()) * Vec3{stick.x, 0, stick.y};
    motion.speed = runSpeed * speedScale;
    motion.acceleration = grounded ? acceleration : airAcceleration * airForceScale;
    motion.gravityScale = 1 + gravityAmount;
    if (IsStrafing()) motion.faceYaw = LookYaw();
    return motion;
}

void CharacterLocomotion::Turn(const Motion& motion, float seconds) {
    if (!motion.moves) return;
    float target;
    if (motion.faceYaw) {
        target = *motion.faceYaw;
    } else if (Length(motion.direction) > stickDeadZone) {
        target = YawOf(motion.direction);
    } else {
        return;
    }
    // At 720 degrees/s and a step of 0.02 s it turns by 14.4 degrees at most.
    Self().SetRotation(YawRotation(MoveTowardsAngle(Self().Yaw(), target, turnSpeed * seconds)));
}

void CharacterLocomotion::MoveBody(const Motion& motion, float seconds) {
    if (!motion.moves) {
        // The motor is dropped too, or what abilities added while the body was held would come out
        // in the first move afterwards.
        planar = velocity = abilityMotor = {};
        verticalSpeed = 0;
        return;
    }
    // Half a stick walks; beyond that the speed rises to the full one.
    const float stick = std::min(Length(motion.direction), 1.f);
    const float walk = walkSpeed * speedScale;
    // With a walk of 2 and a run of 5 m/s, a stick of 0.25 gives 1 m/s, 0.5 gives 2 and 0.75 gives
    // 3.5.
    const float speed = stick <= 0.5f ? walk * stick * 2 : Lerp(walk, motion.speed, stick * 2 - 1);
    const Vec3 wanted = ClampLength(Normalized(motion.direction) * speed, motion.maxSpeed);
    // Qualified, because inside this namespace `MoveTowards` is the ability.
    planar = kestrun::MoveTowards(planar, wanted, motion.acceleration * seconds);

    float rise = 0;
    if (platform) {
        verticalSpeed = 0;
    } else if (!grounded) {
        const float before = verticalSpeed;
        verticalSpeed += Physics::Gravity().y * motion.gravityScale * seconds;
        rise = (before + verticalSpeed) / 2 * seconds;  // exact under constant gravity, whatever the frame rate
    } else if (motion.sticksToGround) {
        // A push for this move alone: `verticalSpeed` stays out of it, so walking off an edge does
        // not begin the fall with this speed.
        rise = -groundStickSpeed * seconds;
    }

    CapsuleMover& mover = Mover();
    // The motor is already in metres, so unlike `planar` it is not multiplied by the time.
    const Vec3 across = planar * seconds + Flat(abilityMotor);
    const uint8_t blocked = mover.Move(across + Vec3{0, rise + abilityMotor.y, 0});
    abilityMotor = {};
    velocity = mover.Velocity();
    // The rise ends at a ceiling; otherwise the character would hang there until gravity had used
    // up the speed.
    if ((blocked & CapsuleMover::above) && verticalSpeed > 0) verticalSpeed = 0;
    if (blocked & CapsuleMover::sides) {
        const Vec3 moved = Flat(velocity);
        // Speed lost against a wall is really lost, so it does not shoot off when the wall ends. A
        // faster result, as from the motor, is not taken over.
        if (Length(moved) < Length(planar)) planar = moved;
    }
    const bool wasGrounded = grounded;
    // The speed is asked as well, so that a jump's first move, still close to the ground, does not
    // count as landing.
    grounded = !platform && mover.IsGrounded() && verticalSpeed <= 0;
    airTime = grounded ? 0 : airTime + seconds;
    if (grounded && !wasGrounded) {
        const float landing = -verticalSpeed;
        // Zeroed before the handlers run, so that one which sets a new vertical speed keeps it.
        verticalSpeed = 0;
        onLanded.Raise(landing);
        EventHub::Of(Self()).Raise<float>(event::land, landing);
    }
}

void CharacterLocomotion::FollowPlatform() {
    if (!platform) return;
    const Pose now = platform->WorldPose();
    // Below the platform in the scene it is already carried as a child, and would be moved twice.
    if (!Self().IsWithin(*platform)) {
        const Quat turn = now.rotation * Inverse(platformPose.rotation);
        // The offset turns with the platform, so the character keeps its place on it. Only the yaw
        // goes into its own rotation, which leaves it upright on a tilting platform.
        const Vec3 position = now.position + turn * (Self().Position() - platformPose.position);
        const float yaw = EulerAngles(turn).y;
        Self().SetPose({position, YawRotation(Self().Yaw() + yaw)});
    }
    platformPose = now;
}

void CharacterLocomotion::SetAnimatorParameters() {
    if (!animator) return;
    const Vec3 level = Flat(velocity);
    // A run speed of 5 makes 2 m/s ahead 0.4; the floor of 0.01 avoids dividing by zero.
    const Vec3 local = Self().DirectionToLocal(level) / std::max(runSpeed, 0.01f);
    Animator& target = *animator;
    target.SetFloat(parameter::speed, Length(level));
    target.SetFloat(parameter::forward, local.z);
    target.SetFloat(parameter::sideways, local.x);
    target.SetBool(parameter::moving, Length(level) > walkSpeed * stickDeadZone);
    target.SetBool(parameter::grounded, grounded);
    target.SetFloat(parameter::verticalSpeed, verticalSpeed);
    target.SetBool(parameter::aiming, IsStrafing());
    int index = 0;
    for (Ability* ability : ByPriority()) {
        // An active ability with index 0 is passed over, so one of lower priority can still show
        // its own.
        if (ability->active && ability->animatorIndex != 0) {
            index = ability->animatorIndex;
            break;
        }
    }
    target.SetInteger(parameter::abilityIndex, index);
    if (index != shownAbilityIndex) target.SetTrigger(parameter::abilityChange);
    shownAbilityIndex = index;
}

}  // namespace kestrun::walker
