/// The fixture for tests that need a running engine: an empty scene on a simulated clock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/template.h"
#include "engine/time/clock_source.h"

namespace kestrun {

/// A fault that the test does not take with `Faults::Take` fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits the engine and starts a new one.
    void Restart(const EngineSettings& settings = {});

    void Frames(int count = 1);
    /// Runs frames for that much real time.
    void Advance(float seconds);
    /// Runs frames until `done` holds; false if it did not within that much real time.
    bool AdvanceUntil(const std::function<bool()>& done, float seconds);

    /// Whether any line logged so far contains `text`.
    bool Logged(std::string_view text) const;
    /// Every line logged so far, printed or not.
    const std::vector<std::string>& LogLines() const { return logLines; }

    /// A new active object with one component, which `setUp` can fill in before its first step.
    template <class T>
    T& Spawn(const std::function<void(T&)>& setUp = {}, const Pose& pose = {}) {
        const Template source = [&](Object& root) {
            T& component = root.Add<T>();
            if (setUp) setUp(component);
        };
        return *Instantiate(source, pose).template Get<T>();
    }

    double framesPerSecond = 60;
    SimulatedClock clock;
    std::optional<Engine> engine;

private:
    std::vector<std::string> logLines;
};

/// `EXPECT_THAT(position, IsNear({1, 0, 2}))`
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

}  // namespace kestrun

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
