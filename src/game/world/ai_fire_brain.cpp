/*
 * Fires an NPC's gun in bursts. Fire, as the motor calls it, starts one by shooting once and
 * clearing doneShooting; Tick then calls Fire again until shotsFired reaches the burst's length or
 * the target is lost. The shooting flag and shootStartTime keep fireRate seconds between shots.
 * The aim and the eye height come from the AIPlayerMotor on the same object, so without that
 * component no shot leaves.
 */
#include "game/world/ai_fire_brain.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/attack_targets.h"
#include "game/world/ai_player_motor.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

/// The hero's health, which every landed shot reaches.
Ref<walker::Health> PlayerHealth() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    return hub && hub->player ? hub->player->Get<walker::Health>() : Ref<walker::Health>();
}

}  // namespace

void AIFireBrain::Enabled() {
    if (isMeleeAttack) fireRate = Random().Float(minFireRate, maxFireRate);
    if (muzzleFlash) muzzleFlashTransform = muzzleFlash->Self();
    AIComponent = Self().Get<AIPlayerMotor>();
    if (AIComponent) playerObj = AIComponent->possibleTarget;
    aSource = Self().Get<AudioSource>();
    // This needs the final fireRate. At 0.097 it gives -0.194, so the interval has already run out
    // at time 0 and the first shot need not wait.
    shootStartTime = -2 * fireRate;
}

void AIFireBrain::Fire() {
    if (reloading) {
        shooting = false;
        return;
    }
    if (shooting) {
        // This call only lifts the flag, and the shot falls to the next call. Tick lifts it before
        // calling, so its own shots lose no tick.
        if (shootStartTime + fireRate < Time::Now()) shooting = false;
        return;
    }
    FireOneShot();
    shootStartTime = Time::Now();
    shooting = true;
    doneShooting = false;
}

bool AIFireBrain::AimsAtTarget() const {
    if (!AIComponent) return false;
    const AIPlayerMotor& motor = *AIComponent;
    return (motor.target && motor.target == motor.playerTransform) ||
           (motor.TargetAIComponent && motor.TargetAIComponent->IsEnabled());
}

void AIFireBrain::Tick() {
    if (Time::Now() > shootStartTime + fireRate) shooting = false;
    if (!doneShooting && shotsFired < burstShots + randShotsAmt && AimsAtTarget()) {
        if (!randBurstState) {
            // Drawn once per burst, since a new draw on every tick would keep moving the limit.
            randShotsAmt = randomShots > 0 ? Random().Int(0, randomShots) : 0;
            randBurstState = true;
        }
        Fire();
    } else {
        // Losing the target leads here as well, so a broken burst is dropped and the next one
        // counts from zero.
        shotsFired = 0;
        doneShooting = true;
        randBurstState = false;
    }
}

void AIFireBrain::FireOneShot() {
    if (!AIComponent) return;
    const AIPlayerMotor& motor = *AIComponent;
    const Vec3 seen = motor.lastVisibleTargetPosition;
    const auto spread = [this] {
        return Vec3{Random().Float(-inaccuracy, inaccuracy), Random().Float(-inaccuracy, inaccuracy),
                    Random().Float(-inaccuracy, inaccuracy)};
    };
    // The motor's last sight already stands at the aimed height; only the spread is the gun's own.
    targetPos = Distance(Self().Position(), seen) > exactRange ? seen + spread() : seen;
    rayOrigin = Self().Position() + axis::up * motor.eyeHeight;
    targetDir = Normalized(targetPos - rayOrigin);
    // The ray ends at the aim point, so nothing behind that point is struck.
    hits = RaycastAll(rayOrigin, targetDir, Distance(targetPos, rayOrigin));
    hitObject = false;
    const RaycastHit* struck = nullptr;
    // The shooter's own parts are passed over. The first other entry wins, which needs the list to
    // run from near to far.
    for (const RaycastHit& hit : hits) {
        if (hit.object && !hit.object->IsWithin(Self())) {
            struck = &hit;
            hitObject = true;
            break;
        }
    }
    if (customTracer) {
        Object& tracer = customTracer->Self();
        if (struck && struck->collider) {
            tracer.LookAt(struck->point);
        } else {
            tracer.SetRotation(LookRotation(targetDir));
        }
        customTracer->Play();
    }
    if (muzzleFlash) muzzleFlash->Play();
    if (struck) {
        if (struck->body) {
            // Dividing by the step keeps force times step at force / 100, which is 0.2 for a force
            // of 20, whatever the step length.
            struck->body->AddForceAt(force * targetDir / (Time::PhysicsStep() * 100), struck->point);
        }
        if (struck->collider && IsHero(*struck->object)) {
            if (const Ref<walker::Health> health = PlayerHealth()) health->Damage(damage, struck->point, {}, Self());
        }
        damageAmt = Random().Float(damage, 2 * damage);
    }
    // The volume is a divisor below, so it must be above 0; at 0.5 the scale passed on is 1.6.
    if (aSource && aSource->volume > 0 && firesnd) {
        aSource->pitch = Random().Float(fireFxRandPitch, 1);
        aSource->PlayOneShot(firesnd, shotVolume / aSource->volume);
    }
    mFlashState = true;
    ++shotsFired;
    SetEnabled(true);
}

}  // namespace kestrun::game
