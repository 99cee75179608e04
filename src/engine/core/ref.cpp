#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrun {

namespace {

/// Counters are never freed, so a reference can always read the one it holds. A counter that moved on at its
/// referent's end is handed to the next referent, whose references start from its new value.
struct LifeCounters {
    std::deque<uint32_t> counters;
    std::vector<uint32_t*> free;

    uint32_t* Take() {
        if (free.empty()) return &counters.emplace_back(0);
        uint32_t* counter = free.back();
        free.pop_back();
        return counter;
    }
};

LifeCounters& Counters() {
    static LifeCounters counters;
    return counters;
}

}  // namespace

Referent::Referent() : life(Counters().Take()) {}

Referent::~Referent() {
    ++*life;
    Counters().free.push_back(life);
}

void ThrowGoneReference(const std::type_info& pointerType, bool wasSet) {
    throw std::logic_error(
        std::string(wasSet ? "used a reference whose target is gone: " : "used an empty reference: ") +
        pointerType.name());
}

}  // namespace kestrun
