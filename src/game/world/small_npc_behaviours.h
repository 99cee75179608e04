/// Small behaviours of scene characters: a thug's pose, a smooth turn toward the hero, and a runner who runs to a
/// point and is gone.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class Animator;
class NavAgent;
}  // namespace kestrun

namespace kestrun::game {

/// Holds the thug pose of layer 5 while it is on.
class GundaAnimCustomise : public Component {
public:
    static constexpr int thugLayer = 5;

    Ref<Animator> animator;

    void EnableThuddaAnim();
    void DisableThuddaAnim();

protected:
    void Enabled() override;
    void Disabled() override;
};

/// Turns its object toward the hero, every few frames.
class LookAtSmoth : public Component {
public:
    Ref<Object> lookTarget;
    float performantDelayedFrames = 1;  ///< frames between turns
    float lookSpeed = 5;                ///< times the frame time, the share of the turn made each time

protected:
    void Started() override;

private:
    Routine Look();
};

/// Runs to its target and is gone a few seconds after each start.
class RunGirl : public Component {
public:
    static constexpr float lifetime = 3;  // s

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Object> target;

    void Deactive();

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
