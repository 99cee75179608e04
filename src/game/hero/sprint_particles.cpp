/*
 * StartStopSprintParticles switches the whole sprint at once: effects, footsteps, weapons, gravity
 * and the water's colliders. Solid water lets Collided begin a run on water, which ends through
 * OffSprintOnWaterEffect when LateTick finds other ground or the sprint stops; isOnGround and
 * isOnWater change together on the way. A hurdle starts a separate timed chain, from CrashOnHurdle
 * through FallInCrash to GetUpFromCrash, with `crashing` held throughout.
 */
#include "game/hero/sprint_particles.h"

#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/storage/prefs.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/core/showing.h"
#include "game/core/street_props.h"
#include "game/core/tags.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/foot_steps.h"
#include "kits/walker/locomotion_handler.h"
#include "kits/walker/ragdoll.h"

namespace kestrun::game {
namespace {

constexpr const char* sprintNo = "sprintNo";

Ref<Animator> AnimatorOf(const Object& hero) { return hero.GetInChildren<Animator>(); }

}  // namespace

void SprintParticles::Created() {
    locomotion = Self().Get<walker::CharacterLocomotion>();
    playerHealth = Self().Get<walker::Health>();
}

void SprintParticles::Disabled() {
    if (const Ref<GameplayController> hub = GameplayController::Instance) {
        if (hub->ActionButton) hub->ActionButton->Hide();
    }
}

void SprintParticles::SelectionOfSprintParticles(bool on) {
    if (on) {
        SprintParticleNo = Prefs::Int(sprintNo);
        const std::vector<Ref<Object>>* sets[] = {&sprintParticles_0, &sprintParticles_1, &sprintParticles_2};
        // A saved number outside 0 to 2 leaves the earlier set in place.
        if (SprintParticleNo >= 0 && SprintParticleNo < 3) sprintParticles = *sets[SprintParticleNo];
    }
    // Switching off does not read the saved choice again, so the set hidden is the one that was
    // shown, even if the choice has changed meanwhile.
    for (const Ref<Object>& effect : sprintParticles) Show(effect, on);
}

void SprintParticles::StartStopSprintParticles(bool on) {
    SelectionOfSprintParticles(on);
    if (footSteps) footSteps->sprint = on;
    if (TriggerCollider) TriggerCollider->SetEnabled(on);
    Show(Weapons, !on);
    const Ref<GameplayController> hub = GameplayController::Instance;
    const Ref<Object> water = hub ? hub->WaterCollider : Ref<Object>();
    if (water) {
        // Out of a sprint the water is a trigger that bodies pass into; during one it is solid, so
        // the hero can run across it.
        for (const Ref<Collider>& volume : water->GetAllInChildren<Collider>()) volume->SetTrigger(!on);
        water->SetLayer(on ? 0 : waterLayer);
    }
    if (locomotion) locomotion->gravityAmount = on ? -1.f : 0.f;
    if (const Ref<Animator> animator = AnimatorOf(Self())) animator->SetLayerWeight(weaponLayer, on ? 0.f : 1.f);
    // Has to come before OffSprintOnWaterEffect clears isOnWater. Stopping on water sets
    // droppedInWater, stopping on land leaves it alone, and a new sprint clears it.
    if (on || isOnWater) droppedInWater = !on;
    if (!on) {
        // Hidden here too, because OffSprintOnWaterEffect returns early when the hero is not on
        // water.
        Show(WaterSplashes, false);
        OffSprintOnWaterEffect();
    }
}

void SprintParticles::EquipWeapons(bool on) {
    Show(Weapons, on);
    // The weapon layer's weight follows the weapons' visibility, so the holding pose is not played
    // with empty hands.
    if (const Ref<Animator> animator = AnimatorOf(Self())) animator->SetLayerWeight(weaponLayer, on ? 1.f : 0.f);
}

void SprintParticles::EnableDisableControllerBtns(bool active) {
    const Ref<GameplayController> found = GameplayController::Instance;
    if (!found || found->isPlayerInWater) return;
    GameplayController& hub = *found;
    hub.EnableDisableControllerBtns(active);
    // On the ground the buttons come back on whatever was asked, so a request to switch them off
    // lasts only in the air.
    if (locomotion && locomotion->IsGrounded()) hub.EnableDisableControllerBtns(true);
    if (hub.isSprinting) hub.TryEnablePowersOnly(false);
}

void SprintParticles::OffSprintOnWaterEffect() {
    // Makes repeated calls harmless: the camera is told once for each run on water.
    if (!isOnWater) return;
    isOnGround = true;
    isOnWater = false;
    if (const Ref<GameplayController> hub = GameplayController::Instance) hub->SprintOnWaterCamera(false);
    Show(WaterSplashes, false);
}

void SprintParticles::Collided(const Contact& contact) {
    if (!contact.other) return;
    Object& other = *contact.other;
    if (IsRunning() && (other.HasTag(tag::trafficCar) || other.HasTag(tag::police))) {
        if (const Ref<Rigidbody> body = other.Get<Rigidbody>()) body->SetUseGravity(true);
        // Health is looked for up through the parents, since the part struck may lie below the
        // object that carries it.
        if (const Ref<walker::Health> health = other.GetInParents<walker::Health>()) {
            health->Die(Self().Position(), {}, Self());
        }
    }
    if (IsRunning() && other.HasTag(tag::hurdle)) CrashOnHurdle();
    // Only the first touch from land counts; further water contacts find isOnGround false and do
    // not restart the splashes or the camera.
    if (isOnGround && other.HasTag(tag::water)) {
        isOnGround = false;
        isOnWater = true;
        Show(WaterSplashes, true);
        if (const Ref<GameplayController> hub = GameplayController::Instance) {
            hub->EnableWaterSplashes(splashTime);
            hub->SprintOnWaterCamera(true);
        }
    }
    BreakStreetProp(other);
}

void SprintParticles::LateTick() {
    // Back on land: whatever the hero stands on now is not the water it ran across.
    if (!isOnWater || !locomotion) return;
    // With nothing underfoot, as in a jump, the run on water goes on; only ground that is not
    // water ends it.
    const Ref<Collider>& under = locomotion->Mover().Ground();
    if (under && !under->Self().HasTag(tag::water)) OffSprintOnWaterEffect();
}

void SprintParticles::TriggerEntered(const Contact& contact) {
    // Hurdles with trigger colliders arrive here and solid ones in Collided; both lead to the same
    // crash.
    if (IsRunning() && contact.other && contact.other->HasTag(tag::hurdle)) CrashOnHurdle();
}

void SprintParticles::CrashOnHurdle() {
    // Stays set until GetUpFromCrash, so touching more hurdles during the fall costs no further
    // health.
    if (crashing) return;
    crashing = true;
    if (const Ref<GameplayController> hub = GameplayController::Instance; hub && hub->cameraController) {
        hub->cameraController->anchorOffset = angle2;
    }
    CallAfter(crashDelay, &SprintParticles::FallInCrash);
}

void SprintParticles::FallInCrash() {
    if (playerHealth) playerHealth->Damage(crashDamage);
    if (locomotion) {
        if (const Ref<walker::Ragdoll> ragdoll = locomotion->GetAbility<walker::Ragdoll>()) {
            // The ragdoll is started while the locomotion is still enabled, and only then are the
            // locomotion and its handler switched off. GetUpFromCrash stops the ragdoll before
            // switching them on again.
            locomotion->TryStartAbility(*ragdoll, true);
        }
        locomotion->SetEnabled(false);
    }
    if (const Ref<walker::LocomotionHandler> handler = Self().Get<walker::LocomotionHandler>()) {
        handler->SetEnabled(false);
    }
    if (const Ref<GameplayController> hub = GameplayController::Instance) hub->IsDamagedInSprint = true;
    CallAfter(crashTime, &SprintParticles::GetUpFromCrash);
}

void SprintParticles::GetUpFromCrash() {
    crashing = false;
    const Ref<GameplayController> hub = GameplayController::Instance;
    // Returns to the fixed angle1, not to whatever offset the camera had before the crash.
    if (hub && hub->cameraController) hub->cameraController->anchorOffset = angle1;
    if (locomotion) {
        if (const Ref<walker::Ragdoll> ragdoll = locomotion->GetAbility<walker::Ragdoll>()) {
            locomotion->TryStopAbility(*ragdoll, true);
        }
    }
    if (hub) {
        hub->IsDamagedInSprint = false;
        // A hero who took off from the ground meanwhile gets them back with the other buttons on landing.
        if (!hub->isActiveFlyPlayer) hub->TryEnablePowersOnly(true);
    }
    if (locomotion) locomotion->SetEnabled(true);
    if (const Ref<walker::LocomotionHandler> handler = Self().Get<walker::LocomotionHandler>()) {
        handler->SetEnabled(true);
    }
}

}  // namespace kestrun::game
