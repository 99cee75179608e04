/*
 * Collects the timings of frames and sums them up as one line of JSON. `AddFrame` keeps every
 * simulation time, so that `Json` can take percentiles later, but only a running total for physics
 * and the maxima for draw calls and triangles.
 */
#include "playtest/frame_stats.h"

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

#include "playtest/memory.h"

namespace playtest {
namespace {

/// The value below which that share of them lie.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Rounds to the nearest rank: of 5 values, share 0.5 gives 0.5 * 4 + 0.5 = 2.5, cut to index
    // 2, the middle one.
    const size_t index = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values[index];
}

}  // namespace

void FrameStats::AddFrame(double simulationMs, double physicsMs, const std::optional<Drawn>& drawn) {
    simulation.push_back(simulationMs);
    physicsTotalMs += physicsMs;
    // A frame that was not drawn adds no zero to the drawing times, which would pull their median
    // down.
    if (!drawn) return;
    drawing.push_back(drawn->milliseconds);
    mostDrawCalls = std::max(mostDrawCalls, drawn->drawCalls);
    mostTriangles = std::max(mostTriangles, drawn->triangles);
}

std::string FrameStats::Json(int objects) const {
    // The start value is 0.0 because its type is the type of the sum; an int 0 would cut off
    // fractions at each step.
    const double total = std::accumulate(simulation.begin(), simulation.end(), 0.0);
    const nlohmann::ordered_json figures{
        {"frames", simulation.size()},
        {"sim_ms_median", Percentile(simulation, 0.5)},
        {"sim_ms_p99", Percentile(simulation, 0.99)},
        {"sim_ms_max", simulation.empty() ? 0 : *std::ranges::max_element(simulation)},
        {"physics_ms_mean", simulation.empty() ? 0 : physicsTotalMs / double(simulation.size())},
        {"sim_ms_mean", simulation.empty() ? 0 : total / double(simulation.size())},
        {"draw_ms_median", Percentile(drawing, 0.5)},
        {"draw_calls_max", mostDrawCalls},
        {"triangles_max", mostTriangles},
        {"objects", objects},
        {"peak_mb", PeakMegabytes()},
        {"load_ms", latestLoadMs},
    };
    return figures.dump();
}

}  // namespace playtest
