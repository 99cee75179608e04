#include "engine/core/fault.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/core.h>

namespace kestrun {

namespace {

constexpr size_t mostKept = 100;  // faults held between two calls of `Take`; a loop of slips would fill memory

struct FaultState {
    std::mutex mutex;
    std::vector<std::string> kept;
};

FaultState& State() {
    static FaultState state;
    return state;
}

}  // namespace

void Faults::Report(std::string_view text) {
    FaultState& state = State();
    std::lock_guard lock(state.mutex);
    fmt::print(stderr, "fault: {}\n", text);
    if (state.kept.size() < mostKept) state.kept.emplace_back(text);
}

void Faults::Report(std::string_view where, const std::exception& error) {
    Report(fmt::format("in {}: {}", where, error.what()));
}

std::vector<std::string> Faults::Take() {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().kept, {});
}

}  // namespace kestrun
