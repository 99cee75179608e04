/// The engine's side of objects and components: activation batches, tick lists, starting and destruction.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun {

/// Reports what a step threw, naming the component and where it is.
void ReportStepFault(const Component& component, const std::exception& error);

/// Runs one step of a component; what it throws becomes a fault.
template <class Step>
void RunStep(Component& component, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ReportStepFault(component, error);
    }
}

class Lifecycle {
public:
    /// Runs the steps of everything below `top` that has just become active in the scene: every `Created` first,
    /// then every `Enabled`.
    static void Activate(Object& top);
    /// Runs `Disabled` below `top`, which has just become inactive in the scene, and stops its routines.
    static void Deactivate(Object& top);
    static void Activate(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);

    /// The `Started` step of everything enabled since the last call.
    static void StartPending();
    static void RunPhysicsTicks();
    static void RunTicks();
    static void RunLateTicks();

    static void QueueDestroy(Object& object, double dueGameTime);
    static void QueueRemove(Component& component);
    /// Ends what is due, at the end of a frame.
    static void EndDue();
    /// Disables, then destroys, the object and all below it, then frees them.
    static void TearDown(Object& top, bool sceneUnloading);
    static void TearDown(std::vector<Object*> tops, bool sceneUnloading);

    /// What a component that is freed leaves behind.
    static void Forget(Component& component);
    static void Reset();

private:
    /// In tree order, then by `Order`.
    static void ComponentsBelow(const std::vector<Object*>& objects, std::vector<Component*>& found);
    /// Takes `top` and the objects below it into the scene (`on`) or out of it, passing over a branch that is already
    /// so or, on the way in, is inactive or dormant; gathers the components of the objects it moved, as above.
    static void SwitchInScene(Object& top, bool on, std::vector<Component*>& batch);
    static void EndComponent(Component& component);
};

}  // namespace kestrun
