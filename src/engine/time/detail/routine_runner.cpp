/*
 * Runs coroutines on behalf of components. Launch puts a routine in a slot of one shared list and
 * runs it to its first wait; each co_await goes through the promise to an Await method, which
 * notes in the slot what is waited for. RunDue resumes those whose wait is over, and a routine
 * that ends or is stopped gives its slot back. Resuming any routine may start others and so move
 * the list, which is why slots are looked up again afterwards.
 */
#include "engine/time/detail/routine_runner.h"

#include <exception>
#include <vector>

#include "engine/core/fault.h"
#include "engine/scene/detail/lifecycle.h"
#include "engine/time/time.h"

namespace kestrun {

namespace {

/// Waits in seconds end this much early, so that sums of frame times that should meet a wait do meet it.
constexpr double timeTolerance = 1e-6;

// Resume sets None before a routine runs, and RunDue never takes a routine in that state as due.
enum class WaitKind { None, Frame, EndOfFrame, GameTime, RealTime, Routine };

struct RunningRoutine {
    uint32_t generation = 1;  ///< moves on when the slot is freed, so that old handles name nothing
    bool live = false;
    // Set by Stop. A routine that is executing keeps its slot until it suspends, but no longer
    // counts as running.
    bool stopped = false;
    bool executing = false;
    Routine::Frame frame;
    Ref<Component> owner;
    // Not a copy, so the text must outlive the routine.
    std::string_view name;
    WaitKind wait = WaitKind::None;
    // RunDue passes the routine over until the frame count is beyond this. One less than the
    // current frame lets it go on within the same frame.
    int64_t sinceFrame = 0;
    // In seconds, on the clock that `wait` names.
    double until = 0;
    RoutineHandle awaited;
    RoutineHandle parent;  ///< the routine that runs this one as a part of itself
    RoutineHandle part;
};

// Shrinks only in Reset. Until then a slot number stays valid, and a freed slot waits in
// `freeSlots` to be used again.
std::vector<RunningRoutine> routines;
std::vector<uint32_t> freeSlots;
bool inEndOfFramePass = false;

}  // namespace

/// Reaches the private fields of a handle.
struct HandleAccess {
    static uint32_t Slot(RoutineHandle handle) { return handle.slot; }
    static RoutineHandle Make(uint32_t slot, uint32_t generation) {
        RoutineHandle handle;
        handle.slot = slot;
        handle.generation = generation;
        return handle;
    }
};

namespace {

// Null if the slot has been freed or used again since the handle was made. The pointer holds only
// until the list grows, which any Launch may cause.
RunningRoutine* Find(RoutineHandle handle) {
    const uint32_t slot = HandleAccess::Slot(handle);
    if (slot >= routines.size()) return nullptr;
    RunningRoutine& routine = routines[slot];
    return routine.live && HandleAccess::Make(slot, routine.generation) == handle ? &routine : nullptr;
}

}  // namespace

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, std::string_view name) {
    return Launch(owner, std::move(routine), name, {});
}

RoutineHandle RoutineRunner::Launch(Component& owner, Routine routine, std::string_view name, RoutineHandle parent) {
    uint32_t slot;
    if (freeSlots.empty()) {
        slot = static_cast<uint32_t>(routines.size());
        routines.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    RunningRoutine& entry = routines[slot];
    entry.live = true;
    entry.stopped = false;
    // From here on the list owns the frame, and Free or Reset destroys it.
    entry.frame = std::exchange(routine.frame, nullptr);
    entry.owner = owner;
    entry.name = name;
    entry.parent = parent;
    entry.part = {};
    const RoutineHandle handle = HandleAccess::Make(slot, entry.generation);
    // Needed before the first resume, as every co_await passes `self` on to find its slot.
    entry.frame.promise().self = handle;
    // Known to its owner before it runs, so that it stops if it hides its own object on the way to its first wait.
    if (!parent.IsRunning()) owner.routines.push_back(handle);
    // The routine may end within this call, so the handle returned may already name nothing.
    // `entry` may have moved and is not to be used after it.
    Resume(slot);
    return handle;
}

bool RoutineRunner::IsRunning(RoutineHandle routine) {
    const RunningRoutine* found = Find(routine);
    return found && !found->stopped;
}

void RoutineRunner::Stop(RoutineHandle routine) {
    RunningRoutine* found = Find(routine);
    if (!found || found->stopped) return;
    found->stopped = true;
    // Read before the slot is given up, since destroying the frame may run code that uses the slot
    // again.
    const RoutineHandle part = found->part;
    // A coroutine cannot be destroyed while it runs, so one that stops itself is only marked here,
    // and Resume frees it once it suspends.
    if (!found->executing) Free(HandleAccess::Slot(routine));
    Stop(part);
}

std::string_view RoutineRunner::NameOf(RoutineHandle routine) {
    const RunningRoutine* found = Find(routine);
    return found ? found->name : std::string_view();
}

void RoutineRunner::Resume(uint32_t slot) {
    const Routine::Frame frame = routines[slot].frame;
    routines[slot].wait = WaitKind::None;
    routines[slot].executing = true;
    frame.resume();
    // The routine may have started others, which can move the list.
    RunningRoutine& after = routines[slot];
    after.executing = false;
    if (!frame.done() && !after.stopped) return;

    // Worked out before Free, after which the frame is gone and cannot be asked.
    const bool finished = frame.done() && !after.stopped;
    const RoutineHandle parent = after.parent;
    Free(slot);
    // After a stop the parent is not resumed from here; RunDue finds that what it awaited no
    // longer runs.
    if (!finished) return;
    // The routine that ran this one as a part goes on at once.
    if (RunningRoutine* waiting = Find(parent); waiting && !waiting->stopped && !waiting->executing) {
        // A part that ends in its very first run does not get here, since its parent is still
        // executing inside AwaitPart, which answers with `isOver` instead.
        Resume(HandleAccess::Slot(parent));
    }
}

void RoutineRunner::Free(uint32_t slot) {
    RunningRoutine& entry = routines[slot];
    const Routine::Frame frame = std::exchange(entry.frame, nullptr);
    entry.live = false;
    entry.owner = nullptr;
    // Skips 0 when the count wraps, so that no live routine has generation 0.
    if (++entry.generation == 0) entry.generation = 1;
    freeSlots.push_back(slot);
    // Comes last because it runs the destructors of the routine's locals, which may call back into
    // the runner. By then the slot is free and `entry` is no longer needed.
    if (frame) frame.destroy();
}

void RoutineRunner::RunDue(Pass pass) {
    const int64_t frame = Time::FrameCount();
    const double gameNow = Time::Precise(Clock::Game) + timeTolerance;
    const double realNow = Time::Precise(Clock::Real) + timeTolerance;
    inEndOfFramePass = pass == Pass::EndOfFrame;

    // Routines put in new slots during the pass have just had their first run, and are left for a
    // later pass.
    const size_t count = routines.size();
    for (uint32_t slot = 0; slot < count; ++slot) {
        const RunningRoutine& routine = routines[slot];
        if (!routine.live || routine.stopped || routine.executing || routine.sinceFrame >= frame) continue;
        bool due = false;
        switch (routine.wait) {
            case WaitKind::Frame: due = pass == Pass::Frame; break;
            case WaitKind::EndOfFrame: due = pass == Pass::EndOfFrame; break;
            case WaitKind::GameTime: due = pass == Pass::Frame && routine.until <= gameNow; break;
            case WaitKind::RealTime: due = pass == Pass::Frame && routine.until <= realNow; break;
            // Looked at in both passes. If slot 2 ends during a pass, a routine in slot 5 that
            // awaits it goes on in the same pass, and one in slot 1 in the next.
            case WaitKind::Routine: due = !IsRunning(routine.awaited); break;
            case WaitKind::None: break;
        }
        if (due) Resume(slot);
    }
    inEndOfFramePass = false;
}

void RoutineRunner::Reset() {
    for (RunningRoutine& routine : routines) {
        if (routine.frame) routine.frame.destroy();
    }
    routines.clear();
    freeSlots.clear();
}

// A wait for the end of the frame asked for in frame 7 before that pass stores 6 and is due at the
// end of frame 7. Asked for during the pass it stores 7, and is due at the end of frame 8.
Routine::Wait RoutineRunner::AwaitFrame(RoutineHandle self, Pass pass) {
    // Always found, even if the routine has just stopped itself, because Stop leaves the slot of
    // an executing routine alone.
    RunningRoutine& routine = *Find(self);
    routine.wait = pass == Pass::Frame ? WaitKind::Frame : WaitKind::EndOfFrame;
    // A wait for the end of the frame that is asked for before that end comes within this frame.
    routine.sinceFrame = Time::FrameCount() - (pass == Pass::EndOfFrame && !inEndOfFramePass ? 1 : 0);
    return {};
}

Routine::Wait RoutineRunner::AwaitTime(RoutineHandle self, Clock clock, float seconds) {
    RunningRoutine& routine = *Find(self);
    routine.wait = clock == Clock::Game ? WaitKind::GameTime : WaitKind::RealTime;
    // Even a wait of 0 seconds, or of less, lasts until a later frame.
    routine.sinceFrame = Time::FrameCount();
    routine.until = Time::Precise(clock) + std::max(0.f, seconds);
    return {};
}

Routine::Wait RoutineRunner::AwaitRoutine(RoutineHandle self, RoutineHandle other) {
    // A routine waiting for itself would count as running for as long as it waited, and so never
    // go on.
    if (!IsRunning(other) || other == self) return {.isOver = true};
    RunningRoutine& routine = *Find(self);
    routine.wait = WaitKind::Routine;
    routine.sinceFrame = Time::FrameCount() - 1;
    routine.awaited = other;
    return {};
}

Routine::Wait RoutineRunner::AwaitPart(RoutineHandle self, Routine part) {
    // Refers to the component, not to the slot, so it stays good when Launch moves the list.
    Component& owner = *Find(self)->owner;
    const std::string_view name = Find(self)->name;
    const RoutineHandle running = Launch(owner, std::move(part), name, self);
    if (!IsRunning(running)) return {.isOver = true};
    // Looked up only now, since Launch may have moved the list.
    RunningRoutine& routine = *Find(self);
    // Stop follows this to the part, which the owner's own list does not hold when a running
    // parent started it.
    routine.part = running;
    routine.wait = WaitKind::Routine;
    routine.sinceFrame = Time::FrameCount() - 1;
    routine.awaited = running;
    return {};
}

// Called while the exception is being handled, so the bare throw raises it again to sort it by
// type. The routine then ends as if it had returned, and a parent that awaits it goes on.
void RoutineRunner::Failed(RoutineHandle self) {
    const RunningRoutine* routine = Find(self);
    try {
        throw;
    } catch (const std::exception& error) {
        if (routine && routine->owner) {
            ReportStepFault(*routine->owner, error);
        } else {
            Faults::Report("a routine", error);
        }
    } catch (...) {
        Faults::Report("a routine threw something that is not an exception");
    }
}

bool RoutineHandle::IsRunning() const { return RoutineRunner::IsRunning(*this); }
void RoutineHandle::Stop() const { RoutineRunner::Stop(*this); }

void Routine::promise_type::unhandled_exception() { RoutineRunner::Failed(self); }
Routine::Wait Routine::promise_type::await_transform(NextFrame) {
    return RoutineRunner::AwaitFrame(self, RoutineRunner::Pass::Frame);
}
Routine::Wait Routine::promise_type::await_transform(EndOfFrame) {
    return RoutineRunner::AwaitFrame(self, RoutineRunner::Pass::EndOfFrame);
}
Routine::Wait Routine::promise_type::await_transform(Seconds wait) {
    return RoutineRunner::AwaitTime(self, Clock::Game, wait.length);
}
Routine::Wait Routine::promise_type::await_transform(RealSeconds wait) {
    return RoutineRunner::AwaitTime(self, Clock::Real, wait.length);
}
Routine::Wait Routine::promise_type::await_transform(RoutineHandle other) {
    return RoutineRunner::AwaitRoutine(self, other);
}
// Takes the routine over rather than a handle to it: the part starts here, and is stopped along
// with the routine that awaits it.
Routine::Wait Routine::promise_type::await_transform(Routine&& part) {
    return RoutineRunner::AwaitPart(self, std::move(part));
}

}  // namespace kestrun
