/*
 * Runs the power bodies' attacks on timers and contacts. Both projectiles wait in a Launch routine
 * until it raises `Flag`, which lets Tick move them and Strikes accept a hit. The area blast
 * instead opens its collider when enabled and closes it shortly after something enters.
 */
#include "game/hero/power_attacks.h"

#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/time/time.h"
#include "game/hero/attack_targets.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void PowerProjectile::Tick() {
    if (Flag) Self().Move(Self().Forward() * zSpeed * Time::Delta());
}

void FireBallHandler::Created() {
    Self().Destroy(life);
    Run(Launch());
}

Routine FireBallHandler::Launch() {
    co_await Seconds{DelayMove};
    Flag = true;
    co_await Seconds{fuse};
    // With the defaults the ball sets off at 1 s and explodes at 1.15 s, within its life of 2 s; a
    // wait over 1.85 s would outlast that life.
    Explode(Self().Position());
}

void FireBallHandler::Collided(const Contact& contact) {
    if (!contact.other || !Strikes(*contact.other) || IsHero(*contact.other)) return;
    // The kill is centred on what was struck, while the effect appears at the ball itself.
    Explode(contact.other->Position());
    Flag = false;
    Self().Destroy();
}

void FireBallHandler::Explode(Vec3 centre) {
    // The fuse and a collision can both get here, but only the first one explodes.
    if (exploded) return;
    exploded = true;
    if (Explosion) {
        explosion = Instantiate(Explosion, {Self().Position(), {}});
        explosion->Show();
        explosion->Destroy(explosionLife);
    }
    KillAround(centre, radius, ExplosionTriggerLayers);
}

void SpiritBombHandler::Created() {
    Self().Destroy(life);
    Run(Launch());
}

Routine SpiritBombHandler::Launch() {
    co_await Seconds{DelayMove};
    Flag = true;
}

void SpiritBombHandler::TriggerEntered(const Contact& contact) {
    if (!contact.other || !Strikes(*contact.other) || IsHero(*contact.other)) return;
    contact.other->SendMessageUpwards(walker::Health::immediateDeath);
}

void Superpower1Collision::Enabled() {
    if (sc) sc->SetEnabled(true);
}

void Superpower1Collision::TriggerEntered(const Contact& contact) {
    // Scheduled before the tag is checked, so anything that enters starts the countdown, even what
    // cannot be killed.
    CallAfter(window, &Superpower1Collision::SwitchOff);
    if (!contact.other || !HasKillTag(*contact.other, killTags::area)) return;
    if (const Ref<walker::Health> health = StruckHealth(*contact.other)) Kill(*health, Self().Position(), Self());
}

void Superpower1Collision::SwitchOff() {
    if (sc) sc->SetEnabled(false);
}

void Superpower2Controller::Created() {
    // Detached from its parent, so it no longer moves or hides with the power body.
    if (Power2_Effect) Power2_Effect->SetParent({});
}

void Superpower2Controller::SetPos_of_Efect() {
    if (!Power2_Effect || !pos) return;
    // Shown again where it is put, so that it plays there each time.
    Power2_Effect->Hide();
    Power2_Effect->SetPose(pos->WorldPose());
    Power2_Effect->Show();
}

}  // namespace kestrun::game
