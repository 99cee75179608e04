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
    // Put away while looking through the scope: the hero it hid comes back with the rifle.
    if (isRenderOff) ShowRifle(true);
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
    // So close to the view and so magnified, the hero's own head and shoulder would fill a third of the scope.
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->EnableThirdPersonPlayerMeshes(shown);
    isRenderOff = !shown;
}

}  // namespace kestrun::game
