/// The base of every behaviour. The engine calls its steps; any step may change any object, its own included.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace kestrun {

struct Contact;

class Component : public Referent {
public:
    ~Component() override;

    /// Components of one size share slabs, so that those made one after another lie one after another.
    static void* operator new(size_t size) { return BlockPool::TakeSized(size); }
    static void operator delete(void* memory, size_t size) { BlockPool::ReleaseSized(memory, size); }

    /// The object that carries this component. Not yet known in a constructor.
    Object& Self() const { return *object; }

    /// The component's own switch.
    bool IsEnabled() const { return switchedOn; }
    void SetEnabled(bool on);
    /// True between `Enabled` and `Disabled`.
    bool IsRunning() const { return running; }
    /// Takes the component off its object at the end of the frame.
    void Remove();

    // Routines stop when the object is deactivated, but not when the component is switched off.

    /// Runs it up to its first wait; does nothing on an inactive object. `name` must outlive the routine.
    RoutineHandle Run(Routine routine, std::string_view name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    // Delayed calls wait in game time, go on while the object is inactive, and end with the component.

    template <class Owner>
    void CallAfter(float seconds, void (Owner::*operation)()) {
        Schedule(seconds, 0, static_cast<Operation>(operation));
    }
    template <class Owner>
    void CallRepeating(float firstDelay, float interval, void (Owner::*operation)()) {
        Schedule(firstDelay, interval, static_cast<Operation>(operation));
    }
    /// A call that only `CancelAllCalls` can cancel.
    void CallAfter(float seconds, std::function<void()> call);
    template <class Owner>
    void CancelCalls(void (Owner::*operation)()) {
        Cancel(static_cast<Operation>(operation));
    }
    template <class Owner>
    bool IsCallPending(void (Owner::*operation)()) const {
        return IsPending(static_cast<Operation>(operation));
    }
    void CancelAllCalls();

    // Steps that systems send through `Object::Deliver`. They also reach a component that is switched off.

    virtual void TriggerEntered(const Contact&) {}
    virtual void TriggerExited(const Contact&) {}
    virtual void Collided(const Contact&) {}
    /// Sent to what a particle hit and to its emitter, each with the other's object.
    virtual void ParticleCollided(Object& /*other*/) {}
    virtual void Received(std::string_view /*message*/) {}
    virtual void FocusChanged(bool /*focused*/) {}
    /// The animator's inverse-kinematics pass; only for running components.
    virtual void PoseLimbs() {}

    using Operation = void (Component::*)();

protected:
    /// Once, when the object first becomes active in the scene, also if the component is switched off.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first tick.
    virtual void Started() {}
    virtual void Disabled() {}
    /// Once, after `Disabled`, if it was created.
    virtual void Destroyed() {}

    /// Lower orders take each step first, within a batch and within a frame. Equal ones go in the order enabled.
    virtual int Order() const { return 0; }

    /// For the engine's components that mirror their object elsewhere: asks for `ObjectChanged`.
    void WatchObject();
    /// Comes in the middle of the change: only take a note. `Pose` comes again only after the world pose was read.
    virtual void ObjectChanged(ObjectChange) {}

private:
    friend class Object;
    friend class Lifecycle;
    friend class TickList;
    friend class RoutineRunner;

    enum TickKind { frameTick, lateTick, physicsTick, tickKinds };

    // A component that does not override one of these leaves that list on the first call, and costs nothing after.
    // They are private so that an override cannot call them by mistake.
    virtual void Tick();
    virtual void LateTick();
    virtual void PhysicsTick();

    void Schedule(float seconds, float interval, Operation operation);
    void Cancel(Operation operation);
    bool IsPending(Operation operation) const;

    // What a tick reads comes first, beside the table of steps, so that it shares a cache line with it.
    Object* object = nullptr;
    bool started = false;
    uint8_t unusedTicks = 0;  ///< a bit for each TickKind
    std::array<int32_t, tickKinds> tickSlots{-1, -1, -1};
    bool switchedOn = true;
    bool running = false;
    bool created = false;
    bool awaitsBatch = false;  ///< a batch that is under way will enable it
    bool ending = false;
    bool destroyed = false;
    bool watchesObject = false;
    bool hasScheduledCalls = false;
    std::vector<RoutineHandle> routines;
};

template <class Step>
void Object::Deliver(Step&& step) {
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (!component.created || component.destroyed) continue;
        try {
            step(component);
        } catch (const std::exception& error) {
            ReportFault(component, error);
        }
    }
}

}  // namespace kestrun
