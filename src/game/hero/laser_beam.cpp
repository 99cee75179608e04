#include "game/hero/laser_beam.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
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

void MagicBeamScript::Enabled() { ShowLooks(true); }

void MagicBeamScript::Disabled() {
    ShowLooks(false);
    if (health) health->isGoingDead = false;
}

void MagicBeamScript::Tick() {
    const Ref<Camera> view = Camera::Main();
    if (!view || !Crosshair) return;
    const Ray ray = view->ScreenToRay(Crosshair->ScreenCenter());
    const std::optional<RaycastHit> hit = RaycastPastHero(ray.origin, ray.direction, reach, layermask);
    if (!hit) return;
    ShootBeamInDir(Self().Position(), hit->point - Self().Position());
}

void MagicBeamScript::ShootBeamInDir(Vec3 start, Vec3 direction) {
    Vec3 end = MissEnd(start, direction);
    if (const std::optional<RaycastHit> hit = RaycastPastHero(start, direction, reach, layermask)) {
        end = EndBefore(hit->point, direction);
        if (HasKillTag(*hit->object, killTags::beam)) Pick(*hit->object);
    }
    Lay(start, end);
}

void MagicBeamScript::Pick(Object& struck) {
    const Ref<walker::Health> target = PickableHealth(struck);
    if (!target) return;
    health = target;
    target->isGoingDead = true;
    CallAfter(wait2s, [target, source = Ref<Object>(Self())] {
        if (target && source) Kill(*target, source->Position(), *source);
    });
}

void LaserBeamPower::EnableDisableLaserBeam(bool on) {
    if (BeamSpawn) BeamSpawn->SetActive(on);
}

}  // namespace kestrun::game
