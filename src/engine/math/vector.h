/// Vectors. Space is left-handed: x right, y up, z forward, in metres.
#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace kestrun {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace axis

/// A vector shorter than this has no direction.
constexpr float shortestDirection = 1e-5f;

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float SquaredLength(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

/// The part of `v` that lies in the ground plane.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

inline Vec2 Normalized(Vec2 v) { return Length(v) >= shortestDirection ? v / Length(v) : Vec2{}; }
inline Vec3 Normalized(Vec3 v) { return Length(v) >= shortestDirection ? v / Length(v) : Vec3{}; }
inline Vec2 ClampLength(Vec2 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }
inline Vec3 ClampLength(Vec3 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds);

Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// 0..180; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);
/// Positive when `to` lies to the right of `from`, seen down `around`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 around = axis::up);

/// The heading of a direction in (-180, 180]: 0 along z, 90 along x.
float YawOf(Vec3 direction);
/// -90..90; positive when the direction points down.
float PitchOf(Vec3 direction);
/// The level unit vector with that heading.
inline Vec3 Heading(float yaw) { return {Sin(yaw), 0, Cos(yaw)}; }

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;  ///< unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace kestrun
