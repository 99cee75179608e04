/*
 * Turns a gun's events into effects: Created subscribes to them, and the handlers take tracers and
 * sparks from two rings, place them and show them. Hit and Fired share hitThisShot, which works
 * only if the gun raises onHit before onFire for the same shot: Hit sets the flag, Fired reads it
 * and clears it for the next.
 */
#include "content/templates/gun_looks.h"

#include "content/fx/animators.h"
#include "engine/audio/audio_source.h"
#include "game/core/gameplay_controller.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/shootable_weapon.h"

namespace kestrun::content::templates {

Ref<Object> GunLooks::Ring::Take(const Template& source) {
    if (!source) return {};
    // One copy is made per call until there are six. Those calls give indices 0 to 5; the seventh
    // computes 6 % 6 = 0 and takes the oldest again, even if it is still showing.
    if (copies.size() < ringSize) {
        Object& made = Instantiate(source);
        made.Hide();
        copies.emplace_back(made);
    }
    Ref<Object> copy = copies[next++ % copies.size()];
    if (copy) copy->Hide();
    return copy;
}

void GunLooks::Created() {
    gun = Self().Get<walker::ShootableWeapon>();
    if (!gun) return;
    gun->onFire.Add(*this, &GunLooks::Fired);
    gun->onHit.Add(*this, &GunLooks::Hit);
    gun->onRecoil.Add(*this, &GunLooks::Kick);
    gun->onReloadStart.Add(*this, [this] { Sound(reload); });
    gun->onDryFire.Add(*this, [this] { Sound(dryFire); });
}

void GunLooks::Hit(const RaycastHit& hit) {
    hitThisShot = true;
    const Vec3 from = gun->muzzle ? gun->muzzle->Position() : Self().Position();
    if (const Ref<Object> streak = tracers.Take(tracer)) {
        streak->SetPose({from, LookRotation(hit.point - from)});
        if (const Ref<fx::Streak> dash = streak->Get<fx::Streak>()) dash->range = Distance(from, hit.point);
        streak->Show();
    }
    if (const Ref<Object> sparks = impacts.Take(impact)) {
        sparks->SetPose({hit.point, LookRotation(hit.normal)});
        sparks->Show();
    }
}

void GunLooks::Fired() {
    if (flash) {
        // Hidden first, so that Show is a real change even while the last shot's flash is still
        // up.
        flash->Hide();
        flash->Show();
    }
    Sound(shot);
    // A shot that met nothing still streaks out along the barrel.
    if (!hitThisShot && gun->muzzle) {
        if (const Ref<Object> streak = tracers.Take(tracer)) {
            streak->SetPose(gun->muzzle->WorldPose());
            streak->Show();
        }
    }
    hitThisShot = false;
}

void GunLooks::Kick(float degrees) {
    const Ref<game::GameplayController>& hub = game::GameplayController::Instance;
    if (hub && hub->cameraController) hub->cameraController->Kick(degrees);
}

void GunLooks::Sound(const AudioClip& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace kestrun::content::templates
