/// A character on foot: it walks and runs by an input relative to the camera's heading, turns where it goes (or faces
/// the view while strafing), falls, lands, climbs slopes and steps, rides what it stands on, runs its abilities and
/// drives its animator. It moves the `CapsuleMover` on its object, which it adds if there is none.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/capsule_mover.h"
#include "kits/walker/ability.h"

namespace kestrun::walker {

/// The animator parameters the locomotion sets each step; the content's controllers name theirs the same.
namespace parameter {
inline constexpr std::string_view speed = "Speed";                  ///< float, m/s over the ground
inline constexpr std::string_view forward = "ForwardMovement";      ///< float, speed ahead over the run speed
inline constexpr std::string_view sideways = "HorizontalMovement";  ///< float, speed to the right over the run speed
inline constexpr std::string_view moving = "Moving";                ///< bool
inline constexpr std::string_view grounded = "Grounded";            ///< bool
inline constexpr std::string_view verticalSpeed = "VerticalSpeed";  ///< float, m/s, up positive
inline constexpr std::string_view aiming = "Aiming";                ///< bool
inline constexpr std::string_view abilityIndex = "AbilityIndex";    ///< int, of the highest active ability
inline constexpr std::string_view abilityChange = "AbilityChange";  ///< trigger, when the index changes
inline constexpr std::string_view itemId = "ItemID";                ///< int, of the item in the first slot; 0 none
}  // namespace parameter

/// The ability indices of the kit's own abilities.
namespace abilityIndex {
inline constexpr int jump = 1;
inline constexpr int fall = 2;
inline constexpr int swim = 3;
inline constexpr int ragdoll = 4;
inline constexpr int moveTowards = 5;
}  // namespace abilityIndex

class CharacterLocomotion : public Component {
public:
    enum class UpdateLocation {
        Frame,      ///< moves in each frame's tick, smooth at any frame rate
        FixedStep,  ///< moves in each physics step, in step with the bodies it rides
    };

    float walkSpeed = 2;         // m/s at half a stick
    float runSpeed = 5;          // m/s at a full stick
    float acceleration = 30;     // m/s² towards the wanted velocity on the ground
    float airAcceleration = 8;   // m/s² of steering in the air
    float turnSpeed = 720;       // degrees/s towards the way it goes
    float gravityAmount = 0;     // added to the world gravity's scale of 1: -1 leaves it weightless
    float groundStickSpeed = 3;  // m/s pressed down while grounded, so that it follows slopes down
    float speedScale = 1;        // times every speed; the game scales swimming by it
    float airForceScale = 1;     // times the steering in the air
    UpdateLocation updateLocation = UpdateLocation::Frame;
    /// The camera whose heading the input follows; none: the world's axes.
    Ref<Object> lookSource;
    /// Found below the character when it is created, unless set before.
    Ref<Animator> animator;

    /// This frame's stick: x to the right, y ahead, length up to 1. The locomotion handler fills it.
    Vec2 inputVector;
    /// m that abilities add to the next move, used up by it.
    Vec3 abilityMotor;

    /// Raised with the speed at which it met the ground, m/s.
    Event<float> onLanded;

    // Abilities. The locomotion owns them; they go with it.

    template <class T, class... Args>
    T& AddAbility(Args&&... args) {
        auto ability = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *ability;
        Adopt(std::move(ability));
        return added;
    }
    /// The index-th of that type, or empty.
    template <class T>
    Ref<T> GetAbility(int index = 0) const {
        for (const auto& ability : abilities) {
            if (auto* found = dynamic_cast<T*>(ability.get()); found && index-- == 0) return Ref<T>(*found);
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAbilities() const {
        std::vector<Ref<T>> all;
        for (const auto& ability : abilities) {
            if (auto* found = dynamic_cast<T*>(ability.get())) all.push_back(Ref<T>(*found));
        }
        return all;
    }
    const std::vector<std::unique_ptr<Ability>>& Abilities() const { return abilities; }

    /// False when it runs, is switched off, cannot start or is blocked. One with a start location is walked there
    /// first, and starts on arrival: that gives true.
    bool TryStartAbility(Ability& ability, bool ignoreBlocks = false);
    /// `force` stops it at once without asking it. Otherwise a refused stop gives false, and an accepted one stops it
    /// as soon as it can, which may be at once.
    bool TryStopAbility(Ability& ability, bool force = false);
    /// Forced, as when the character dies.
    void StopAllAbilities();
    /// Whether an active ability makes the character face the view.
    bool IsStrafing() const;

    // The body.

    CapsuleMover& Mover() const;
    bool IsGrounded() const { return grounded; }
    /// s since it last stood on the ground; 0 while it does.
    float TimeInAir() const { return airTime; }
    /// m/s, as of the latest move.
    Vec3 Velocity() const { return velocity; }
    /// m/s up, kept between moves; a jump sets it.
    float VerticalSpeed() const { return verticalSpeed; }
    void SetVerticalSpeed(float metresPerSecond);
    /// The heading the input is taken relative to, in degrees.
    float LookYaw() const;
    /// Places it at once, without sweeping, its skin above `position` so that feet put on the ground stay on it. The
    /// move starts afresh from there, at rest.
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// While set, the character neither falls nor sticks to the ground, and goes where the platform takes it.
    void SetMovingPlatform(Ref<Object> platform);
    const Ref<Object>& MovingPlatform() const { return platform; }
    /// Makes those colliders and the character's pass through each other, or meet again.
    void IgnoreColliders(std::span<const Ref<Collider>> colliders, bool ignore = true);

protected:
    void Created() override;
    void Destroyed() override;
    void TriggerEntered(const Contact& contact) override;
    void TriggerExited(const Contact& contact) override;

private:
    void Tick() override;
    void PhysicsTick() override;

    void Adopt(std::unique_ptr<Ability> ability);
    void Step(float seconds);
    void RunInputsAndAutomaticStarts();
    void Start(Ability& ability);
    void Stop(Ability& ability, bool forced);
    Motion WantedMotion() const;
    void MoveBody(const Motion& motion, float seconds);
    void Turn(const Motion& motion, float seconds);
    void FollowPlatform();
    void SetAnimatorParameters();
    /// The abilities, highest priority first, as a copy that a step may change the list under.
    std::vector<Ability*> ByPriority() const;

    std::vector<std::unique_ptr<Ability>> abilities;
    Ref<Object> platform;
    Pose platformPose;  ///< the platform, as of the latest step
    Vec3 velocity;
    Vec3 planar;  ///< the level velocity it means to keep, m/s
    float verticalSpeed = 0;
    float airTime = 0;
    bool grounded = false;
    int shownAbilityIndex = 0;
};

}  // namespace kestrun::walker
