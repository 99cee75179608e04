#include "engine/math/rotation.h"

namespace kestrun {

namespace {

// Beyond this sine of the pitch, yaw and roll turn about the same axis and only their sum is known.
constexpr float gimbalLockSine = 0.99999f;

Vec3 AnyPerpendicular(Vec3 direction) {
    const Vec3 across = Cross(direction, axis::up);
    return Normalized(SquaredLength(across) > 1e-6f ? across : Cross(direction, axis::right));
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 around) {
    const Vec3 axis = Normalized(around);
    if (axis == Vec3{}) return {};
    return glm::angleAxis(Radians(degrees), axis);
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, axis::up) * AngleAxis(pitch, axis::right) * AngleAxis(roll, axis::forward);
}

Vec3 EulerAngles(Quat rotation) {
    const float size = glm::length(rotation);
    if (!(size > 0) || !IsFinite(rotation)) return {};
    const Quat q = rotation / size;
    // The terms of the rotation matrix that yaw * pitch * roll leaves simplest.
    const float pitchSine = Clamp(2 * (q.w * q.x - q.y * q.z), -1, 1);
    float yaw;
    float roll = 0;
    if (std::abs(pitchSine) < gimbalLockSine) {
        yaw = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        yaw = std::atan2(2 * (q.w * q.y - q.x * q.z), 1 - 2 * (q.y * q.y + q.z * q.z));
    }
    return {Repeat(Degrees(std::asin(pitchSine)), 360), Repeat(Degrees(yaw), 360), Repeat(Degrees(roll), 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(Cross(up, z));
    if (x == Vec3{}) return FromToRotation(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3{} || b == Vec3{}) return {};
    const float cosine = Dot(a, b);
    const Vec3 across = Cross(a, b);
    // Opposite directions leave the axis open; any perpendicular one will do.
    if (cosine < 0 && SquaredLength(across) < 1e-12f) return glm::angleAxis(pi, AnyPerpendicular(a));
    // The sum of the identity and the full turn, which normalising makes the half turn.
    return glm::normalize(Quat(1 + cosine, across.x, across.y, across.z));
}

float Angle(Quat a, Quat b) {
    const Quat between = Inverse(a) * b;
    const float sine = glm::length(Vec3{between.x, between.y, between.z});
    return Degrees(2 * std::atan2(sine, std::abs(between.w)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees) return to;
    if (!(maxDegrees > 0)) return from;
    return Slerp(from, to, maxDegrees / angle);
}

}  // namespace kestrun
