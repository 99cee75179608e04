/// How an armed NPC takes hits and dies: a hit plays one of two hurt poses for a second of real time; death stops
/// its motor, gun and agent, plays a death pose (perhaps a random death clip) and can remove the body after a while.
/// `DamageComponent` is the one the motor and the activation know; `CharacterDamage` is its twin for the delayed
/// partial switch. Two companions look after dead bodies: their frozen, perhaps burning, pose and their last cry.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun {
class Animator;
}

namespace kestrun::game {

class AIPlayerMotor;

/// Pairs of a controller's clip and what plays in its place, found by the first clip's name.
class AnimationClipOverrides {
public:
    std::vector<std::pair<ClipRef, ClipRef>> pairs;

    /// Every clip that the animator's controller plays, with what plays in its place so far (none).
    static AnimationClipOverrides Of(const Animator& animator);
    /// The replacement of the first clip of that name; none without one.
    ClipRef Get(std::string_view name) const;
    /// Replaces the replacement of the first clip of that name; nothing without one.
    void Set(std::string_view name, ClipRef replacement);
    /// Plays each replacement on the animator.
    void ApplyTo(Animator& animator) const;
};

/// What the two twins share.
class NpcDamageBase : public Component {
public:
    static constexpr float hurtTime = 1;     // s of real time
    static constexpr float bodyRemoval = 4;  // s of game time after death
    static constexpr int deathLayer = 1;
    static constexpr int hurtLayer = 4;
    static constexpr std::string_view deathState = "Falling Back Death";

    Event<> onDie;
    Ref<AIPlayerMotor> AIComponent;
    float hitPoints = 100;
    AudioClip dieSound;
    std::vector<ClipRef> possibleDeathAnimation;
    Ref<Object> myTransform;
    AnimationClipOverrides clipOverrides;

    void SetUpRandomDeathAnimation();

protected:
    void Enabled() override;
    /// Stops the motor, its routines and its agent, and lays the body down.
    void StopAndFall();
    Ref<Animator> MotorAnimator() const;
    void DestroyBody();
    /// The root motion switch that a random clip turns on.
    bool rootMotionForDeath = false;
};

class DamageComponent : public NpcDamageBase {
public:
    bool destroyAfterdeath = true;
    Ref<Animator> anim;

    void DamageNPC();
    void Die();

protected:
    void Enabled() override;

private:
    Routine ResetDamage();
};

class CharacterDamage : public NpcDamageBase {
public:
    using AnimationClipOverrides = game::AnimationClipOverrides;

    CharacterDamage() { rootMotionForDeath = true; }
    void Die();
};

/// On a dead body: freezes its pose a moment after it shows, burning if the fire breath killed it.
class DisableAnimator : public Component {
public:
    static constexpr float freezeDelay = 0.1f;  // s

    Ref<Object> FireEffect;

    void DisableAnimatorMethod();

protected:
    void Enabled() override;
    void Disabled() override;
};

/// On a person: a cry when a hit hurts without killing, and its last cry when the body goes away. Switched on by
/// the death; it cries its last once and switches itself off.
class DisableSound : public Component {
public:
    static constexpr float hurtCryGap = NpcDamageBase::hurtTime;  // s of game time: one cry a hurt pose

    bool isFemale = false;

    /// Bound to the health's damage event, which comes before the death of a killing hit.
    void CryHurt();

protected:
    void Disabled() override;

private:
    float lastHurtCry = -hurtCryGap;  // s of game time
};

}  // namespace kestrun::game
