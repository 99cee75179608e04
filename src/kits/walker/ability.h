/// What a character can do besides walking: jump, sprint, aim, swim, drive. Its locomotion runs the abilities, starts
/// and stops them by input or when asked, and lets one block another. The game adds its own by deriving from this.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/rotation.h"

namespace kestrun {
struct Contact;
class Object;
}  // namespace kestrun

namespace kestrun::walker {

class CharacterLocomotion;

/// How the abilities change one move of the character. The locomotion fills it from the input, then each active
/// ability may change it, highest priority first.
struct Motion {
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    Vec3 direction;                ///< level, in the world, length 0..1: where the character is asked to go
    float speed = 0;               ///< m/s at a full stick
    float maxSpeed = unlimited;    ///< m/s
    float acceleration = 0;        ///< m/s² towards the wanted velocity
    float gravityScale = 1;        ///< times the world's gravity
    std::optional<float> faceYaw;  ///< degrees to turn to; none turns towards the direction of travel
    bool moves = true;             ///< false holds the character where it is, as a ragdoll does
    bool sticksToGround = true;    ///< presses it down onto the ground it stands on
};

class Ability : public Referent {
public:
    enum class StartType {
        Automatic,   ///< whenever `CanStart` allows
        Manual,      ///< only through `TryStartAbility`
        ButtonDown,  ///< when one of its buttons is pressed
    };
    enum class StopType {
        Manual,      ///< only through `TryStopAbility`, or by itself
        ButtonUp,    ///< when its button is let go of
        ButtonDown,  ///< when one of its buttons is pressed again
    };

    StartType startType = StartType::Manual;
    StopType stopType = StopType::Manual;
    /// Buttons of the engine's controls that start and stop it, such as "Jump".
    std::vector<std::string> inputNames;
    /// Higher ones take each step first, and set the animator's ability index over lower ones.
    int priority = 0;
    /// The animator's "AbilityIndex" while it is the highest active ability that has one; 0 for none.
    int animatorIndex = 0;
    /// A switched-off ability does not start.
    bool enabled = true;

    /// Raised with true once it has started and with false once it has stopped.
    Event<bool> onActiveChanged;

    virtual ~Ability() = default;

    bool IsActive() const { return active; }
    /// Game time of its latest start, s.
    float StartTime() const { return startTime; }
    CharacterLocomotion& Locomotion() const { return *locomotion; }
    /// Whether the character faces the view while this runs.
    virtual bool Strafes() const { return false; }
    Object& Character() const;

protected:
    friend class CharacterLocomotion;

    /// Once, when the locomotion takes it.
    virtual void Attached() {}
    /// Once, when the locomotion goes.
    virtual void Detached() {}
    virtual bool CanStart() { return true; }
    virtual void Started() {}
    /// Asked when a stop is requested; false refuses it and the ability goes on.
    virtual bool WillTryStop() { return true; }
    /// Once a stop was accepted, asked every step until it holds.
    virtual bool CanStop() { return true; }
    /// `forced` when it was stopped without being asked, as its character died or an outside call forced it.
    virtual void Stopped(bool /*forced*/) {}

    /// Each step while active, before the character moves.
    virtual void Update() {}
    virtual void ModifyMotion(Motion&) {}
    /// Each step while active, after the character moved.
    virtual void LateUpdate() {}
    /// Each step while active, after the locomotion set the animator's own parameters.
    virtual void UpdateAnimator() {}

    /// Whether `other` may not start while this runs.
    virtual bool BlocksStart(const Ability& /*other*/) const { return false; }
    /// Whether starting this stops `other`, when that one runs.
    virtual bool StopsOnStart(const Ability& /*other*/) const { return false; }
    /// Where the character must stand before it starts; the locomotion walks it there first.
    virtual std::optional<Pose> StartLocation() { return {}; }

    /// What the character's own colliders hear, while attached.
    virtual void TriggerEntered(const Contact&) {}
    virtual void TriggerExited(const Contact&) {}

private:
    CharacterLocomotion* locomotion = nullptr;
    bool active = false;
    bool stopping = false;
    float startTime = 0;
};

}  // namespace kestrun::walker
