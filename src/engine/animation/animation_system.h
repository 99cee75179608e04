/// Runs every running animator once a frame, after the game's own ticks, routines and tweens.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/system.h"

namespace kestrun {

class AnimationSystem final : public System {
public:
    void Run(Phase phase) override;

private:
    friend class Animator;

    void Join(Animator& animator) { animators.push_back(animator); }
    void Leave(Animator& animator);

    std::vector<Ref<Animator>> animators;
};

}  // namespace kestrun
