/// Rotations and poses. A positive yaw turns right, a positive pitch looks down, a positive roll lifts the right side.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace kestrun {

/// The identity by default. `rotation * vector` turns a vector; `a * b` applies b first.
using Quat = glm::quat;

/// Applies roll (z), then pitch (x), then yaw (y).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
/// Pitch, yaw and roll, each in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 around);
inline Quat YawRotation(float yaw) { return AngleAxis(yaw, axis::up); }
/// Turns z onto `forward`, with y as near to `up` as can be.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest turn of one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
inline bool IsFinite(Quat q) { return std::isfinite(q.x + q.y + q.z + q.w); }
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 Forward() const { return rotation * axis::forward; }
    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 ToLocal(Vec3 world) const { return Inverse(rotation) * (world - position); }
};

}  // namespace kestrun
