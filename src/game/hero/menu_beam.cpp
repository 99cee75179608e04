#include "game/hero/menu_beam.h"

#include "engine/physics/queries.h"

namespace kestrun::game {

void MagicBeamScriptMainMenu::Created() {
    MakeLooks();
    beamStart = MakeLook(beamStartPrefab);
}

// The glow at the hands goes with the beam, or it would hang in the air where the preview left it.
void MagicBeamScriptMainMenu::Disabled() {
    ShowLooks(false);
    if (beamStart) beamStart->Hide();
}

std::optional<RaycastHit> MagicBeamScriptMainMenu::Strike(Vec3 origin, Vec3 direction) const {
    return Raycast(origin, direction, reach);
}

void MagicBeamScriptMainMenu::Laid(Vec3 start, Vec3 end) {
    if (!beamStart) return;
    beamStart->Show();
    beamStart->SetPose({start, LookRotation(end - start)});
    if (beamEnd) beamEnd->SetRotation(LookRotation(start - end));
}

}  // namespace kestrun::game
