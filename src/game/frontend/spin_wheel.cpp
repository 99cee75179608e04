/*
 * Runs the prize wheel from opening to closing. Opening freezes the city's clock, so Tick turns
 * the wheel on real time. A tap draws a start speed, Tick brakes it to zero, and Stopped casts a
 * ray to find the segment there and turns its name into the reward number. The flags isMoved,
 * spinning and isRewarded hold one tap to one spin and one prize until ResetSpinWheel clears them.
 */
#include "game/frontend/spin_wheel.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/flat_shape.h"
#include "engine/ui/rect_transform.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "kits/drone/drone_camera.h"

namespace kestrun::game {
namespace {

/// The whole name as a decimal integer, or nothing.
std::optional<int> Number(std::string_view name) {
    // Trailing characters fail as well as a bad start: "150" gives 150, but "150x", an empty name
    // or a number too large for int gives nothing.
    int value = 0;
    const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (failed != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

}  // namespace

void SpinWheel::Enabled() {
    watchedRewardedAd = false;
    Time::SetScale(0);
    spinning = false;
    isRewarded = false;
    draws = RandomStream(drawStream + static_cast<uint64_t>(opened++));
}

void SpinWheel::Disabled() { Time::SetScale(1); }

void SpinWheel::Tick() {
    if (!spinning) return;
    const float step = Time::RealDelta();
    if (wheel) wheel->Rotate({0, 0, currentSpeed * step});
    currentSpeed -= slowdownSpeed * step;
    // The speed is zeroed before Stopped runs, because Stopped may set a new creep speed that must
    // survive.
    if (currentSpeed <= 0) {
        spinning = false;
        currentSpeed = 0;
        Stopped();
    }
    if (audioSource)
        audioSource->pitch = std::clamp(currentSpeed / maxSpeed * pitchMultiplier, lowestPitch, highestPitch);
}

void SpinWheel::MoveWheel() {
    if (isMoved) return;
    Show(spinWheelTapText, false);
    isMoved = true;
    if (spinning) return;
    isRewarded = false;
    if (audioSource) audioSource->Play();
    Log::Error("MoveWheel");
    // With the default slowdown of 50 degrees per s per s, a start at 200 takes 4 s to stop and
    // one at 500 takes 10 s.
    currentSpeed = draws.Float(minSpeed, maxSpeed);
    spinning = true;
}

Vec2 SpinWheel::RayOrigin() const {
    if (const Ref<ui::RectTransform> rect = Self().Get<ui::RectTransform>()) return rect->ScreenCenter();
    return Vec2(Self().Position());
}

void SpinWheel::Stopped() {
    if (audioSource) audioSource->Stop();
    if (isRewarded) return;
    isRewarded = true;
    const auto hit = ui::FlatShapes::Raycast(RayOrigin(), {0, 10}, std::numeric_limits<float>::infinity());
    if (!hit) {
        // Between two segments: creep on until one is under the pointer.
        isRewarded = false;
        currentSpeed = static_cast<float>(draws.Int(creepLeast, creepBeyond));
        spinning = true;
        return;
    }
    const std::string& name = hit->shape->Self().Name();
    Log::Error("{}", name);
    reward = Number(name);
    if (!reward) {
        Log::Warning("The wheel's segment \"{}\" names no prize; the wheel can be spun again", name);
        ResetSpinWheel();
        return;
    }
    // The reward is stored by now, as the panel reads it as soon as it is enabled.
    Show(rewardPanel, true);
}

void SpinWheel::ResetSpinWheel() {
    isMoved = false;
    isRewarded = false;
    spinning = false;
    Show(spinWheelTapText, true);
}

// For a flying player this also undoes the camera swap made in ZAdDialog::OpenWheel.
void SpinWheel::CloseButton() {
    Scenes::Unload(sceneName);
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->isPlayerFlying) return;
    if (hub->droneCamera) {
        hub->droneCamera->Self().Show();
        hub->droneCamera->offset = {};
    }
    Show(hub->DummyCamHeli, false);
}

}  // namespace kestrun::game
