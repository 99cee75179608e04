/*
 * Checks the easing curves and the clocks through direct calls, without a fixture. One test sweeps
 * each curve of the table for its ends, its clamping outside 0 to 1 and its continuity, and
 * another pins single values that tell the curves apart. The clock test moves simulated time by
 * hand and holds the system clock only to loose bounds.
 */
#include <gtest/gtest.h>

#include "engine/time/clock_source.h"
#include "engine/time/ease.h"

namespace kestrun {
namespace {

constexpr Ease eases[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic,
                          Ease::OutQuart, Ease::InOutSine, Ease::OutBack, Ease::OutBounce};

TEST(Ease, CurvesRunFromZeroToOneWithoutJumps) {
    for (Ease ease : eases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-6f);
        EXPECT_EQ(Eased(ease, -3), Eased(ease, 0));
        EXPECT_EQ(Eased(ease, 4), Eased(ease, 1));
        constexpr int steps = 1000;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // Steps of 0.001 with a limit of 0.02 allow a slope of about 20, so steep curves pass
            // and a jump between two pieces of a curve fails.
            ASSERT_LT(std::abs(Eased(ease, t) - Eased(ease, t - 1.f / steps)), 0.02f) << t;
        }
    }
}

TEST(Ease, ShapesDifferWhereTheyShould) {
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    // The first half rises as 2t², and 2 * 0.25² is 0.125.
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
    EXPECT_FLOAT_EQ(Eased(Ease::OutBounce, 1 / 2.75f), 1);  // the first landing
}

TEST(ClockSource, SimulatedTimeStandsStillUntilAdvanced) {
    SimulatedClock clock;
    const auto start = clock.Calendar();
    EXPECT_EQ(clock.Seconds(), 0);
    clock.Advance(1.5);
    EXPECT_EQ(clock.Seconds(), 1.5);
    EXPECT_EQ(clock.Calendar() - start, std::chrono::milliseconds(1500));
    // A fresh clock begins at the same calendar time, so simulated runs repeat exactly.
    EXPECT_EQ(start, SimulatedClock().Calendar());

    const SystemClock system;
    const double before = system.Seconds();
    EXPECT_GE(system.Seconds(), before);
    EXPECT_LT(std::chrono::abs(system.Calendar() - std::chrono::system_clock::now()), std::chrono::seconds(1));
}

}  // namespace
}  // namespace kestrun
