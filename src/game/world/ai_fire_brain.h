/// The gun of an armed NPC: its motor orders the first shot of a burst, and the brain fires the rest by itself, one
/// shot per fire interval, each a ray at the motor's last sight of its target, spread beyond arm's length, with a
/// tracer, a muzzle flash, a push on what it hits and the gun's sound. Only a shot whose ray first meets the hero,
/// or what the hero drives, hurts the hero.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/queries.h"
#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
class ParticleSystem;
}  // namespace kestrun

namespace kestrun::game {

class AIPlayerMotor;

class AIFireBrain : public Component {
public:
    static constexpr float exactRange = 2.5f;  // m from the aim point within which every shot goes to it
    static constexpr float shotVolume = 0.8f;

    Ref<AIPlayerMotor> AIComponent;
    Ref<Object> playerObj;
    Vec3 targetPos;
    float inaccuracy = 0.5f;                         // m of spread on each axis
    float minFireRate = 0.01f, maxFireRate = 0.02f;  // s between a melee NPC's blows
    float fireRate = 0.097f;                         // s between shots
    int burstShots = 3;
    int randomShots = 0;  ///< up to one fewer extra shots than this in a burst
    float force = 20;     ///< push on a rigid body hit
    float damage = 10;    // health points per landed shot
    bool isMeleeAttack = false;
    float damageAmt = 0;
    bool doneShooting = true;
    int shotsFired = 0;
    bool randBurstState = false;
    int randShotsAmt = 0;
    bool shooting = false;
    bool reloading = false;
    bool mFlashState = false;
    Vec3 rayOrigin, targetDir;
    std::vector<RaycastHit> hits;
    bool hitObject = false;
    float shootStartTime = 0;  // s of game time
    Ref<ParticleSystem> customTracer;
    Ref<ParticleSystem> muzzleFlash;
    Ref<Object> muzzleFlashTransform;
    AudioClip firesnd;
    float fireFxRandPitch = 0.86f;  ///< lowest pitch of a shot
    Ref<AudioSource> aSource;

    /// One step of the shot cadence.
    void Fire();

protected:
    void Enabled() override;

private:
    void Tick() override;

    void FireOneShot();
    bool AimsAtTarget() const;
};

}  // namespace kestrun::game
