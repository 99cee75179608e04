#include "engine/core/engine.h"

#include <chrono>
#include <stdexcept>

#include <malloc.h>

#include "engine/core/fault.h"
#include "engine/core/main_thread.h"
#include "engine/core/static.h"
#include "engine/math/random.h"
#include "engine/scene/detail/lifecycle.h"
#include "engine/scene/detail/scene_list.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/detail/delayed_calls.h"
#include "engine/time/detail/frame_clock.h"
#include "engine/time/detail/routine_runner.h"
#include "engine/time/detail/tween_runner.h"

namespace kestrun {

void Engine::ClearFrameState() {
    Lifecycle::Reset();
    DelayedCalls::Reset();
    RoutineRunner::Reset();
    TweenRunner::Reset();
    MainThread::DropPosted();
}

Engine::Engine(const ClockSource& clock, const EngineSettings& settings) {
    if (current) throw std::logic_error("only one engine may run at a time");
    current = this;
    // Freed memory is kept for what comes next rather than handed back to the system at once, which costs some runs
    // two to three times their frame time. With the limit fixed, large blocks also keep pages of their own, which go
    // back as soon as they are freed, so that a long game does not hold on to every song it has played.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    Resettable::ResetAll();
    detail::FrameClock::Start(clock);
    SeedRandom(settings.seed);
    ClearFrameState();
    SceneList::Reset();
    Install<SavedValues>(settings.dataFolder);
}

Engine::~Engine() {
    SceneList::UnloadAll();
    ClearFrameState();
    while (!systems.empty()) {
        *systems.back().slot = nullptr;
        systems.pop_back();
    }
    current = nullptr;
}

void Engine::RunFrame() {
    const int physicsSteps = detail::FrameClock::BeginFrame();
    RunPhase(Phase::Input);
    // What came on since the last frame, a scene just loaded above all, starts before a touch can reach it: a
    // page that shows its buttons as it starts takes a tap of its first frame.
    Lifecycle::StartPending();
    RunPhase(Phase::Interface);
    MainThread::RunPosted();
    Lifecycle::StartPending();

    RunPhase(Phase::BeforePhysics);
    const auto physicsBegin = std::chrono::steady_clock::now();
    for (int step = 0; step < physicsSteps; ++step) {
        // What the last step enabled takes this one, as it would with a frame between them: at any frame rate alike.
        if (step > 0) Lifecycle::StartPending();
        detail::FrameClock::BeginPhysicsStep();
        Lifecycle::RunPhysicsTicks();
        RunPhase(Phase::PhysicsStep);
        detail::FrameClock::EndPhysicsStep();
    }
    RunPhase(Phase::AfterPhysics);
    physicsMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - physicsBegin).count();

    Lifecycle::RunTicks();
    DelayedCalls::RunDue();
    RoutineRunner::RunDue(RoutineRunner::Pass::Frame);
    TweenRunner::Update();
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    Lifecycle::RunLateTicks();

    RunPhase(Phase::Particles);
    RunPhase(Phase::Sound);
    RunPhase(Phase::Draw);
    RoutineRunner::RunDue(RoutineRunner::Pass::EndOfFrame);
    Lifecycle::EndDue();
    SceneList::ApplyPending();
}

void Engine::SetFocus(bool hasFocus) {
    if (focused == hasFocus) return;
    focused = hasFocus;
    for (size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i].system;
        Guarded("a system's focus change", [&] { system.FocusChanged(hasFocus); });
    }
    for (const Ref<Object>& object : Scenes::FindAll([](const Object&) { return true; })) {
        if (object) object->Deliver([&](Component& component) { component.FocusChanged(hasFocus); });
    }
}

void Engine::Adopt(System*& slot, std::unique_ptr<System> system) {
    if (slot) throw std::logic_error("a system was installed twice");
    slot = system.get();
    systems.push_back({&slot, std::move(system)});
}

void Engine::RunPhase(Phase phase) {
    // A system made during the phase joins it at once.
    for (size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i].system;
        Guarded("a system", [&] { system.Run(phase); });
    }
}

}  // namespace kestrun
