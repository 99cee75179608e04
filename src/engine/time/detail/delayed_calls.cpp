/*
 * Keeps the delayed calls of all components in one list, timed by the game clock. Add appends to
 * it, cancelling only marks entries, and RunDue makes the calls that are due and then drops the
 * spent ones. Adding and cancelling while calls run therefore leave the indices that RunDue works
 * with as they were.
 */
#include "engine/time/detail/delayed_calls.h"

#include <algorithm>
#include <vector>

#include "engine/scene/detail/lifecycle.h"
#include "engine/time/time.h"

namespace kestrun {

namespace {

/// Calls fall due this much early, so that sums of frame times that should meet a delay do meet it.
constexpr double timeTolerance = 1e-6;

struct DelayedCall {
    Ref<Component> owner;
    Component::Operation operation;
    std::function<void()> call;
    double due;
    float interval;  ///< 0 for a call made once
    bool cancelled = false;
};

std::vector<DelayedCall> calls;

}  // namespace

void DelayedCalls::Add(Component& owner, float seconds, float interval, Component::Operation operation,
                       std::function<void()> call) {
    const double now = Time::Precise(Clock::Game);
    // A call added from within a call waits for the next RunDue even at 0 seconds, since the due
    // ones are picked beforehand.
    calls.push_back({owner, operation, std::move(call), now + std::max(0.f, seconds), std::max(0.f, interval)});
}

void DelayedCalls::Cancel(const Component& owner, Component::Operation operation) {
    for (DelayedCall& pending : calls) {
        if (pending.owner.Get() == &owner && pending.operation == operation) pending.cancelled = true;
    }
}

bool DelayedCalls::IsPending(const Component& owner, Component::Operation operation) {
    return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& pending) {
        return !pending.cancelled && pending.owner.Get() == &owner && pending.operation == operation;
    });
}

void DelayedCalls::CancelAll(const Component& owner) {
    for (DelayedCall& pending : calls) {
        if (pending.owner.Get() == &owner) pending.cancelled = true;
    }
}

void DelayedCalls::RunDue() {
    const double now = Time::Precise(Clock::Game);
    std::vector<size_t> due;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (!calls[i].cancelled && calls[i].owner && calls[i].due <= now + timeTolerance) due.push_back(i);
    }
    // Calls due at the same moment keep the order they were added in.
    std::stable_sort(due.begin(), due.end(), [](size_t a, size_t b) { return calls[a].due < calls[b].due; });

    for (size_t index : due) {
        // Calls made meanwhile may have grown the list, so look the entry up afresh each time.
        if (calls[index].cancelled || !calls[index].owner) continue;
        Component& owner = *calls[index].owner;
        const Component::Operation operation = calls[index].operation;
        if (calls[index].interval > 0) {
            // Counted from when it was due, not from now, so that lateness does not add up: with
            // an interval of 0.5, a call due at 1 and made at 1.2 is due next at 1.5.
            calls[index].due += calls[index].interval;
        } else {
            // Marked before the call is made, so that IsPending is already false inside it.
            calls[index].cancelled = true;
        }
        if (operation) {
            RunStep(owner, [&] { (owner.*operation)(); });
        } else {
            // A copy, since a call that adds another may move the list's entries, and with them
            // the function being run.
            const std::function<void()> call = calls[index].call;
            RunStep(owner, call);
        }
    }
    std::erase_if(calls, [](const DelayedCall& pending) { return pending.cancelled || !pending.owner; });
}

void DelayedCalls::Reset() { calls.clear(); }

}  // namespace kestrun
