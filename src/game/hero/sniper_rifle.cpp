#include "game/hero/sniper_rifle.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/gameplay_controller.h"
#include "kits/walker/camera_controller.h"

namespace kestrun::game {

void ZSniperRifle::Created() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) cameraController = hub->cameraController;
    if (cameraController) cam = cameraController->Self().Get<Camera>();
    if (sniperRenderer.empty()) sniperRenderer = Self().GetAllInChildren<MeshRenderer>();
}

void ZSniperRifle::Enabled() {
    if (cameraController) cameraController->isSniperActive = true;
}

void ZSniperRifle::Disabled() {
    if (cameraController) cameraController->isSniperActive = false;
}

void ZSniperRifle::Tick() {
    if (!cam) return;
    if (cam->fieldOfView < scopeFieldOfView && !isRenderOff) {
        ShowRifle(false);
    } else if (cam->fieldOfView > scopeFieldOfView && isRenderOff) {
        ShowRifle(true);
    }
}

void ZSniperRifle::ShowRifle(bool shown) {
    for (const Ref<MeshRenderer>& renderer : sniperRenderer) {
        if (renderer) renderer->SetEnabled(shown);
    }
    isRenderOff = !shown;
}

}  // namespace kestrun::game
