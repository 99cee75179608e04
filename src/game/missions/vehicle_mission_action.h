/// The load operation that a mission vehicle leaves with the mission manager when it opens its start screen.
#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace kestrun::game {

/// Dropped if its vehicle is gone by the time the start comes.
class ClickAction {
public:
    ClickAction() = default;
    template <class Owner>
    ClickAction(Owner& owner, void (Owner::*load)()) : owner(owner), load([&owner, load] { (owner.*load)(); }) {}

    void operator()() const {
        if (owner && load) load();
    }

private:
    Ref<const Referent> owner;
    std::function<void()> load;
};

}  // namespace kestrun::game
