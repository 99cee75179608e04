#include "engine/math/scalar.h"

#include "engine/math/vector.h"

namespace kestrun {

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a hair below zero or on `length` itself, which both mean the start.
    return wrapped >= length ? 0 : Clamp(wrapped, 0, length);
}

float PingPong(float value, float length) {
    if (!(length > 0)) return 0;
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    float delta = to - from;
    // Wrapping a small negative turn would round it to a whole one.
    if (!(delta > -180 && delta <= 180)) delta = Repeat(delta, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float delta = DeltaAngle(from, to);
    if (-maxStep < delta && delta < maxStep) return to;
    return MoveTowards(from, from + delta, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds) {
    Vec3 velocity3{velocity, 0, 0};
    const float result = SmoothDamp(Vec3{from, 0, 0}, Vec3{to, 0, 0}, velocity3, smoothTime, seconds).x;
    velocity = velocity3.x;
    return result;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float seconds) {
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, seconds);
}

}  // namespace kestrun
