/// Multicast events, for code and for the lists that content binds.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace kestrun {

/// Handlers run in the order they were added. Each has an owner, and is dropped once that owner is gone.
///
///     onClick.Add(hub, &GameplayController::PlayCarHorn);
///     onPress.Add(hub, &GameplayController::StartLaserBeamPower, true);
///     onDeath.Add(*this, [this] { ... });
template <class... Args>
class Event {
public:
    /// `handler` takes the event's arguments, or none.
    template <class Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void Add(const Referent& owner, Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            Append(owner, std::move(handler));
        } else {
            Append(owner, [handler](Args...) mutable { handler(); });
        }
    }

    /// Calls a method of the owner with `bound`, followed by the event's arguments if it takes them.
    template <class Owner, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method, Bound... bound) {
        Append(owner, [&owner, method, bound...]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner&, Bound..., Args...>) {
                (owner.*method)(bound..., args...);
            } else {
                (owner.*method)(bound...);
            }
        });
    }

    /// Removes every handler of that owner.
    void Remove(const Referent& owner) {
        for (const auto& entry : entries) {
            if (entry->owner.Get() == &owner) entry->owner = nullptr;
        }
        DropOrphans();
    }

    /// A handler added meanwhile waits for the next raise; one removed meanwhile is skipped.
    void Raise(Args... args) const {
        for (const auto& entry : std::vector(entries)) {
            if (entry->owner) Guarded("an event handler", [&] { entry->call(args...); });
        }
    }

private:
    struct Entry {
        Ref<const Referent> owner;
        std::function<void(Args...)> call;
    };

    void Append(const Referent& owner, std::function<void(Args...)> call) {
        DropOrphans();
        entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(call)}));
    }
    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

extern template class Event<>;

}  // namespace kestrun
