/*
 * Keeps the engine's clocks in one shared `Clocks` value, which `Time` reads and `FrameClock`
 * drives. `Start` has to come first, since later calls read through the source pointer it sets.
 * `BeginFrame` then moves real and game time on and returns how many physics steps are due; each
 * of them belongs between `BeginPhysicsStep` and `EndPhysicsStep`, which pays its length off the
 * unstepped time.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/time/clock_source.h"
#include "engine/time/detail/frame_clock.h"

namespace kestrun {

namespace {

/// Enough physics steps to cover the longest frame at the default step.
constexpr int mostStepsInAFrame = 20;

struct Clocks {
    const ClockSource* source = nullptr;
    double sourceStart = 0;
    double real = 0;
    double game = 0;
    double gameAtSceneLoad = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = Time::defaultPhysicsStep;
    bool inPhysicsStep = false;
    double unsteppedGameTime = 0;  ///< game time not yet covered by a physics step
    int64_t frames = 0;
};

Clocks clocks;

}  // namespace

float Time::Delta() { return clocks.inPhysicsStep ? clocks.physicsStep : clocks.delta; }
float Time::RealDelta() { return clocks.realDelta; }
float Time::Now() { return static_cast<float>(clocks.game); }
float Time::RealNow() { return static_cast<float>(clocks.real); }
double Time::Precise(Clock clock) { return clock == Clock::Game ? clocks.game : clocks.real; }
// Subtracts in double and narrows only the result, so a short time since the load stays exact
// after hours of play.
float Time::SinceSceneLoad() { return static_cast<float>(clocks.game - clocks.gameAtSceneLoad); }
int64_t Time::FrameCount() { return clocks.frames; }
float Time::Scale() { return clocks.scale; }

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("A time scale of {} was refused", scale);
        return;
    }
    clocks.scale = scale;
}

float Time::PhysicsStep() { return clocks.physicsStep; }

void Time::SetPhysicsStep(float seconds) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(seconds >= 0.001f && seconds <= longestFrame)) {
        Log::Warning("A physics step of {} s was refused", seconds);
        return;
    }
    clocks.physicsStep = seconds;
}

float Time::PhysicsBlend() {
    return std::clamp(static_cast<float>(clocks.unsteppedGameTime / clocks.physicsStep), 0.f, 1.f);
}

std::chrono::system_clock::time_point Time::Calendar() { return clocks.source->Calendar(); }
const ClockSource& Time::Source() { return *clocks.source; }

namespace detail {

// Clears every clock, scale and step too. Only the source's address is kept, so the source must
// outlive its use here.
void FrameClock::Start(const ClockSource& source) {
    clocks = Clocks{};
    clocks.source = &source;
    clocks.sourceStart = source.Seconds();
}

int FrameClock::BeginFrame() {
    const double real = clocks.source->Seconds() - clocks.sourceStart;
    // A source that steps back gives a delta of 0, and real time holds still until the source has
    // caught up.
    clocks.realDelta = static_cast<float>(std::max(0.0, real - clocks.real));
    clocks.real = std::max(real, clocks.real);
    // Only game time is capped: after a 2 s stall at scale 1, `realDelta` is 2 but `delta` a third
    // of a second.
    clocks.delta = std::min(clocks.realDelta, Time::longestFrame) * clocks.scale;
    clocks.game += clocks.delta;
    ++clocks.frames;

    clocks.unsteppedGameTime += clocks.delta;
    const int due = static_cast<int>(clocks.unsteppedGameTime / clocks.physicsStep);
    // Drops the time that the capped steps can't cover, or it would pile up over slow frames. At
    // scale 2 and a step of 0.02, a longest frame makes 33 steps due; 20 run, and 0.4 s is kept
    // for them to pay off.
    if (due > mostStepsInAFrame) clocks.unsteppedGameTime = clocks.physicsStep * mostStepsInAFrame;
    return std::min(due, mostStepsInAFrame);
}

void FrameClock::BeginPhysicsStep() { clocks.inPhysicsStep = true; }

void FrameClock::EndPhysicsStep() {
    clocks.inPhysicsStep = false;
    clocks.unsteppedGameTime = std::max(0.0, clocks.unsteppedGameTime - clocks.physicsStep);
}

void FrameClock::SceneLoaded() { clocks.gameAtSceneLoad = clocks.game; }

}  // namespace detail

}  // namespace kestrun
