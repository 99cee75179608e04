/// The engine's list of playing tweens. See `Tween::Play`.
#pragma once

#include <memory>

#include "engine/time/tween.h"

namespace kestrun {

struct PlayingTween {
    Tween tween;
    Tween::Apply apply;  ///< empty until the delay is over
    double elapsed = 0;  ///< since the start of the current leg, delay included for the first
    int leg = 0;
    bool over = false;

    /// Sets the value for the leg's own progress, 0..1.
    void ApplyLeg(float progress);
    /// Ends it at its final value, and calls what was to follow.
    void Finish();
};

struct TweenRunner {
    static std::shared_ptr<PlayingTween> Add(const Tween& tween);
    static void Update();
    static void Reset();
};

}  // namespace kestrun
