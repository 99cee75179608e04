#include "kits/walker/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/controls.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {
namespace {
constexpr float snapDistance = 5;      // m the character may jump in a frame before the camera snaps instead of easing
constexpr float nearClipShare = 0.5f;  // of the collision radius that the near clip may reach
constexpr float secondShake = 1.37f;   // times the shake's frequency on the yaw, so that it does not trace a line

/// Moves `current` after a target that went from `from` to `to` at an even pace over `seconds`, trailing it by
/// `lagTime`. Solved exactly over the frame, so a steady pace gives the same lag at any frame rate.
Vec3 Trail(Vec3 current, Vec3 from, Vec3 to, float lagTime, float seconds) {
    if (lagTime <= 0 || seconds <= 0) return to;
    const Vec3 pace = (to - from) / seconds;
    const Vec3 lag = pace * lagTime + (from - current - pace * lagTime) * std::exp(-seconds / lagTime);
    return to - lag;
}
}  // namespace

void CameraController::Enabled() {
    placed = false;
    if (const Ref<Camera> camera = Self().Get<Camera>()) {
        camera->nearClip = std::min(camera->nearClip, collisionRadius * nearClipShare);
        fovFrom = fovTo = camera->fieldOfView = TargetFieldOfView();
        fovElapsed = fieldOfViewDamping;
    }
    if (!character) return;
    yaw = character->Yaw();
    if (const Ref<CharacterLocomotion> locomotion = character->Get<CharacterLocomotion>()) {
        locomotion->lookSource = Self();
    }
}

void CameraController::SetYawPitch(float newYaw, float newPitch) {
    yaw = newYaw;
    pitch = Clamp(newPitch, minPitch, maxPitch);
}

void CameraController::Snap() { placed = false; }

void CameraController::Kick(float degrees) {
    kick = KickNow() + degrees;
    kickTime = Time::Now();
}

float CameraController::KickNow() const {
    if (recoilReturnTime <= 0) return 0;
    return kick * std::exp(-(Time::Now() - kickTime) / recoilReturnTime);
}

void CameraController::Shake(float amplitude, float duration, float frequency) {
    const float left = shakeDuration > 0 ? 1 - (Time::Now() - shakeStart) / shakeDuration : 0;
    if (amplitude < shakeAmplitude * left) return;
    shakeAmplitude = amplitude;
    shakeDuration = std::max(duration, 0.01f);
    shakeFrequency = frequency;
    shakeStart = Time::Now();
}

Vec2 CameraController::ShakeOffset() const {
    const float elapsed = Time::Now() - shakeStart;
    if (shakeDuration <= 0 || elapsed >= shakeDuration) return {};
    const float strength = shakeAmplitude * (1 - elapsed / shakeDuration);
    const float turn = 360 * shakeFrequency * elapsed;
    return {strength * Sin(turn), strength * Sin(turn * secondShake)};
}

void CameraController::SetZoom(bool zoom, bool immediate) {
    zoomed = zoom;
    if (!immediate) return;
    fovFrom = fovTo = TargetFieldOfView();
    fovElapsed = fieldOfViewDamping;
    if (const Ref<Camera> camera = Self().Get<Camera>()) camera->fieldOfView = fovTo;
}

float CameraController::TargetFieldOfView() const {
    if (!zoomed) return fieldOfView;
    return isSniperActive ? sniperZoom : zoomFieldOfView;
}

void CameraController::EaseFieldOfView(float seconds) {
    const Ref<Camera> camera = Self().Get<Camera>();
    if (!camera) return;
    if (const float target = TargetFieldOfView(); target != fovTo) {
        fovFrom = camera->fieldOfView;
        fovTo = target;
        fovElapsed = 0;
    }
    fovElapsed += seconds;
    camera->fieldOfView = fieldOfViewDamping > 0 ? SmoothStep(fovFrom, fovTo, fovElapsed / fieldOfViewDamping) : fovTo;
}

Vec3 CameraController::PivotTarget() const { return character->Position() + YawRotation(yaw) * anchorOffset; }

float CameraController::ClearDistance(Vec3 from, Vec3 direction, float wanted) const {
    const auto hit =
        ViewCast(from, collisionRadius, direction, wanted, {obstructionLayers, screenLayers}, character.Get());
    return hit ? std::min(hit->distance, wanted) : wanted;
}

void CameraController::LateTick() {
    if (!character) return;
    const float seconds = Time::Delta();
    yaw = Repeat(yaw + Controls::Axis(horizontalLookAxis) * yawSpeed, 360);
    pitch = Clamp(pitch - Controls::Axis(verticalLookAxis) * pitchSpeed, minPitch, maxPitch);

    const Vec3 target = PivotTarget();
    const float wanted = Length(viewOffset);
    if (!placed || Distance(target, lastTarget) > snapDistance) {
        pivot = lastTarget = target;
        distance = wanted;
        placed = true;
    } else {
        pivot = Trail(pivot, lastTarget, target, followTime, seconds);
        lastTarget = target;
    }

    const Quat view = Euler(pitch, yaw, 0);
    const Vec3 direction = Normalized(view * viewOffset);
    // In at once, so that it is never inside a wall; back out gently.
    const float clear = ClearDistance(pivot, direction, wanted);
    distance = clear < distance ? clear : Lerp(distance, clear, Damping(1 / std::max(returnTime, 0.01f), seconds));
    const Vec2 shake = ShakeOffset();
    Self().SetPose(
        {pivot + direction * distance, Euler(std::max(pitch - KickNow(), minPitch) + shake.x, yaw + shake.y, 0)});
    EaseFieldOfView(seconds);
}

}  // namespace kestrun::walker
