/*
 * Bends the middle joint until the limb is as long as the distance to the target, swings the whole
 * limb from its upper joint onto the target, and turns the end last. The order matters, as each
 * step reads positions or rotations that the one before has changed.
 */
#include "engine/animation/limb_reach.h"

namespace kestrun {
namespace {

constexpr float shortestBone = 1e-4f;   // m
constexpr float straightest = 0.9999f;  // of the limb's full length, so that a stretched limb keeps its bend plane

// The law of cosines: sides 3 and 4 opposite 5 give 90 degrees. The clamp keeps rounding from
// taking `acos` out of its range.
float InteriorAngle(float sideA, float sideB, float opposite) {
    const float cosine = (sideA * sideA + sideB * sideB - opposite * opposite) / (2 * sideA * sideB);
    return Degrees(std::acos(Clamp(cosine, -1, 1)));
}

}  // namespace

void ReachFor(Object& upper, Object& middle, Object& end, Vec3 goal, Quat rotation, float weight) {
    weight = Clamp01(weight);
    if (weight <= 0 || !IsFinite(goal) || !IsFinite(rotation)) return;
    const Vec3 a = upper.Position(), b = middle.Position(), c = end.Position();
    const Vec3 target = Lerp(c, goal, weight);
    const float upperLength = Distance(a, b), lowerLength = Distance(b, c);
    if (upperLength < shortestBone || lowerLength < shortestBone) return;

    Vec3 bendAxis = Normalized(Cross(b - a, c - b));
    // A straight limb has no bend plane, so one is chosen from the upper bone's forward axis, or
    // its right axis if that fails too.
    if (bendAxis == Vec3{}) bendAxis = Normalized(Cross(target - a, upper.Rotation() * axis::forward));
    if (bendAxis == Vec3{}) bendAxis = upper.Rotation() * axis::right;

    // Keeps the three sides a real triangle: two bones of 0.3 m reach from 0.0001 to 0.59994 m.
    const float reach = Clamp(Distance(a, target), std::abs(upperLength - lowerLength) + shortestBone,
                              (upperLength + lowerLength) * straightest);
    const float now = Angle(a - b, c - b);
    const float wanted = InteriorAngle(upperLength, lowerLength, reach);
    middle.SetRotation(AngleAxis(now - wanted, bendAxis) * middle.Rotation());
    upper.SetRotation(FromToRotation(end.Position() - a, target - a) * upper.Rotation());
    end.SetRotation(Slerp(end.Rotation(), rotation, weight));
}

}  // namespace kestrun
