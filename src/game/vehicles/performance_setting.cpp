/*
 * Runs two jobs from the moment it is enabled. A repeating call moves the traffic spawner to the
 * pose of the camera in use, and a routine looks at the average frame rate three times, cutting
 * view distance and car count in steps. Nothing here raises them again.
 */
#include "game/vehicles/performance_setting.h"

#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/vehicles/traffic_spawner.h"

namespace kestrun::game {
namespace {

bool Shown(const Ref<Camera>& camera) { return camera && camera->Self().IsActiveInScene(); }

}  // namespace

void PerformanceSetting::Started() {
    if (!gameplayController && GameplayController::Instance) gameplayController = GameplayController::Instance;
}

void PerformanceSetting::Enabled() {
    Run(CheckFrameRate(), "CheckFrameRate");
    // Enabling again would otherwise add a second repeating call.
    CancelCalls(&PerformanceSetting::UpdateSpawnerFollow);
    CallRepeating(0, followInterval, &PerformanceSetting::UpdateSpawnerFollow);
}

float PerformanceSetting::Average() {
    const float seconds = Time::Now();
    // Averages over all the time so far, not the latest frames: 230 frames in 10 s give 23, which
    // counts as slow.
    avgFrameRate = seconds > 0 ? static_cast<float>(Time::FrameCount()) / seconds : 0;
    return avgFrameRate;
}

Routine PerformanceSetting::CheckFrameRate() {
    co_await Seconds{firstLook};
    if (Average() < slowFrameRate) SetFarClipForAll(shortView);
    // Each look judges afresh, so a rate that recovers skips the remaining cuts but keeps those
    // already made.
    co_await Seconds{laterLook};
    if (Average() < slowFrameRate && trafficSpawner) trafficSpawner->amount = fewerCars;
    co_await Seconds{laterLook};
    if (Average() < slowFrameRate) {
        if (trafficSpawner) trafficSpawner->amount = fewestCars;
        SetFarClipForAll(shorterView);
    }
}

void PerformanceSetting::SetFarClipForAll(float value) {
    for (const Ref<Camera>& camera : allCamera) {
        if (camera) camera->farClip = value;
    }
}

Ref<Camera> PerformanceSetting::GetActiveCamera() const {
    // The hero's state decides first, and a camera counts only while its object is active; the
    // list and then the main camera are fallbacks.
    if (const GameplayController* hub = gameplayController.Get()) {
        const Ref<Camera> flying = hub->flyingCamera ? hub->flyingCamera->Get<Camera>() : Ref<Camera>();
        if (hub->isPlayerFlying && Shown(flying)) return flying;
        if (hub->isPlayerInCar && Shown(hub->Camera_Car)) return hub->Camera_Car;
        if (hub->isPlayerOnBike && Shown(hub->Camera_Bike)) return hub->Camera_Bike;
        if (Shown(hub->Camera_Player)) return hub->Camera_Player;
    }
    for (const Ref<Camera>& camera : allCamera) {
        if (Shown(camera) && camera->IsEnabled()) return camera;
    }
    return Camera::Main();
}

void PerformanceSetting::UpdateSpawnerFollow() {
    if (!trafficSpawner) return;
    if (const Ref<Camera> camera = GetActiveCamera()) trafficSpawner->Self().SetPose(camera->Self().WorldPose());
}

}  // namespace kestrun::game
