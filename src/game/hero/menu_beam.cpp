#include "game/hero/menu_beam.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace kestrun::game {

void MagicBeamScriptMainMenu::Created() {
    MakeLooks();
    beamStart = MakeLook(beamStartPrefab);
}

void MagicBeamScriptMainMenu::Enabled() { ShowLooks(true); }

// The glow at the hands goes with the beam, or it would hang in the air where the preview left it.
void MagicBeamScriptMainMenu::Disabled() {
    ShowLooks(false);
    if (beamStart) beamStart->Hide();
}

void MagicBeamScriptMainMenu::Tick() {
    const Ref<Camera> view = Camera::Main();
    if (!view || !xyz) return;
    const Ray ray = view->ScreenToRay(xyz->ScreenCenter());
    const std::optional<RaycastHit> hit = Raycast(ray.origin, ray.direction, reach);
    if (!hit) return;
    ShootBeamInDir(Self().Position(), hit->point - Self().Position());
}

void MagicBeamScriptMainMenu::ShootBeamInDir(Vec3 start, Vec3 direction) {
    Vec3 end = MissEnd(start, direction);
    if (const std::optional<RaycastHit> hit = Raycast(start, direction, reach)) end = EndBefore(hit->point, direction);
    Lay(start, end);
    if (!beamStart) return;
    beamStart->Show();
    beamStart->SetPose({start, LookRotation(end - start)});
    if (beamEnd) beamEnd->SetRotation(LookRotation(start - end));
}

}  // namespace kestrun::game
