/// Systems: the engine's parts that keep state for all objects, such as the physics world or the renderer.
#pragma once

namespace kestrun {

/// The points of a frame at which systems run, in order. The comments give what the engine does in between.
enum class Phase {
    Input,
    Interface,
    // Posted work; `Started`.
    BeforePhysics,
    // `PhysicsTick` comes before each step.
    PhysicsStep,  ///< none or several times a frame
    AfterPhysics,
    // `Tick`; delayed calls, routines and tweens.
    Navigation,
    Animation,
    // `LateTick`.
    Particles,
    Sound,
    Draw,
    // End-of-frame routines; destruction; scene loads.
};

/// The engine holds at most one of each type. Systems end after the last object, latest first.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Run(Phase) {}
    virtual void FocusChanged(bool /*focused*/) {}
};

}  // namespace kestrun
