/*
 * Plays a stored tween on demand or when enabled, cancelling the previous play first, and keeps
 * the value function made by the first play so that each later one starts from the same values.
 */
#include "engine/time/tween_preset.h"

namespace kestrun {

TweenPreset::TweenPreset(Tween description, Start when) : tween(std::move(description)), start(when) {}

void TweenPreset::Enabled() {
    if (start == Start::WhenEnabled) Restart();
}

void TweenPreset::Restart() {
    playing.Cancel();
    Tween toPlay = tween;
    if (!toPlay.target) toPlay.target = Self();
    if (firstApply) {
        toPlay.begin = [first = firstApply] { return first; };
    } else {
        const Ref<TweenPreset> preset = *this;
        toPlay.begin = [preset, begin = tween.begin] {
            Tween::Apply apply = begin();
            if (preset) preset->firstApply = apply;
            return apply;
        };
    }
    playing = toPlay.Play();
}

}  // namespace kestrun
