/// The engine's list of running routines. See `Component::Run`.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace kestrun {

class RoutineRunner {
public:
    enum class Pass { Frame, EndOfFrame };

    /// Runs it up to its first wait.
    static RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
    static bool IsRunning(RoutineHandle routine);
    static void Stop(RoutineHandle routine);
    static std::string_view NameOf(RoutineHandle routine);
    /// Resumes the routines whose wait is over.
    static void RunDue(Pass pass);
    static void Reset();

    // What a routine's awaits ask of the runner.
    static Routine::Wait AwaitFrame(RoutineHandle self, Pass pass);
    static Routine::Wait AwaitTime(RoutineHandle self, Clock clock, float seconds);
    static Routine::Wait AwaitRoutine(RoutineHandle self, RoutineHandle other);
    static Routine::Wait AwaitPart(RoutineHandle self, Routine part);
    static void Failed(RoutineHandle self);

private:
    static RoutineHandle Launch(Component& owner, Routine routine, std::string_view name, RoutineHandle parent);
    static void Resume(uint32_t slot);
    static void Free(uint32_t slot);
};

}  // namespace kestrun
