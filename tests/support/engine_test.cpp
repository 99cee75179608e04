/*
 * Runs an engine for a test on a simulated clock, so that its time passes only as frames are run.
 * `Advance` and `AdvanceUntil` both go through `Frames`, which moves the clock on and then runs
 * one engine frame. Log lines are gathered from before the engine starts until after it quits, and
 * faults left at the end fail the test.
 */
#include "engine_test.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/math/vector.h"
#include "engine/platform/device.h"

namespace kestrun {

EngineTest::EngineTest() {
    Log::SetListener([this](std::string_view line) { logLines.emplace_back(line); });
    engine.emplace(clock);
}

EngineTest::~EngineTest() {
    engine.reset();
    // A fixture's own device goes with it.
    Device::UseNone();
    // The listener holds `this`, so it must not outlive the fixture.
    Log::SetListener({});
    for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "engine fault: " << fault;
}

void EngineTest::Restart(const EngineSettings& settings) {
    engine.reset();
    engine.emplace(clock, settings);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(1 / framesPerSecond);
        engine->RunFrame();
    }
}

void EngineTest::Advance(float seconds) {
    // Rounded to whole frames, at least one: 0.5 s at 20 frames a second is 10.
    const int count = std::max(1, static_cast<int>(std::lround(seconds * framesPerSecond)));
    Frames(count);
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& done, float seconds) {
    const double end = clock.Seconds() + seconds;
    while (!done()) {
        if (clock.Seconds() >= end) return false;
        Frames(1);
    }
    return true;
}

bool EngineTest::Logged(std::string_view text) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return testing::Truly([=](Vec3 actual) { return Distance(actual, expected) <= tolerance; });
}

}  // namespace kestrun

namespace glm {
void PrintTo(const vec3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace glm
