/// The engine: it owns the scenes and the systems, and runs frames. There is one at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/system.h"

namespace kestrun {

class ClockSource;

struct EngineSettings {
    std::filesystem::path dataFolder;  ///< holds the saved values; empty keeps them in memory
    uint64_t seed = 1;
};

class Engine {
public:
    /// The clock must outlive the engine.
    explicit Engine(const ClockSource& clock, const EngineSettings& settings = {});
    /// Quits: unloads every scene, then writes the saved values.
    ~Engine();

    static Engine& Current() { return *current; }

    /// Runs one frame, which covers the time that the clock has moved since the last.
    void RunFrame();
    /// Wall-clock milliseconds that the last frame spent in physics steps, their ticks included.
    double LastPhysicsMilliseconds() const { return physicsMilliseconds; }

    void SetFocus(bool hasFocus);
    bool HasFocus() const { return focused; }

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// Makes the system `T`, as its subclass `Made` if given. Call it before anything uses `T`.
    template <class T, class Made = T, class... Args>
    Made& Install(Args&&... args) {
        auto system = std::make_unique<Made>(std::forward<Args>(args)...);
        Made& made = *system;
        Adopt(slot<T>, std::move(system));
        return made;
    }

    /// Null when nothing has made that system.
    template <class T>
    static T* Find() {
        return static_cast<T*>(slot<T>);
    }

private:
    template <class T>
    static inline System* slot = nullptr;

    struct Installed {
        System** slot;
        std::unique_ptr<System> system;
    };

    void Adopt(System*& slot, std::unique_ptr<System> system);
    void RunPhase(Phase phase);
    /// Drops what is left of frames: ticks, calls, routines, tweens, posted work.
    static void ClearFrameState();

    static inline Engine* current = nullptr;
    std::vector<Installed> systems;
    bool focused = true;
    bool quitRequested = false;
    double physicsMilliseconds = 0;
};

/// The running engine's system of that type. One that needs no arguments is made on first use.
template <class T>
T& SystemOf() {
    if (T* system = Engine::Find<T>()) return *system;
    if constexpr (std::is_default_constructible_v<T>) {
        return Engine::Current().Install<T>();
    } else {
        throw std::logic_error("a system was used before it was installed");
    }
}

}  // namespace kestrun
