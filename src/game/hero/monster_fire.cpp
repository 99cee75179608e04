/*
 * Breathes fire for a set time and kills what is caught in it. MonsterFire switches the effect,
 * its trigger, the buttons and the hub's flag together and schedules its own end. MonsterFireGun
 * remembers the collider that came in and burns it after a delay.
 */
#include "game/hero/monster_fire.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/attack_targets.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void MonsterArmed::UpdateFirepoint() {
    if (GameplayController::Instance) GameplayController::Instance->firePoint = MonsterFirepoint;
}

void MonsterFire::EnableFireEffect() {
    Show(true);
    CallAfter(DisableDuration, &MonsterFire::DisableFireEffect);
}

void MonsterFire::DisableFireEffect() { Show(false); }

void MonsterFire::Show(bool breathing) {
    for (const Ref<Object>& part : {FireEffect, FireCollider}) {
        if (part) part->SetActive(breathing);
    }
    // The buttons take the opposite state, so a new breath cannot be started from them during this
    // one.
    for (const Ref<Object>& button : {fireButton1, FireButton2}) {
        if (button) button->SetActive(!breathing);
    }
    if (GameplayController::Instance) GameplayController::Instance->isMonsterFired = breathing;
}

void MonsterFireGun::TriggerEntered(const Contact& contact) {
    if (!contact.other || !HasKillTag(*contact.other, killTags::area) || IsHero(*contact.other)) return;
    oth = contact.collider;
    CallAfter(WaitForestroy, &MonsterFireGun::Burn);
}

void MonsterFireGun::TriggerExited(const Contact&) { CancelCalls(&MonsterFireGun::Burn); }

void MonsterFireGun::Burn() {
    // The collider may have been destroyed during the wait.
    if (!oth) return;
    if (const Ref<walker::Health> health = oth->Self().GetInParents<walker::Health>()) {
        Kill(*health, Self().Position(), Self());
    }
}

}  // namespace kestrun::game
