/// The engine's list of delayed calls. See `Component::CallAfter`.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace kestrun {

struct DelayedCalls {
    /// An `operation` of null calls `call` instead.
    static void Add(Component& owner, float seconds, float interval, Component::Operation operation,
                    std::function<void()> call);
    static void Cancel(const Component& owner, Component::Operation operation);
    static bool IsPending(const Component& owner, Component::Operation operation);
    static void CancelAll(const Component& owner);
    /// Makes the calls that are due, in the order they fell due.
    static void RunDue();
    static void Reset();
};

}  // namespace kestrun
