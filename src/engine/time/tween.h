/// Tweens: values that the engine moves over time.
///
///     tween::Fade(*group, 1, 0.5f).InRealTime().Play();
///     tween::ScaleTo(label, Vec3{1.2f}, 2).With(Ease::OutBack).PingPong().Play();
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rotation.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace kestrun {

class Object;
struct PlayingTween;

/// Names a playing tween, and stays safe to use after its end.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<PlayingTween> tween) : playing(std::move(tween)) {}

    bool IsPlaying() const;
    /// Leaves the value where it is.
    void Cancel() const;
    /// Jumps to the end, and calls what was to follow.
    void Complete() const;

private:
    std::weak_ptr<PlayingTween> playing;
};

/// The description of a tween. It plays on while its target is hidden, and ends when that is destroyed.
struct [[nodiscard]] Tween {
    static constexpr int forever = -1;
    /// Sets the value for an eased progress, which may overshoot 0..1.
    using Apply = std::function<void(float progress)>;

    Ref<Object> target;
    float seconds = 0;
    std::function<Apply()> begin;  ///< reads the start value, once the delay is over
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int legs = 1;
    bool alternates = false;
    Clock clock = Clock::Game;
    std::function<void()> onComplete;

    Tween With(Ease curve) const;
    Tween After(float delaySeconds) const;
    Tween Looped(int times = forever) const;
    /// Two legs go there and back.
    Tween PingPong(int legCount = forever) const;
    Tween InRealTime(bool real = true) const;
    Tween Then(std::function<void()> call) const;

    TweenHandle Play() const;
};

/// Tweens one after another or side by side, which play and loop as one. Each member plays one leg.
class TweenSequence {
public:
    explicit TweenSequence(Object& owner) : target(&owner) {}

    TweenSequence& Append(const Tween& tween);
    /// Starts together with the one appended last.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& AppendPause(float seconds);
    TweenSequence& AppendCall(std::function<void()> call);
    Tween AsTween() const;

private:
    Object* target;
    std::vector<Tween> members;  ///< their delays count from the start of the sequence
    float latestStart = 0;
    float length = 0;
};

namespace tween {

Tween MoveTo(Object& object, Vec3 position, float seconds);
Tween MoveLocalTo(Object& object, Vec3 localPosition, float seconds);
Tween ScaleTo(Object& object, Vec3 scale, float seconds);
/// By the shortest way.
Tween RotateLocalTo(Object& object, Vec3 eulerAngles, float seconds);
/// About the object's own axes; may be more than a full turn.
Tween RotateBy(Object& object, Vec3 eulerAngles, float seconds);
/// Any number that belongs to `object`.
Tween Value(Object& object, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

/// For any component with `Alpha` and `SetAlpha`.
template <class Fading>
Tween Fade(Fading& component, float alpha, float seconds) {
    const Ref<Fading> fading = component;
    return Value(
        component.Self(), [fading] { return fading->Alpha(); }, [fading](float value) { fading->SetAlpha(value); },
        alpha, seconds);
}

void CancelAll(const Object& object);

}  // namespace tween

}  // namespace kestrun
