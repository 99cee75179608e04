/// The one skeleton that every person in the game shares: its bones, where each sits in the bind pose, and the
/// function that builds them as objects. Clips, bodies and the tests all read this table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace kestrun::content::cast {

/// Parents come before their children. Left and right pairs are listed left first.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    Cape,  ///< hangs from the back of the shoulders; only heroes wear anything on it
    CapeLower,
};
inline constexpr int boneCount = int(Bone::CapeLower) + 1;

/// Every bone stands unturned in the bind pose, so a bone's angles read in the body's own axes: x right, y up,
/// z forward. A limb hangs along its bone's -y; a negative pitch swings it forward and a positive roll lifts a
/// right limb outward.
struct BoneSpec {
    std::string_view name;
    int parent = -1;  ///< -1 for the hips, whose parent is the body
    Vec3 offset;      ///< m from the parent's joint in the bind pose
};

const std::array<BoneSpec, boneCount>& Skeleton();
inline const BoneSpec& BoneOf(Bone bone) { return Skeleton()[int(bone)]; }
/// The bone of the other side, or the bone itself for one on the middle line.
Bone Opposite(Bone bone);
/// Below the animated object, such as "Hips/Spine/Chest".
std::string BonePath(Bone bone);
/// m above the ground of the hips' joint in the bind pose.
float HipsHeight();
/// Where the joint stands in the bind pose, in the body's space.
Vec3 BindPosition(Bone bone);

// Where the foot's sole meets the ground, in the foot's and toes' own space.
inline constexpr float ankleHeight = 0.085f;  ///< m from the sole up to the ankle's joint
inline constexpr Vec3 heelPoint{0, -ankleHeight, -0.06f};
inline constexpr Vec3 toeTipPoint{0, -0.02f, 0.06f};  ///< seen from the toes' joint

/// The bones as objects under `body`, in the bind pose, indexed by `Bone`.
std::array<Object*, boneCount> BuildSkeleton(Object& body);

}  // namespace kestrun::content::cast
