/// A body's pose as a clip author thinks of it: where the hips are, each joint's angles, and where the feet stand.
/// Solving it gives every bone's local rotation; the clips are poses keyed over time.
#pragma once

#include <array>

#include "content/cast/skeleton.h"

namespace kestrun::content::cast {

/// A foot placed by reaching the leg for it instead of by the leg's angles. `ankle` is where the ankle of the flat foot
/// would be; the tip turns the foot about its ball.
struct FootGoal {
    bool on = false;
    Vec3 ankle;           ///< m, in the body's space
    float pitch = 0;      ///< degrees the foot tips down at the toe, about the ball of the foot while it stays planted
    float yaw = 0;        ///< degrees the foot turns outward
    float toesLevel = 1;  ///< share of the tip that the toes take back: 1 keeps them flat, 0 straight with the foot
};

struct Pose {
    Vec3 hips{0, 0.97f, 0};                ///< m, the hips' joint in the body's space
    std::array<Vec3, boneCount> angles{};  ///< degrees (pitch, yaw, roll) about each bone's own axes; the hips' too
    std::array<FootGoal, 2> feet{};        ///< left, right

    Vec3& operator[](Bone bone) { return angles[int(bone)]; }
    Vec3 operator[](Bone bone) const { return angles[int(bone)]; }
    /// Sets both sides at once: `right` as given, the left mirrored.
    void Both(Bone rightBone, Vec3 right);
    /// Plants a foot on the ground at (x, z) with its ankle at standing height.
    void Plant(int side, float x, float z, float outward = 0);
};

inline constexpr int leftSide = 0;
inline constexpr int rightSide = 1;

/// Where the ankle of a foot so placed is; `side` is -1 on the left and 1 on the right.
Vec3 AnkleOf(const FootGoal& goal, float side);

/// Across the body's middle: left becomes right, turns to the side reverse.
Pose Mirror(const Pose& pose);
Pose Mix(const Pose& from, const Pose& to, float share);

/// The bones' local rotations; the legs with goals reach for them, knees forward.
std::array<Quat, boneCount> Solve(const Pose& pose);
/// World poses in the body's space of the bones, for a solved pose.
std::array<Vec3, boneCount> JointPositions(const Pose& pose, const std::array<Quat, boneCount>& rotations,
                                           std::array<Quat, boneCount>* frames = nullptr);

}  // namespace kestrun::content::cast
