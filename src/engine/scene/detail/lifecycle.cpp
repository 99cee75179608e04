/*
 * Drives components through their steps. Activate and Deactivate first flip a whole tree's
 * activeInScene flags, then run steps over a sorted batch of its components; Enable and Disable
 * put single components on the tick lists and take them off. Enabled components wait in toStart
 * until StartPending, and are not ticked before that. Removal and destruction are only queued, and
 * EndDue carries them out, so the raw pointers in a batch outlast the steps run over it. Since a
 * step may change anything, conditions are tested again just before each step.
 */
#include "engine/scene/detail/lifecycle.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include <cxxabi.h>

#include "engine/core/fault.h"
#include "engine/time/time.h"

namespace kestrun {

void ReportStepFault(const Component& component, const std::exception& error) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. On failure the raw
    // type name is reported.
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
    Faults::Report(
        fmt::format("{} on {}", status == 0 ? type.get() : typeid(component).name(), component.Self().Path()), error);
}

/// The kinds of tick that each type of component leaves alone, as found on the first of its kind to be called, so
/// that later ones of that type never join those lists.
class UnusedTicks {
public:
    // Gives 0 for a type not seen yet, which then joins every list and is found out by its first
    // calls.
    static uint8_t Of(const Component& component) {
        const std::type_info* type = &typeid(component);
        for (const auto& [known, bits] : types) {
            if (known == type) return bits;
        }
        return 0;
    }

    static void Learn(const Component& component, uint8_t bit) {
        const std::type_info* type = &typeid(component);
        for (auto& [known, bits] : types) {
            if (known == type) {
                bits |= bit;
                return;
            }
        }
        types.emplace_back(type, bit);
    }

private:
    // A program has a few dozen types of component: a list is quicker to search than a map.
    static inline std::vector<std::pair<const std::type_info*, uint8_t>> types;
};

/// One list of the components that take a kind of tick, in order of `Order`, then of enabling. Removal leaves a
/// hole that is closed after the pass, so that steps may enable and disable anything while the list is walked.
class TickList {
public:
    // The slot is the component's index in its bucket, which lets Remove find it without a search.
    void Add(Component& component, int kind) {
        std::vector<Component*>& items = buckets[component.Order()].items;
        component.tickSlots[kind] = static_cast<int32_t>(items.size());
        items.push_back(&component);
    }

    // A slot of -1 means not listed, so a second removal does nothing. Order must still return
    // what it did at Add, or the slot would be looked up in the wrong bucket.
    void Remove(Component& component, int kind) {
        int32_t& slot = component.tickSlots[kind];
        if (slot < 0) return;
        Bucket& bucket = buckets[component.Order()];
        bucket.items[slot] = nullptr;
        bucket.hasHoles = true;
        slot = -1;
    }

    template <int kind>
    void Run() {
        constexpr uint8_t unused = 1 << kind;
        for (auto& [order, bucket] : buckets) {
            // Fixed before the walk, so what a step adds to this bucket waits for the next pass. A
            // bucket of a higher order is still to come, and its additions are reached in this
            // one.
            const size_t count = bucket.items.size();
            for (size_t i = 0; i < count; ++i) {
                // A step may add to the list, which can move it, but the first `count` stay where they are.
                Component* component = bucket.items.data()[i];
                if (!component || !component->started) continue;
                RunStep(*component, [&] { Call<kind>(*component); });
                // Read after the step, so a component must outlive its own tick; Remove and
                // Destroy keep to that by only queueing.
                if (component->unusedTicks & unused) {
                    Remove(*component, kind);
                    UnusedTicks::Learn(*component, unused);
                }
            }
        }
        // Holes are closed only once every bucket is walked, as a step may remove from any of
        // them.
        for (auto& [order, bucket] : buckets) Close(bucket, kind);
    }

    void Clear() { buckets.clear(); }

private:
    struct Bucket {
        std::vector<Component*> items;
        bool hasHoles = false;
    };

    template <int kind>
    static void Call(Component& component) {
        if constexpr (kind == Component::frameTick) {
            component.Tick();
        } else if constexpr (kind == Component::lateTick) {
            component.LateTick();
        } else {
            component.PhysicsTick();
        }
    }

    static void Close(Bucket& bucket, int kind) {
        if (!bucket.hasHoles) return;
        std::erase(bucket.items, nullptr);
        // The survivors have moved up, so their slots are written anew: in [A, null, C], C goes
        // from slot 2 to slot 1.
        for (size_t i = 0; i < bucket.items.size(); ++i) bucket.items[i]->tickSlots[kind] = static_cast<int32_t>(i);
        bucket.hasHoles = false;
    }

    std::map<int, Bucket> buckets;
};

namespace {

struct PendingDestroy {
    Ref<Object> object;
    double due;
};

/// Frame ticks, late ticks and physics ticks.
constexpr int tickKindCount = 3;

// The Refs let an entry outlast what it points to; each reader tests for that before use.
struct LifecycleState {
    std::array<TickList, tickKindCount> ticks;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> toRemove;
    std::vector<PendingDestroy> toDestroy;
};

LifecycleState state;

/// A list for one batch, whose memory is used again by later batches. Batches may nest.
template <class T>
class Scratch {
public:
    Scratch() {
        if (spare.empty()) return;
        items = std::move(spare.back());
        spare.pop_back();
    }
    // Clearing keeps the capacity, which is what the next batch gains. A nested batch finds this
    // list still taken and uses another, so `spare` grows no longer than the deepest nesting so
    // far.
    ~Scratch() {
        items.clear();
        spare.push_back(std::move(items));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return items; }
    std::vector<T>* operator->() { return &items; }

private:
    static inline std::vector<std::vector<T>> spare;
    std::vector<T> items;
};

void Collect(Object& object, std::vector<Object*>& into) {
    into.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), into);
}

}  // namespace

// Checks the order while gathering, so that the usual case of equal orders needs no sort. Orders
// 0, 0, 5, -1 fail at the last and are sorted to -1, 0, 0, 5; the stable sort keeps the two zeros
// in tree order.
void Lifecycle::ComponentsBelow(const std::vector<Object*>& objects, std::vector<Component*>& found) {
    bool ordered = true;
    for (Object* object : objects) {
        for (const auto& component : object->components) {
            ordered = ordered && (found.empty() || found.back()->Order() <= component->Order());
            found.push_back(component.get());
        }
    }
    if (ordered) return;
    std::stable_sort(found.begin(), found.end(), [](Component* a, Component* b) { return a->Order() < b->Order(); });
}

void Lifecycle::SwitchInScene(Object& top, bool on, std::vector<Component*>& batch) {
    Scratch<Object*> objects;
    const auto mark = [&](auto& self, Object& object) -> void {
        // Ends the whole branch here: below an inactive or dormant object nothing can be active in
        // the scene.
        if (object.activeInScene == on || (on && (!object.active || object.dormant))) return;
        object.activeInScene = on;
        objects->push_back(&object);
        for (const auto& child : object.children) self(self, *child);
    };
    mark(mark, top);
    if (!objects->empty()) top.Revise();
    ComponentsBelow(*objects, batch);
}

// No step runs until the whole tree is flagged, so a Created step already sees all of it as
// active.
void Lifecycle::Activate(Object& top) {
    Scratch<Component*> scratch;
    SwitchInScene(top, true, *scratch);
    const std::vector<Component*>& batch = *scratch;
    // Marks what this batch will enable. SetEnabled leaves marked components alone, so a Created
    // step that switches one off and on again cannot bring its Enabled forward.
    for (Component* component : batch) component->awaitsBatch = component->switchedOn && !component->running;
    for (Component* component : batch) {
        if (component->created || component->ending || !component->object->activeInScene) continue;
        component->created = true;
        RunStep(*component, [&] { component->Created(); });
    }
    for (Component* component : batch) {
        // The mark is cleared even when the component is no longer fit to be enabled, or
        // SetEnabled would go on waiting for a batch that is over.
        if (!std::exchange(component->awaitsBatch, false)) continue;
        if (component->switchedOn && !component->running && !component->ending && component->object->activeInScene) {
            Enable(*component);
        }
    }
}

void Lifecycle::Activate(Component& component) {
    if (!component.created) {
        component.created = true;
        RunStep(component, [&] { component.Created(); });
    }
    // Created may have switched the component off or deactivated its object, so everything is
    // tested after it.
    if (component.switchedOn && !component.running && !component.ending && component.object->activeInScene) {
        Enable(component);
    }
}

void Lifecycle::Deactivate(Object& top) {
    Scratch<Component*> scratch;
    SwitchInScene(top, false, *scratch);
    const std::vector<Component*>& batch = *scratch;
    for (Component* component : batch) {
        // The Disabled step of an earlier component may have made this object active again.
        if (component->running && !component->object->activeInScene) Disable(*component);
    }
    for (Component* component : batch) {
        // Also reaches components that were switched off, whose routines go on until the object is
        // deactivated.
        if (!component->object->activeInScene) component->StopAllRoutines();
    }
}

// `running` is set and the lists are joined before Enabled runs, so that the step may switch its
// own component off again and have both undone.
void Lifecycle::Enable(Component& component) {
    component.running = true;
    component.object->Revise();
    component.unusedTicks |= UnusedTicks::Of(component);
    for (int kind = 0; kind < Component::tickKinds; ++kind) {
        if (!(component.unusedTicks & (1 << kind)) && component.tickSlots[kind] < 0) {
            state.ticks[kind].Add(component, kind);
        }
    }
    // A component disabled and enabled again before its start is queued twice; StartPending passes
    // over the second entry.
    if (!component.started) state.toStart.emplace_back(component);
    RunStep(component, [&] { component.Enabled(); });
}

// Leaves the lists before the step, so a component disabled in the middle of a pass is not ticked
// again in it.
void Lifecycle::Disable(Component& component) {
    component.running = false;
    component.object->Revise();
    for (int kind = 0; kind < Component::tickKinds; ++kind) state.ticks[kind].Remove(component, kind);
    RunStep(component, [&] { component.Disabled(); });
}

void Lifecycle::StartPending() {
    // Goes by index, because a Started step may enable more components; these are appended,
    // perhaps moving the list, and start in this same call.
    for (size_t i = 0; i < state.toStart.size(); ++i) {
        Component* component = state.toStart[i].Get();
        // One that is not running is dropped here; Enable queues it again, as `started` is still
        // false.
        if (!component || component->started || !component->running) continue;
        // Set before the step, so a Started that throws is not repeated and the ticks begin all
        // the same.
        component->started = true;
        RunStep(*component, [&] { component->Started(); });
    }
    state.toStart.clear();
}

void Lifecycle::RunPhysicsTicks() { state.ticks[Component::physicsTick].Run<Component::physicsTick>(); }
void Lifecycle::RunTicks() { state.ticks[Component::frameTick].Run<Component::frameTick>(); }
void Lifecycle::RunLateTicks() { state.ticks[Component::lateTick].Run<Component::lateTick>(); }

void Lifecycle::QueueDestroy(Object& object, double dueGameTime) { state.toDestroy.push_back({object, dueGameTime}); }

void Lifecycle::QueueRemove(Component& component) { state.toRemove.emplace_back(component); }

// `ending` comes first, so that no step can enable the component or start a routine on it again.
// Destroyed runs at most once, and not at all without a Created.
void Lifecycle::EndComponent(Component& component) {
    component.ending = true;
    if (component.running) Disable(component);
    component.StopAllRoutines();
    if (component.created && !component.destroyed) {
        component.destroyed = true;
        RunStep(component, [&] { component.Destroyed(); });
    }
}

void Lifecycle::EndDue() {
    // The list is taken out whole, so removals asked for by these steps wait for the next call.
    for (const Ref<Component>& removal : std::exchange(state.toRemove, {})) {
        Component* component = removal.Get();
        if (!component) continue;
        EndComponent(*component);
        Object& object = *component->object;  // the erase below frees the component
        std::erase_if(object.components, [&](const auto& held) { return held.get() == component; });
        object.Revise();
    }

    const double now = Time::Precise(Clock::Game);
    std::vector<Object*> due;
    // Entries leave the queue before any step runs, so steps may queue more. With `now` at 12.5,
    // one due at 12.5 goes and one due at 12.6 stays.
    std::erase_if(state.toDestroy, [&](const PendingDestroy& pending) {
        if (!pending.object) return true;
        if (pending.due > now) return false;
        due.push_back(pending.object.Get());
        return true;
    });
    if (!due.empty()) TearDown(std::move(due), false);
}

void Lifecycle::TearDown(Object& top, bool sceneUnloading) { TearDown(std::vector{&top}, sceneUnloading); }

void Lifecycle::TearDown(std::vector<Object*> tops, bool sceneUnloading) {
    // A top that lies below another goes with it.
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    std::erase_if(tops, [&](Object* top) {
        return std::any_of(tops.begin(), tops.end(),
                           [&](Object* other) { return other != top && top->IsWithin(*other); });
    });

    Scratch<Object*> objects;
    for (Object* top : tops) Collect(*top, *objects);
    // Done for all objects before the first step: `dormant` keeps SetActive and SwitchInScene from
    // bringing any of them back meanwhile.
    for (Object* object : *objects) {
        object->dormant = true;
        object->unloading = sceneUnloading;
        object->activeInScene = false;
    }

    Scratch<Component*> scratch;
    ComponentsBelow(*objects, *scratch);
    const std::vector<Component*>& batch = *scratch;
    for (Component* component : batch) component->ending = true;
    // Everything is disabled before anything is destroyed, so a Destroyed step finds no component
    // of the batch running.
    for (Component* component : batch) {
        if (component->running) Disable(*component);
    }
    // Walks the parents afresh at each call, since steps may move objects. A top is within itself,
    // so it goes wherever it was moved.
    const auto isGoing = [&](const Object& object) {
        return std::any_of(tops.begin(), tops.end(), [&](Object* top) { return object.IsWithin(*top); });
    };
    for (Component* component : batch) {
        if (isGoing(*component->object)) EndComponent(*component);
    }

    // What a step moved out of the dying trees lives on where it went.
    for (Object* object : *objects) {
        if (isGoing(*object)) continue;
        object->dormant = false;
        object->unloading = false;
        for (const auto& component : object->components) component->ending = false;
        // Parents were collected before their children. Activating a parent passes over a child
        // that is still dormant, and the child's own turn then finds its parent active.
        if (object->parent && object->parent->activeInScene) Activate(*object);
    }
    for (Object* top : tops) {
        // Dropping the pointer that Detach returns frees the tree. A top without a parent is held
        // by no list of children and is not freed here.
        if (top->parent) top->Detach();
    }
}

// The queues need no cleaning, as they hold Refs; only the tick lists hold plain pointers.
void Lifecycle::Forget(Component& component) {
    for (int kind = 0; kind < Component::tickKinds; ++kind) state.ticks[kind].Remove(component, kind);
}

void Lifecycle::Reset() {
    // Checked in here because tickKinds is private to Component, which has Lifecycle as a friend.
    static_assert(Component::tickKinds == tickKindCount);
    // The components' slots are not reset, so none may still be listed when this is called.
    for (TickList& list : state.ticks) list.Clear();
    state.toStart.clear();
    state.toRemove.clear();
    state.toDestroy.clear();
}

}  // namespace kestrun
