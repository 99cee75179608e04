#include "engine/time/ease.h"

#include "engine/math/scalar.h"

namespace kestrun {

namespace {

constexpr float backOvershoot = 1.70158f;  // about a tenth past the end at the top of the swing
constexpr float bounceHeight = 7.5625f;    // the parabolas' steepness, so the first one lands on 1
constexpr float bounceSpan = 2.75f;        // the first parabola ends at 1 / bounceSpan

float Bounce(float t) {
    if (t < 1 / bounceSpan) return bounceHeight * t * t;
    if (t < 2 / bounceSpan) {
        t -= 1.5f / bounceSpan;
        return bounceHeight * t * t + 0.75f;
    }
    if (t < 2.5f / bounceSpan) {
        t -= 2.25f / bounceSpan;
        return bounceHeight * t * t + 0.9375f;
    }
    t -= 2.625f / bounceSpan;
    return bounceHeight * t * t + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutQuart: return 1 - rest * rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
        case Ease::OutBack: return 1 + (backOvershoot + 1) * -rest * rest * rest + backOvershoot * rest * rest;
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace kestrun
