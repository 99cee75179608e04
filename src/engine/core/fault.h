/// Faults: slips in the program that the engine survives. They always print, and any one fails a test.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// Safe on any thread.
struct Faults {
    static void Report(std::string_view text);
    static void Report(std::string_view where, const std::exception& error);
    /// The faults since the last call; only the first hundred are kept.
    static std::vector<std::string> Take();
};

/// Runs `work`, and turns an exception into a fault.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Faults::Report(where, error);
    }
}

}  // namespace kestrun
