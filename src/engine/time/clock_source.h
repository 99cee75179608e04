/// Where all time comes from. A run without a window replaces the system's clock with a simulated one.
#pragma once

#include <atomic>
#include <chrono>

namespace kestrun {

/// Safe to read on any thread.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    /// Since some fixed moment; never goes back.
    virtual double Seconds() const = 0;
    virtual std::chrono::system_clock::time_point Calendar() const = 0;
};

class SystemClock final : public ClockSource {
public:
    double Seconds() const override;
    std::chrono::system_clock::time_point Calendar() const override;
};

/// Stands still until it is advanced. Its calendar always starts at the same date.
class SimulatedClock final : public ClockSource {
public:
    void Advance(double seconds) { now = now + seconds; }

    double Seconds() const override { return now; }
    std::chrono::system_clock::time_point Calendar() const override;

private:
    std::atomic<double> now = 0;
};

}  // namespace kestrun
