/*
 * Answers questions about the skeleton from one constant table that gives each bone's parent and
 * its offset from the parent's joint. Since no bone is turned in the bind pose, offsets simply add
 * up: `BindPosition` and `BonePath` climb from a bone to the hips by recursion, while
 * `BuildSkeleton` goes down the table once. All of them rely on the rows standing in the order of
 * `Bone`, with parents first.
 */
#include "content/cast/skeleton.h"

namespace kestrun::content::cast {
namespace {

// An adult of 1.8 m; the shorter and taller are this skeleton scaled.
constexpr float hipsHeight = 0.97f;  // m
constexpr Vec3 hipJoint{0.095f, -0.06f, 0};
constexpr float thigh = 0.43f;                                         // m
// 0.97 - 0.06 - 0.43 - 0.085 = 0.395, which leaves the ankle's joint exactly `ankleHeight` above
// the ground.
constexpr float shin = hipsHeight + hipJoint.y - thigh - ankleHeight;  // m, so that the soles meet the ground
constexpr Vec3 shoulderJoint{0.035f, 0.185f, -0.015f};
constexpr Vec3 armJoint{0.135f, -0.015f, 0};
constexpr Vec3 elbow{0.04f, -0.287f, 0};  // the arms hang a little out from the sides in the bind pose
constexpr Vec3 wrist{0.02f, -0.254f, 0};
constexpr Vec3 ball{0, -0.065f, 0.115f};  // the toes' joint, from the ankle

constexpr Vec3 Left(Vec3 right) { return {-right.x, right.y, right.z}; }

// `BoneOf` indexes by enum value, so a row out of place compiles but gives one bone another's
// data.
constexpr std::array<BoneSpec, boneCount> table{{
    {"Hips", -1, {0, hipsHeight, 0}},
    {"Spine", int(Bone::Hips), {0, 0.11f, 0}},
    {"Chest", int(Bone::Spine), {0, 0.16f, 0}},
    {"Neck", int(Bone::Chest), {0, 0.23f, -0.01f}},
    {"Head", int(Bone::Neck), {0, 0.08f, 0.015f}},
    {"LeftShoulder", int(Bone::Chest), Left(shoulderJoint)},
    {"LeftUpperArm", int(Bone::LeftShoulder), Left(armJoint)},
    {"LeftLowerArm", int(Bone::LeftUpperArm), Left(elbow)},
    {"LeftHand", int(Bone::LeftLowerArm), Left(wrist)},
    {"RightShoulder", int(Bone::Chest), shoulderJoint},
    {"RightUpperArm", int(Bone::RightShoulder), armJoint},
    {"RightLowerArm", int(Bone::RightUpperArm), elbow},
    {"RightHand", int(Bone::RightLowerArm), wrist},
    {"LeftUpperLeg", int(Bone::Hips), Left(hipJoint)},
    {"LeftLowerLeg", int(Bone::LeftUpperLeg), {0, -thigh, 0}},
    {"LeftFoot", int(Bone::LeftLowerLeg), {0, -shin, 0}},
    {"LeftToes", int(Bone::LeftFoot), ball},
    {"RightUpperLeg", int(Bone::Hips), hipJoint},
    {"RightLowerLeg", int(Bone::RightUpperLeg), {0, -thigh, 0}},
    {"RightFoot", int(Bone::RightLowerLeg), {0, -shin, 0}},
    {"RightToes", int(Bone::RightFoot), ball},
    {"Cape", int(Bone::Chest), {0, 0.17f, -0.13f}},
    {"CapeLower", int(Bone::Cape), {0, -0.5f, -0.02f}},
}};

}  // namespace

const std::array<BoneSpec, boneCount>& Skeleton() { return table; }

// Each limb is a run of four bones, left run first, so the partner is four places away: `LeftHand`
// (8) gives `RightHand` (12), and `RightFoot` (19) gives `LeftFoot` (15).
Bone Opposite(Bone bone) {
    const int i = int(bone);
    if (bone >= Bone::LeftShoulder && bone <= Bone::RightHand)
        return Bone(i < int(Bone::RightShoulder) ? i + 4 : i - 4);
    if (bone >= Bone::LeftUpperLeg && bone <= Bone::RightToes)
        return Bone(i < int(Bone::RightUpperLeg) ? i + 4 : i - 4);
    return bone;
}

std::string BonePath(Bone bone) {
    const BoneSpec& entry = BoneOf(bone);
    const std::string name(entry.name);
    return entry.parent < 0 ? name : BonePath(Bone(entry.parent)) + "/" + name;
}

float HipsHeight() { return hipsHeight; }

// The head's height, for example, is 0.97 + 0.11 + 0.16 + 0.23 + 0.08 = 1.55 m.
Vec3 BindPosition(Bone bone) {
    const BoneSpec& entry = BoneOf(bone);
    return entry.parent < 0 ? entry.offset : BindPosition(Bone(entry.parent)) + entry.offset;
}

std::array<Object*, boneCount> BuildSkeleton(Object& body) {
    std::array<Object*, boneCount> bones{};
    for (int i = 0; i < boneCount; ++i) {
        // The parent's pointer is already set here only because parents come first in the table;
        // otherwise this would dereference null.
        Object& parent = table[i].parent < 0 ? body : *bones[table[i].parent];
        bones[i] = &parent.AddChild(table[i].name, table[i].offset);
    }
    return bones;
}

}  // namespace kestrun::content::cast
