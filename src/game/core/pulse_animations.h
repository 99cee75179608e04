/// Looping tweens that interface items and markers run while shown: a pulse, a bob, a fade and a nudging arrow.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kestrun::ui {
class Graphic;
}

namespace kestrun::game {

/// Pulses its scale, in real time so that it goes on while the game is paused.
class ZScaleAnimation : public Component {
public:
    float scaleUp = 1.3f;   ///< times the normal size at the top of the pulse
    float animTime = 0.3f;  // s each way

protected:
    void Enabled() override;
    void Disabled() override;
    /// The uniform scale it is left at when hidden.
    virtual float RestScale() const { return 1; }
};

class ZScaleAnimationCustomScale : public ZScaleAnimation {
public:
    float DefaultScale = 1.5f;

protected:
    float RestScale() const override { return DefaultScale; }
};

/// Bobs its local height, in game time.
class ZUpDownAnimation : public Component {
public:
    float yValue = 1;    ///< m, the local height it bobs to
    float tTime = 0.3f;  // s each way

protected:
    void Enabled() override;
    void Disabled() override;
};

/// Fades a graphic back and forth.
class MAlphaAnimation : public Component {
public:
    float to = 1;    ///< alpha, 0..1
    float time = 1;  // s each way
    Ref<ui::Graphic> rect;

protected:
    void Created() override;
    /// Takes over from the fade of an earlier showing, which plays on while hidden, from the alpha it first had:
    /// hidden at the faint end, it would otherwise fade from there to there and stay faint.
    void Enabled() override;

private:
    TweenHandle playing;
    float restAlpha = 1;
};

/// Nudges its first child forward and back.
class ArrowAnim : public Component {
public:
    static constexpr float reach = 0.5f;    ///< m of local z
    static constexpr float legTime = 0.4f;  // s

protected:
    void Enabled() override;

private:
    TweenHandle playing;
};

}  // namespace kestrun::game
