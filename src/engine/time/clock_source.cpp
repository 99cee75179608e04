#include "engine/time/clock_source.h"

namespace kestrun {

namespace {

using namespace std::chrono;

// A simulated run's calendar starts on a fixed day, so that anything dated comes out the same.
constexpr sys_days simulatedStart = 2024y / January / 1;

}  // namespace

double SystemClock::Seconds() const { return duration<double>(steady_clock::now().time_since_epoch()).count(); }

system_clock::time_point SystemClock::Calendar() const { return system_clock::now(); }

system_clock::time_point SimulatedClock::Calendar() const {
    return simulatedStart + duration_cast<system_clock::duration>(duration<double>(now.load()));
}

}  // namespace kestrun
