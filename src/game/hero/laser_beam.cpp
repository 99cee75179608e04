#include "game/hero/laser_beam.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/attack_targets.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

Ref<Object> Make(const std::vector<Template>& looks, int index) {
    if (index < 0 || index >= int(looks.size()) || !looks[index]) return {};
    return Instantiate(looks[index]);
}

}  // namespace

void MagicBeamScript::Created() {
    beamEnd = Make(beamEndPrefab, currentBeam);
    beam = Make(beamLineRendererPrefab, currentBeam);
    if (beam) line = beam->GetAllInChildren<LineRenderer>();
    if (!isGamePlay) SetDefaultCrosshair();
}

void MagicBeamScript::SetDefaultCrosshair() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) Crosshair = hub->crossHair;
}

void MagicBeamScript::Enabled() {
    Show(beamEnd, true);
    Show(beam, true);
}

void MagicBeamScript::Disabled() {
    Show(beamEnd, false);
    Show(beam, false);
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
    Vec3 end = start + direction * missLength;
    if (const std::optional<RaycastHit> hit = RaycastPastHero(start, direction, reach, layermask)) {
        end = hit->point - Normalized(direction) * beamEndOffset;
        if (HasKillTag(*hit->object, killTags::beam)) Pick(*hit->object);
    }
    if (beamEnd) beamEnd->SetPosition(end);
    if (beam) beam->SetPosition(start);
    onBeamLaid.Raise(start, end);
    ScrollTexture(Distance(start, end));
}

void MagicBeamScript::ScrollTexture(float length) {
    const float step = Time::Delta() * textureScrollSpeed;
    for (const Ref<LineRenderer>& part : line) {
        if (!part) continue;
        part->textureScale = {length / textureLengthScale, 1};
        part->textureOffset.x -= step;
    }
}

void MagicBeamScript::Pick(Object& struck) {
    const Ref<walker::Health> target = PickableHealth(struck);
    if (!target) return;
    health = target;
    target->isGoingDead = true;
    CallAfter(killDelay, [target, source = Ref<Object>(Self())] {
        if (target && source) Kill(*target, source->Position(), *source);
    });
}

void LaserBeamPower::EnableDisableLaserBeam(bool on) {
    if (BeamSpawn) BeamSpawn->SetActive(on);
}

}  // namespace kestrun::game
