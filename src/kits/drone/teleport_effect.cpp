#include "kits/drone/teleport_effect.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace kestrun::drone {

void TeleportEffect::Created() { camera = Self().Get<Camera>(); }

void TeleportEffect::StartEffect() {
    if (!camera) return;
    if (!playing) before = camera->radialBlur;
    playing = true;
    elapsed = 0;
    camera->radialBlur = std::max(before, strength);
}

void TeleportEffect::StopEffect() {
    if (!playing) return;
    playing = false;
    if (camera) camera->radialBlur = before;
}

void TeleportEffect::LateTick() {
    if (!playing || !camera) return;
    elapsed += Time::Delta();
    if (elapsed >= duration) return StopEffect();
    const float left = 1 - elapsed / duration;
    // Eased out: most of the streak goes in the first moments, as after a real rush.
    camera->radialBlur = Lerp(before, std::max(before, strength), left * left);
}

}  // namespace kestrun::drone
