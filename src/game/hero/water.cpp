/*
 * Carries the start and end of a swim from the kit to the rest of the game. `Swim` switches the
 * underwater effect on and raises its events, which are bound to `waterTrigger`; that in turn sets
 * the hub's flags, the buttons, the stamina bar and the hero's effects. While enabled, the
 * underwater effect checks for itself whether it is inside the water. The respawn dialog gives the
 * sprint back separately, after it has asked the hub to respawn the hero.
 */
#include "game/hero/water.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/scene/scenes.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/core/tags.h"
#include "game/hero/sprint_particles.h"
#include "game/hero/stamina.h"
#include "kits/drone/teleport_effect.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {
namespace {

Ref<SprintParticles> HeroEffects(const GameplayController& hub) {
    return hub.player ? hub.player->Get<SprintParticles>() : Ref<SprintParticles>();
}

/// The swimmer neither runs nor takes off (a flight that meets the water ends at once), so the two buttons go with
/// the action buttons.
void ShowLandControls(GameplayController& hub, bool shown) {
    hub.EnableDisableControllerBtns(shown);
    Show(hub.flyBtn, shown);
    Show(hub.SimpleSprintButton, shown);
}

}  // namespace

void waterTrigger::OnStartSwimAbility() {
    // A repeated start is ignored until a stop clears the flag, so the splashes and the stamina
    // stop are not set off twice in one swim.
    if (IsCalled) return;
    IsCalled = true;
    const Ref<StaminaController> stamina = StaminaController::Instance;
    // Set before the hub is looked up, so that drains are barred even when there is no hub.
    if (stamina) stamina->IsStaminaNotRunning = true;
    const Ref<GameplayController> found = GameplayController::Instance;
    if (!found) return;
    GameplayController& hub = *found;
    hub.CanPlayerSprint = false;
    hub.isPlayerInWater = true;
    const Ref<SprintParticles> effects = HeroEffects(hub);
    if (effects) effects->StartStopSprintParticles(false);
    ShowLandControls(hub, false);
    // Only a draining bar needs to be turned round; otherwise this would start a refill for
    // nothing.
    if (stamina && stamina->IsStaminaLoadAgain) stamina->StopStaminaSuddenly();
    hub.EnableWaterSplashes(splashTime);
    if (effects) {
        effects->EquipWeapons(false);
        effects->OffSprintOnWaterEffect();
    }
}

void waterTrigger::OnStopSwimAbility() {
    IsCalled = false;
    if (const Ref<StaminaController> stamina = StaminaController::Instance) stamina->IsStaminaNotRunning = false;
    const Ref<GameplayController> found = GameplayController::Instance;
    if (!found) return;
    GameplayController& hub = *found;
    hub.isPlayerInWater = false;
    hub.CanPlayerSprint = true;
    ShowLandControls(hub, true);
    // The swim's start put the running effects out, so they come back here if the hub still counts
    // the hero as sprinting.
    if (hub.isSprinting) hub.PlaySprintParticles(true);
    if (const Ref<SprintParticles> effects = HeroEffects(hub)) {
        effects->EquipWeapons(true);
        effects->droppedInWater = false;
    }
    hub.SetDefaultSwimCredentials();
}

void waterTrigger::TriggerEntered(const Contact& contact) {
    if (contact.other && contact.other->HasTag(tag::police)) contact.other->Destroy();
}

void UnderwaterEffect::SwitchEffect(bool on) {
    if (sound) {
        if (on) {
            sound->Play();
        } else {
            sound->Stop();
        }
    }
    Show(underWaterDoom, on);
}

void UnderwaterEffect::Tick() {
    if (!waterCollider) return;
    // The volume is made of boxes, one over each stretch of water, on the one object.
    const Vec3 at = Self().Position();
    // Being inside one box is enough, so crossing from one box into an overlapping one does not
    // break the effect.
    const bool inside = std::ranges::any_of(waterCollider->Self().GetAllInChildren<Collider>(),
                                            [&](const Ref<Collider>& box) { return box->WorldBounds().Contains(at); });
    // The two flags make each change act once. Both begin true: the first frame inside switches
    // the effect on and clears `isInWater`, further frames inside do nothing, and the first frame
    // outside switches it off, clears `isOutWater` and arms `isInWater` again.
    if (inside) {
        isOutWater = true;
        if (isInWater) {
            isInWater = false;
            SwitchEffect(true);
        }
    } else {
        isInWater = true;
        if (isOutWater) {
            SwitchEffect(false);
            isOutWater = false;
        }
    }
}

// No tick follows once this is disabled, so the dome and the sound must be put away here.
void UnderwaterEffect::Disabled() { SwitchEffect(false); }

void Swim::Started() {
    // Looked up on the first swim if it was not assigned, then kept for the later ones.
    if (!m_UnderWaterEffects) m_UnderWaterEffects = Scenes::FindComponent<UnderwaterEffect>();
    if (m_UnderWaterEffects) {
        m_UnderWaterEffects->SetEnabled(true);
        m_UnderWaterEffects->OnStartSwimAbility.Raise();
    }
    Show(swimSurfaceParticle, true);
    walker::Swim::Started();
}

void Swim::ExitedWater() {
    if (m_UnderWaterEffects) {
        // The stop is raised here and not in `Stopped`, so the land controls come back on leaving
        // the water, not merely because the ability ended.
        m_UnderWaterEffects->OnStopSwimAbility.Raise();
        m_UnderWaterEffects->SetEnabled(false);
    }
    Show(swimSurfaceParticle, false);
    walker::Swim::ExitedWater();
}

void Swim::Stopped(bool forced) {
    Show(swimSurfaceParticle, false);
    if (m_UnderWaterEffects) Locomotion().abilityMotor = {};
    walker::Swim::Stopped(forced);
}

void RespawnPlayerWater::Yes_Respawn() {
    const Ref<GameplayController> found = GameplayController::Instance;
    if (found) found->Respawn();
    if (effect) effect->StartEffect();
    // The delay leaves the dialog up briefly while the hero is put back and the effect starts.
    CallAfter(hideDelay, &RespawnPlayerWater::Off_Screen);
    Show(InfoIcon, false);
    if (!found) return;
    found->CanPlayerSprint = true;
    if (found->isSprinting) found->PlaySprintParticles(true);
}

void RespawnPlayerWater::Off_Screen() { Self().Hide(); }

}  // namespace kestrun::game
