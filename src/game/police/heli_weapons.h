/// The attack helicopter's weapons: a machine gun that fires bursts of jittered ray shots along its own axis while
/// the motor lets it, and a rack whose missiles, taken from a small pool that grows when busy, fly out from random
/// launch points and blast everything within a few metres where they strike.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace kestrun {
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace kestrun

namespace kestrun::game {

class HeliAIMotor;

class HeliShootController : public Component {
public:
    static constexpr float attackPause = 0.3f;     // s of game time between attack cycles
    static constexpr float extraShotTime = 0.75f;  // s at most added to `shotDuration`
    static constexpr float missileWait = 5;        // s of game time from an attack to its missiles

    Ref<Object> possibleTarget;
    /// Layers the shots pass through.
    LayerMask ignoreLayers = 0;
    Ref<Object> myTransform;
    float inaccuracy = 0.5f;                         // degrees of jitter on each axis
    float minFireRate = 0.01f, maxFireRate = 0.02f;  // s, the range `fireRate` is drawn from when enabled
    float fireRate = 0.097f;                         // s between the shots of a burst
    float delayShootTime = 1;                        // s
    float shotDuration = 0.5f;                       // s
    int burstShots = 5;
    int randomShots = 0;  ///< up to one fewer extra shots than this in a burst
    float damage = 10;    // points per hit
    bool doneShooting = true;
    int shotsFired = 0;
    bool randBurstState = false;
    int randShotsAmt = 0;
    bool shooting = false;
    Ref<ParticleSystem> customTracer, muzzleFlash;
    Ref<Object> muzzleFlashTransform;
    AudioClip firesnd;
    float fireFxRandPitch = 0.86f;  ///< lowest pitch of a shot
    Ref<AudioSource> aSource;
    float shootStartTime = 0;  // s of game time of the latest shot
    bool attackFinished = true;
    Ref<HeliAIMotor> HeliMotorComponent;
    Vec3 defaultLookRotation;          // degrees
    float mizzileLaunchChance = 0.5f;  ///< 0..1 for each missile routine
    int mizzileBurst = 2, randomBurst = 0;
    float fireRateMizziles = 0.4f;  // s between missiles
    Template mizzilesPrefab;
    std::vector<Ref<Object>> mizzilesPools;
    int mizzlesPoolQuantity = 2;
    std::vector<Ref<Object>> mizzilesLaunchPoint;
    int lastPlayedMizzilePoolIndex = 0;
    RoutineHandle mizzileLaunchRoutine;

    void Fire();

protected:
    void Enabled() override;
    void Started() override;

private:
    void Tick() override;
    Routine AttackCycle();
    Routine Attack();
    Routine LaunchMissiles();
    Object& TakeMissile();
    void FireOneShot();
    bool CanShoot() const;
};

/// A missile: it flies along its axis and, where it strikes, blasts every health within its radius.
class particleHoming : public Component {
public:
    float deactivationTime = 4;  // s of game time from launch to its return to the pool
    Template explosionEffect;
    std::vector<Vec3> collisionEvents;  ///< where the latest strike met something
    Ref<ParticleSystem> thisParticleSystem;
    float damageRadius = 5;  // m
    float damage = 5;        // points for each collider within the radius
    AudioClip explosionSound;
    std::vector<Ref<Collider>> damageColliers;
    /// Where the launcher aimed; nothing steers by it.
    Vec3 targetPosition;
    float speed = 45;  // m/s along its axis
    /// Layers it passes through, its launcher's among them.
    LayerMask ignoreLayers = 0;

    /// The strike: a blast at each of `collisionEvents`, then the camera shakes.
    void Strike(Object& struck);

protected:
    void Enabled() override;
    void Started() override;

private:
    void Tick() override;
    void Return() { Self().Hide(); }
};

}  // namespace kestrun::game
