/*
 * Carries out what a behaviour asks for itself: switching, removal, routines and delayed calls.
 * The work is passed on to Lifecycle, RoutineRunner or DelayedCalls, while the flags kept here
 * decide whether there is anything to pass on. The base ticks only note that they were not
 * overridden.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/detail/lifecycle.h"
#include "engine/time/detail/delayed_calls.h"
#include "engine/time/detail/routine_runner.h"

namespace kestrun {

Component::~Component() {
    Lifecycle::Forget(*this);
    StopAllRoutines();
    if (hasScheduledCalls) DelayedCalls::CancelAll(*this);
}

void Component::SetEnabled(bool on) {
    if (switchedOn == on) return;
    switchedOn = on;
    // On an inactive object only the switch changes; Lifecycle reads it when the object becomes
    // active.
    if (!object || !object->activeInScene || ending) return;
    if (!on) {
        if (running) Lifecycle::Disable(*this);
    } else if (!awaitsBatch && !running) {
        Lifecycle::Activate(*this);
    }
}

void Component::Remove() { Lifecycle::QueueRemove(*this); }

RoutineHandle Component::Run(Routine routine, std::string_view name) {
    if (!object || !object->activeInScene || ending) return {};
    // Drops the handles of finished routines, so that the list does not grow with every start.
    std::erase_if(routines, [](RoutineHandle running) { return !running.IsRunning(); });
    return RoutineRunner::Start(*this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) {
    // Walks a copy, since stopping a routine may change the list.
    for (RoutineHandle running : std::vector(routines)) {
        if (RoutineRunner::NameOf(running) == name) running.Stop();
    }
}

void Component::StopAllRoutines() {
    for (RoutineHandle running : std::exchange(routines, {})) running.Stop();
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    // Never cleared here: it only spares components that never scheduled anything a search.
    hasScheduledCalls = true;
    DelayedCalls::Add(*this, seconds, 0, nullptr, std::move(call));
}

void Component::CancelAllCalls() {
    if (hasScheduledCalls) DelayedCalls::CancelAll(*this);
}

void Component::Schedule(float seconds, float interval, Operation operation) {
    hasScheduledCalls = true;
    DelayedCalls::Add(*this, seconds, interval, operation, {});
}

void Component::Cancel(Operation operation) {
    if (hasScheduledCalls) DelayedCalls::Cancel(*this, operation);
}

bool Component::IsPending(Operation operation) const {
    return hasScheduledCalls && DelayedCalls::IsPending(*this, operation);
}

void Component::WatchObject() {
    // The object's flag lets TellWatchers be skipped altogether. Needs `object`, so not for
    // constructors.
    watchesObject = true;
    object->isWatched = true;
}

// TickList::Run reads this bit after the call and takes the component off that list.
void Component::Tick() { unusedTicks |= 1 << frameTick; }
void Component::LateTick() { unusedTicks |= 1 << lateTick; }
void Component::PhysicsTick() { unusedTicks |= 1 << physicsTick; }

}  // namespace kestrun
