/*
 * Runs a police officer on foot. Enabling detaches it from its parent and restocks it; each frame
 * it then either walks after the player or, once within range, stands, faces the player and shoots
 * on a timer. An emptied magazine starts a reload routine that blocks shooting until the count is
 * refilled. A driver leaving a car enters by a separate call, which triggers the exit animation
 * and places the officer after a delay.
 */
#include "game/police/police_man.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/queries.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void ZPoliceMan::Enabled() {
    Self().SetParent({});
    bulletCount = magazineSize;
    if (const Ref<GameplayController> hub = GameplayController::Instance; hub && hub->player) {
        target = hub->player;
        Log::Info("{}", target->Name());
    }
    if (agent) agent->SetEnabled(true);
    if (const Ref<CapsuleCollider> capsule = Self().Get<CapsuleCollider>()) capsule->SetEnabled(true);
    if (const Ref<walker::Health> health = Self().Get<walker::Health>()) health->ResetMe();
}

void ZPoliceMan::PoliceDriver(Vec3 pos) {
    Self().SetParent({});
    SetEnabled(true);
    p = pos;
    if (anim) anim->SetTrigger("Exit");
    CallAfter(exitDelay, &ZPoliceMan::UpdateSpawnPosition);
}

void ZPoliceMan::UpdateSpawnPosition() {
    // A running agent keeps its own position on the mesh and could pull the officer back if only
    // the object were moved, so the agent itself is warped.
    if (agent && agent->IsRunning()) {
        agent->Warp(p);
    } else {
        Self().SetPosition(p);
    }
}

void ZPoliceMan::Tick() {
    if (!target) return;
    const Vec3 goal = target->Position();
    if (Distance(Self().Position(), goal) > engageRange) {
        if (anim) {
            anim->SetBool("Walk", true);
            anim->SetBool("Shoot", false);
        }
        if (agent && agent->IsRunning()) {
            agent->Resume();
            agent->SetDestination(goal);
        }
        return;
    }
    // It halts where it came within range: walked on to where the player stood when last sought, it would end up
    // inside the player, in the way of every other officer's shots.
    if (agent && agent->IsRunning()) agent->Stop();
    // The point looked at is level with the officer, so a player above or below does not tilt it.
    Self().LookAt({goal.x, Self().Position().y, goal.z});
    if (!isReloading) Shoot();
}

void ZPoliceMan::Shoot() {
    // Time counts up only in range and outside a reload. It is reset to zero, not carried over, so
    // shots come slightly further apart than `shootDelay`.
    tempDelay += Time::Delta();
    if (tempDelay <= shootDelay) return;
    tempDelay = 0;
    if (muzzleFlash) muzzleFlash->Show();
    if (anim) {
        anim->SetBool("Walk", false);
        anim->SetBool("Shoot", true);
    }
    if (audioSource) audioSource->PlayOneShot(shootClip);
    const auto spread = [this] { return Random().Float(-spreadFactor, spreadFactor); };
    direction = Self().Forward() + Vec3{spread(), spread(), spread()};
    const Vec3 origin = shootPoint ? shootPoint->Position() : Self().Position();
    if (const std::optional<RaycastHit> hit = Raycast(origin, direction, shotReach);
        hit && hit->object && hit->object->HasTag(tag::player)) {
        if (const Ref<walker::Health> health = hit->object->GetInParents<walker::Health>()) health->Damage(damage);
    }
    // The count is lowered before the test, so a magazine of 3 reloads right after the third shot.
    if (--bulletCount > 0) return;
    if (muzzleFlash) muzzleFlash->Hide();
    if (audioSource) audioSource->PlayOneShot(reloadClip);
    Run(Reload(), "Reload");
}

Routine ZPoliceMan::Reload() {
    isReloading = true;
    co_await Seconds{reloadTime};
    isReloading = false;
    bulletCount = magazineSize;
}

}  // namespace kestrun::game
