/// A tween that content sets up on an object, and that the game plays without knowing what it does.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kestrun {

class TweenPreset : public Component {
public:
    enum class Start { WhenAsked, WhenEnabled };

    explicit TweenPreset(Tween description, Start when = Start::WhenAsked);

    /// Plays from the values that the first play started with.
    void Restart();
    void Complete() { playing.Complete(); }

private:
    void Enabled() override;
    void Destroyed() override { playing.Cancel(); }

    Tween tween;
    Start start;
    Tween::Apply firstApply;
    TweenHandle playing;
};

}  // namespace kestrun
