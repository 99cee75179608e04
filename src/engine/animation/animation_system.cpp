/*
 * Keeps the list of switched-on animators and advances the running ones in the animation phase.
 */
#include "engine/animation/animation_system.h"

#include "engine/core/fault.h"
#include "engine/time/time.h"

namespace kestrun {

// Also drops references to animators that are gone.
void AnimationSystem::Leave(Animator& animator) {
    std::erase_if(animators, [&](const Ref<Animator>& other) { return !other || other.Get() == &animator; });
}

void AnimationSystem::Run(Phase phase) {
    if (phase != Phase::Animation) return;
    const float seconds = Time::Delta();
    // Goes over a copy, since a handler may switch animators on or off and so change the list.
    for (const Ref<Animator>& animator : std::vector(animators)) {
        if (animator && animator->IsRunning()) Guarded("an animator", [&] { animator->Advance(seconds); });
    }
}

}  // namespace kestrun
