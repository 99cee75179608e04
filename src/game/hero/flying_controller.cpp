/*
 * Connects the flying body's ragdoll, triggers and collisions to the hub. The ragdoll's two events
 * raise and lower `IsFlyDamage` and hide and show the fly button with it. Touching water hands the
 * hero over to the walker at the same pose, then checks two seconds later whether the controls
 * must be given back.
 */
#include "game/hero/flying_controller.h"

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/core/street_props.h"
#include "game/core/tags.h"
#include "game/hero/fly_switch.h"
#include "kits/flyer/character_ragdoll.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {

void FlyingController::Created() {
    if (const Ref<flyer::CharacterRagdoll> ragdoll = Self().Get<flyer::CharacterRagdoll>()) {
        ragdoll->onActivated.Add(*this, &FlyingController::RagdollDown);
        ragdoll->OnDamageEvent.Add(*this, &FlyingController::RagdollUp);
    }
}

void FlyingController::RagdollDown() {
    const Ref<flyer::ThirdPersonMotor> motor = Self().Get<flyer::ThirdPersonMotor>();
    const Ref<GameplayController> hub = GameplayController::Instance;
    // A dead hero neither raises the damage flag nor has the button hidden here, since no flight
    // follows that fall.
    if (!motor || motor->IsDead() || !hub) return;
    Log::Error("O Bhai ab tu b chal raha hei");
    hub->IsFlyDamage = true;
    Show(hub->flyBtn, false);
}

void FlyingController::RagdollUp() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    if (!hub) return;
    Log::Error("Ragdoll OFF");
    hub->IsFlyDamage = false;
    Show(hub->flyBtn, true);
}

void FlyingController::OnRagdollDamageEventCalled() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    if (!hub || !hub->ZisFlyingController || !hub->ZisFlyingController->zvFreeFlying) return;
    // Only while the hero still means to fly: a landing asked for during the fall stays a landing.
    if (hub->isPlayerFlyingAbility) hub->ZisFlyingController->zvFreeFlying->AbruptlyFlyInput();
}

void FlyingController::Disabled() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    // The body can be switched off in the middle of a fall, before RagdollUp has run, so the
    // button that RagdollDown hid is brought back here.
    if (hub && hub->IsFlyDamage) Show(hub->flyBtn, true);
}

void FlyingController::TriggerEntered(const Contact& contact) {
    const Ref<GameplayController> found = GameplayController::Instance;
    if (!contact.other || !contact.other->HasTag(tag::water) || !found) return;
    GameplayController& hub = *found;
    hub.EnteredInWater = true;
    Log::Error("Fly Player converted in main player in water");
    // Raised before FlyingHeroMethod and the swap of bodies, so that whatever those calls run
    // already sees it.
    hub.isFlyPlayerSuddenlyOff = true;
    if (hub.isPlayerFlyingAbility) hub.FlyingHeroMethod();
    // The walker takes the flyer's pose before it is shown, so it appears where the flyer touched
    // the water.
    if (hub.playerLocomotion) hub.playerLocomotion->SetPositionAndRotation(Self().Position(), Self().Rotation());
    Show(hub.player, true);
    Show(hub.FlyPlayer, false);
    Show(hub.playerCamera, true);
    hub.ResetPlayerPos();
    CallAfter(wadeCheckDelay, &FlyingController::WadeOut);
}

void FlyingController::WadeOut() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    // A walker that is swimming by now, or a hero who has gone back to the flying body, leaves the
    // buttons as they are.
    if (hub && !hub->isPlayerInWater && !hub->isActiveFlyPlayer) hub->EnableDisableControllerBtns(true);
}

void FlyingController::Collided(const Contact& contact) {
    if (contact.other) BreakStreetProp(*contact.other);
}

}  // namespace kestrun::game
