/*
 * Aims a beam in two casts and lays its looks along the result. Tick casts from the camera through
 * the aim spot to find a point, then ShootBeamInDir casts again from this object towards it, so
 * that something standing nearer the start stops the beam. MakeLooks has to run before there is
 * anything to show or lay; without looks, the strike and its hooks still happen.
 */
#include "game/hero/beam_drawing.h"

#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace kestrun::game {

Ref<Object> BeamDrawing::MakeLook(const std::vector<Template>& looks) const {
    if (currentBeam < 0 || currentBeam >= int(looks.size()) || !looks[currentBeam]) return {};
    return Instantiate(looks[currentBeam]);
}

void BeamDrawing::MakeLooks() {
    beamEnd = MakeLook(beamEndPrefab);
    beam = MakeLook(beamLineRendererPrefab);
    if (beam) line = beam->GetAllInChildren<LineRenderer>();
}

void BeamDrawing::ShowLooks(bool shown) {
    if (beamEnd) beamEnd->SetActive(shown);
    if (beam) beam->SetActive(shown);
}

void BeamDrawing::Tick() {
    const Ref<Camera> view = Camera::Main();
    const Ref<ui::RectTransform> spot = Aim();
    if (!view || !spot) return;
    const Ray ray = view->ScreenToRay(spot->ScreenCenter());
    const std::optional<RaycastHit> hit = Strike(ray.origin, ray.direction);
    // With nothing under the spot, the beam stays where it was last laid and neither hook is
    // called.
    if (!hit) return;
    ShootBeamInDir(Self().Position(), hit->point - Self().Position());
}

void BeamDrawing::ShootBeamInDir(Vec3 start, Vec3 direction) {
    // The length scales with the aim: a point 20 m off gives an end 2000 m away.
    Vec3 end = MissEnd(start, direction);
    if (const std::optional<RaycastHit> hit = Strike(start, direction)) {
        end = EndBefore(hit->point, direction);
        Struck(*hit->object);
    }
    Lay(start, end);
    Laid(start, end);
}

void BeamDrawing::Lay(Vec3 start, Vec3 end) {
    if (beamEnd) beamEnd->SetPosition(end);
    if (beam) beam->SetPosition(start);
    onBeamLaid.Raise(start, end);
    const float step = Time::Delta() * textureScrollSpeed;
    for (const Ref<LineRenderer>& part : line) {
        if (!part) continue;
        // A 12 m beam at 3 m per repeat shows 4 repeats, so the picture keeps its size however
        // long the beam gets.
        part->textureScale = {Distance(start, end) / textureLengthScale, 1};
        part->textureOffset.x -= step;
    }
}

}  // namespace kestrun::game
