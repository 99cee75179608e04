/// Game time, which follows the time scale, and real time, which does not. All in seconds.
#pragma once

#include <chrono>
#include <cstdint>

namespace kestrun {

class ClockSource;

enum class Clock { Game, Real };

struct Time {
    static constexpr float defaultPhysicsStep = 0.02f;
    static constexpr float longestFrame = 1.f / 3;  ///< a longer frame counts as this much game time

    /// The game time of this frame; inside a physics step, the length of the step.
    static float Delta();
    static float RealDelta();
    /// Game time since the engine started.
    static float Now();
    /// Real time since the engine started, as of the start of this frame.
    static float RealNow();
    /// `Now` or `RealNow`, in a precision that lasts for hours.
    static double Precise(Clock clock);
    /// Game time since the latest scene was loaded singly.
    static float SinceSceneLoad();
    static int64_t FrameCount();

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    static float PhysicsStep();
    static void SetPhysicsStep(float seconds);
    /// How far game time has gone from the latest physics step towards the next, in 0..1.
    static float PhysicsBlend();

    static std::chrono::system_clock::time_point Calendar();
    /// For other threads, which may keep it for as long as the engine runs.
    static const ClockSource& Source();
};

}  // namespace kestrun
