/// Helpers for single numbers. Angles are in degrees throughout the engine.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrun {

constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / pi); }
inline float Sin(float degrees) { return std::sin(Radians(degrees)); }
inline float Cos(float degrees) { return std::cos(Radians(degrees)); }

/// NaN gives `low`.
constexpr float Clamp(float value, float low, float high) { return value > low ? (value < high ? value : high) : low; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

/// Where `value` lies between `from` and `to`, in 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

constexpr float MoveTowards(float from, float to, float maxStep) { return from + Clamp(to - from, -maxStep, maxStep); }

/// The interpolation factor that closes a gap at `rate` per second, alike at any frame rate.
inline float Damping(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);

/// One step of a critically damped spring that arrives in about `smoothTime`. The caller keeps `velocity`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float seconds);

}  // namespace kestrun
