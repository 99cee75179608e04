#include "engine/math/vector.h"

namespace kestrun {

namespace {

constexpr float shortestSmoothTime = 1e-4f;  // s; a shorter one would divide by almost nothing

}  // namespace

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 gap = to - from;
    const float distance = Length(gap);
    if (distance <= maxStep || distance == 0) return to;
    return from + gap / distance * maxStep;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
    if (!(seconds > 0)) return from;
    const float omega = 2 / std::max(shortestSmoothTime, smoothTime);
    const float x = omega * seconds;
    // A close fit of exp(-x) that stays stable for any step.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = from - to;
    const Vec3 pull = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * pull) * decay;
    Vec3 result = to + (change + pull) * decay;
    if (Dot(to - from, result - to) > 0) {
        result = to;
        velocity = {};
    }
    return result;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float squared = SquaredLength(onto);
    if (squared < shortestDirection * shortestDirection) return {};
    return onto * (Dot(v, onto) / squared);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec3 a, Vec3 b) {
    if (Length(a) < shortestDirection || Length(b) < shortestDirection) return 0;
    // atan2 keeps its precision near 0 and 180, where acos of a dot product loses it.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 around) {
    const float angle = Angle(from, to);
    return Dot(around, Cross(from, to)) < 0 ? -angle : angle;
}

float YawOf(Vec3 direction) {
    const float yaw = Degrees(std::atan2(direction.x, direction.z));
    return yaw <= -180 ? 180 : yaw;
}

float PitchOf(Vec3 direction) { return Degrees(std::atan2(-direction.y, Length(Vec2{direction.x, direction.z}))); }

}  // namespace kestrun
