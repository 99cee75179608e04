/*
 * Copies one table of per-layer distances into the current camera, on every change of camera and,
 * with useUpdate, each frame.
 */
#include "game/vehicles/layer_culling.h"

#include "engine/render/camera.h"

namespace kestrun::game {

void layercullingsystem::SetCamera(Ref<kestrun::Camera> Cam) {
    mainCamera = Cam;
    if (mainCamera) mainCamera->layerCullDistances = distances;
}

void layercullingsystem::Started() {
    SetCamera(mainCamera);
    // Only the camera held at this point gets this far clip; one handed over later keeps its own.
    if (mainCamera) mainCamera->farClip = mainFarClip;
}

void layercullingsystem::Tick() {
    if (useUpdate && mainCamera) mainCamera->layerCullDistances = distances;
}

void SetCullCamera::SetupCullingCamera(Ref<kestrun::Camera> Cam) {
    if (layerculling) layerculling->SetCamera(Cam);
}

void SetCullCamera::Enabled() {
    if (layerculling && layerculling->Self().IsActiveInScene()) layerculling->SetCamera(Camera);
}

}  // namespace kestrun::game
