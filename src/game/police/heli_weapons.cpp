/*
 * Fires a helicopter's gun and flies its missiles, both only with the motor's leave. A looping
 * attack routine fires the shot that opens a burst, and the frame update fires the rest until the
 * drawn number is reached. The same routine starts a delayed missile routine, which takes hidden
 * missiles from a pool, poses them and shows them. A shown missile flies ahead until it strikes or
 * its time runs out, then hides, which frees it to be taken again.
 */
#include "game/police/heli_weapons.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/police/heli_motor.h"
#include "kits/walker/health.h"

namespace kestrun::game {

bool HeliShootController::CanShoot() const { return HeliMotorComponent && HeliMotorComponent->canShoot; }

void HeliShootController::Enabled() {
    fireRate = Random().Float(minFireRate, maxFireRate);
    myTransform = Self();
    if (const Ref<GameplayController> hub = GameplayController::Instance) possibleTarget = hub->player;
    if (!aSource) aSource = Self().Get<AudioSource>();
    shootStartTime = -2 * fireRate;
    defaultLookRotation = EulerAngles(Self().LocalRotation());
}

void HeliShootController::Started() {
    HeliMotorComponent = Self().GetInParents<HeliAIMotor>();
    Run(AttackCycle(), "Attack");
    for (int i = 0; i < mizzlesPoolQuantity && mizzilesPrefab; ++i) {
        mizzilesPools.push_back(Instantiate(mizzilesPrefab));
        mizzilesPools.back()->Hide();
    }
}

Routine HeliShootController::AttackCycle() {
    while (true) {
        if (attackFinished) co_await Attack();
        co_await Seconds{attackPause};
    }
}

// One attack: a pause, the shot that opens the burst, then a wait while `Tick` fires the rest.
// With the defaults it lasts 2.5 to 3.25 s.
Routine HeliShootController::Attack() {
    attackFinished = false;
    co_await Seconds{delayShootTime};
    Fire();
    co_await Seconds{delayShootTime + Random().Float(shotDuration, shotDuration + extraShotTime)};
    // A missile routine waits 5 s before it launches, longer than a whole default attack, so a
    // later attack can find it still running; the check keeps two from overlapping.
    if (CanShoot() && !mizzileLaunchRoutine.IsRunning()) mizzileLaunchRoutine = Run(LaunchMissiles(), "Missiles");
    attackFinished = true;
}

Routine HeliShootController::LaunchMissiles() {
    co_await Seconds{missileWait};
    co_await NextFrame{};
    if (!CanShoot()) {
        co_await NextFrame{};
        co_return;
    }
    if (Random().Float() > mizzileLaunchChance) co_return;
    int launched = 0;
    while (launched < mizzileBurst + Random().Int(0, randomBurst)) {
        co_await Seconds{fireRateMizziles};
        if (mizzilesLaunchPoint.empty() || !mizzilesPrefab) co_return;
        Object& missile = TakeMissile();
        if (const Ref<particleHoming> homing = missile.Get<particleHoming>(); homing && possibleTarget) {
            homing->targetPosition = possibleTarget->Position();
        }
        // Posed while still hidden, so that it does not show for a moment where its last flight
        // ended.
        if (const Ref<Object> point = Random().Pick(mizzilesLaunchPoint)) missile.SetPose(point->WorldPose());
        missile.Show();
        ++launched;
    }
}

// Goes round the pool's slots, trying one slot a call: with two missiles the first call tries slot
// 1, the next slot 0. The remainder needs a pool that is not empty.
Object& HeliShootController::TakeMissile() {
    if (!mizzilesPools.empty()) {
        lastPlayedMizzilePoolIndex = (lastPlayedMizzilePoolIndex + 1) % static_cast<int>(mizzilesPools.size());
        const Ref<Object>& pooled = mizzilesPools[lastPlayedMizzilePoolIndex];
        if (pooled && !pooled->IsActiveInScene()) return *pooled;
    }
    // Every pooled missile is out, or the pool is empty: it grows by one.
    Object& made = Instantiate(mizzilesPrefab);
    made.Hide();
    mizzilesPools.push_back(made);
    return made;
}

void HeliShootController::Fire() {
    if (!CanShoot()) return;
    if (shooting) {
        if (Time::Now() >= shootStartTime + fireRate) shooting = false;
        return;
    }
    FireOneShot();
    shootStartTime = Time::Now();
    shooting = true;
    doneShooting = false;
}

void HeliShootController::FireOneShot() {
    const auto jitter = [this] { return Random().Float(-inaccuracy, inaccuracy); };
    // Jitter is added to the resting rotation, not the current one, so errors do not add up from
    // shot to shot.
    Self().SetLocalRotation(Euler(defaultLookRotation + Vec3{jitter(), jitter(), jitter()}));
    const Vec3 origin = Self().Position();
    // Twice the way to the target: at 15 m the ray runs 30 m, so a miss can still hit what lies
    // behind. Without a target it has no length.
    const float reach = possibleTarget ? 2 * Distance(origin, possibleTarget->Position()) : 0;
    const std::optional<RaycastHit> hit = Raycast(origin, Self().Forward(), reach, ~ignoreLayers);
    if (hit && customTracer) {
        customTracer->Self().LookAt(hit->point);
        customTracer->Play();
    }
    if (hit && muzzleFlash) muzzleFlash->Play();
    if (hit && hit->object) {
        if (const Ref<walker::Health> health = hit->object->GetInParents<walker::Health>()) health->Damage(damage);
    }
    if (aSource && aSource->volume > 0) {
        aSource->pitch = Random().Float(fireFxRandPitch, 1);
        aSource->PlayOneShot(firesnd);
    }
    ++shotsFired;
    SetEnabled(true);
}

void HeliShootController::Tick() {
    if (!possibleTarget) {
        if (const Ref<GameplayController> hub = GameplayController::Instance) possibleTarget = hub->player;
        if (!possibleTarget) return;
    }
    // Cleared before `Fire` is called, which would otherwise spend this frame clearing it and not
    // shoot.
    if (Time::Now() >= shootStartTime + fireRate) shooting = false;
    if (doneShooting || shotsFired >= burstShots + randShotsAmt) {
        shotsFired = 0;
        doneShooting = true;
        randBurstState = false;
        return;
    }
    Fire();
    if (!randBurstState) {
        randShotsAmt = Random().Int(0, randomShots);
        randBurstState = true;
    }
}

void particleHoming::Started() { thisParticleSystem = Self().GetInChildren<ParticleSystem>(); }

void particleHoming::Enabled() {
    // A return still pending from an earlier flight would cut this one short: after a launch at 0
    // s, a strike at 1 s and a relaunch at 3 s, it would hide the missile at 4 s.
    CancelCalls(&particleHoming::Return);
    CallAfter(deactivationTime, &particleHoming::Return);
    if (thisParticleSystem) thisParticleSystem->Play();
}

void particleHoming::Tick() {
    const Vec3 from = Self().Position();
    const float step = speed * Time::Delta();
    // The ray covers this frame's way, 0.9 m at 45 m/s and 0.02 s, so the missile does not skip
    // over something thin between two frames.
    const std::optional<RaycastHit> hit = Raycast(from, Self().Forward(), step, ~ignoreLayers);
    if (!hit) {
        Self().SetPosition(from + Self().Forward() * step);
        return;
    }
    collisionEvents = {hit->point};
    Strike(*hit->object);
}

void particleHoming::Strike(Object& struck) {
    Log::Info("{}", struck.Name());
    for (const Vec3& point : collisionEvents) {
        if (explosionEffect) {
            Object& blast = Instantiate(explosionEffect, {point, {}});
            blast.Show();
            if (const Ref<ParticleSystem> particles = blast.GetInChildren<ParticleSystem>()) particles->Play();
        }
        if (ZAudioManager::Instance) ZAudioManager::Instance->PlayAudioClip(explosionSound, point);
        damageColliers = OverlapSphere(point, damageRadius);
        for (const Ref<Collider>& collider : damageColliers) {
            // Damage goes out per collider: a body with three colliders in the radius under one
            // health takes 15 points at the default 5.
            if (const Ref<walker::Health> health = collider->Self().GetInParents<walker::Health>()) {
                health->Damage(damage);
            }
        }
    }
    collisionEvents.clear();
    if (const Ref<GameplayController> hub = GameplayController::Instance) hub->ShakeCamera();
    Return();
}

}  // namespace kestrun::game
