/// A walker of the pavements. The traffic kit's mind steers it along the pedestrian lanes as if it were a car; this
/// turns the kit's throttle and brake into a walking speed and its steering into a turn for the animator's
/// locomotion blend, and tells the kit how fast the legs go. A hit makes it run for a while with a hurt pose; a hit
/// bound to `OnHit` arms it instead.
#pragma once

#include <atomic>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/world/npc_damage.h"

namespace kestrun {
class Animator;
class Rigidbody;
}  // namespace kestrun

namespace kestrun::game {

/// Feeds an animator's "Speed", "AngularSpeed" and "Direction", each eased toward what is asked.
class LocomotionBlend {
public:
    static constexpr float speedDamping = 0.25f;      // s to close most of a change of speed
    static constexpr float directionDamping = 0.25f;  // s for a change of direction

    explicit LocomotionBlend(Ref<Animator> animator) : animator(std::move(animator)) {}
    /// `speed` in m/s, `direction` in degrees to the right.
    void Do(float speed, float direction, float seconds);

private:
    Ref<Animator> animator;
    float speed = 0, direction = 0;
};

class PedestrianController : public Component {
public:
    static constexpr float hitSpeed = 5;    // m/s of its run after a hit
    static constexpr float runTime = 10;    // s of game time
    static constexpr float hurtTime = 1;    // s of real time
    static constexpr float turnScale = 45;  // degrees of turn at full steering
    static constexpr int hurtLayer = NpcDamageBase::hurtLayer;
    static constexpr int deathLayer = NpcDamageBase::deathLayer;

    Ref<Animator> animator;
    /// m/s given to the blend; written by the kit's thread.
    std::atomic<float> speed = 1;
    float speedMultiplier = 1.5f;      // m/s at full throttle
    std::atomic<float> direction = 0;  ///< the kit's steering, -1..1
    Ref<Rigidbody> body;
    std::atomic<bool> isHit = false;
    std::vector<AudioClip> tauntSoundOnHit;
    Ref<Animator> anim;

    /// The kit's advice of each step.
    void OnAIUpdate(float steering, float brake, float throttle, bool isUpSideDown);
    /// The walker's velocity in its own axes, for the kit.
    Vec3 UpdateSpeed() const;
    /// Runs from the hit for a while.
    void IAmHit();
    /// Arms it through its activation.
    void OnHit();
    void DamageNPC();
    void ResetDamageNPC();

protected:
    void Started() override;
    void Enabled() override;

private:
    void Tick() override;
    Routine RunFromHit();
    Routine EndHurtPose();
    /// A dead walker stays where it fell.
    void StopWalking();

    std::optional<LocomotionBlend> locomotion;
};

}  // namespace kestrun::game
