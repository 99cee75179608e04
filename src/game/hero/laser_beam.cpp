/*
 * Supplies the beam drawing with a ray that passes the hero, and decides what dies of it. Struck
 * marks a target and schedules its kill, while Disabled hides the looks and clears the mark on the
 * latest target.
 */
#include "game/hero/laser_beam.h"

#include "game/core/gameplay_controller.h"
#include "game/hero/attack_targets.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void MagicBeamScript::Created() {
    MakeLooks();
    if (!isGamePlay) SetDefaultCrosshair();
}

void MagicBeamScript::SetDefaultCrosshair() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) Crosshair = hub->crossHair;
}

void MagicBeamScript::Disabled() {
    ShowLooks(false);
    if (health) health->isGoingDead = false;
}

std::optional<RaycastHit> MagicBeamScript::Strike(Vec3 origin, Vec3 direction) const {
    return RaycastPastHero(origin, direction, reach, layermask);
}

void MagicBeamScript::Struck(Object& struck) {
    if (!HasKillTag(struck, killTags::beam)) return;
    const Ref<walker::Health> target = PickableHealth(struck);
    if (!target) return;
    health = target;
    target->isGoingDead = true;
    // The call holds its own target, because `health` may name another one a second later. Both
    // refs are tested, as either object may be gone by then.
    CallAfter(wait2s, [target, source = Ref<Object>(Self())] {
        if (target && source) Kill(*target, source->Position(), *source);
    });
}

void LaserBeamPower::EnableDisableLaserBeam(bool on) {
    if (BeamSpawn) BeamSpawn->SetActive(on);
}

}  // namespace kestrun::game
