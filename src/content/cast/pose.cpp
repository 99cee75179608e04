/*
 * Edits poses and turns them into bone rotations and positions. Poses are set, mirrored and mixed
 * as plain numbers; `Solve` then makes a local rotation from each joint's angles and, where a foot
 * has a goal, replaces that leg's four rotations with ones worked out from hip, knee and ankle.
 * `JointPositions` walks the skeleton with those rotations, and needs the pose they were solved
 * from, since the hips' place is kept in the pose alone.
 */
#include "content/cast/pose.h"

namespace kestrun::content::cast {
namespace {

// At 1, a fully stretched leg would put its knee on the line from hip to ankle. With thigh and
// shin 0.4 m each, 0.998 leaves the knee about 0.025 m ahead of that line.
constexpr float reachShare =
    0.998f;  // of the leg's full length that a reaching leg stretches to, so the knee keeps its bend
constexpr float shortestReach = 0.05f;  // m between hip and ankle

// A mirror across x keeps turns about x and reverses those about y and z.
Vec3 Mirrored(Vec3 angles) { return {angles.x, -angles.y, -angles.z}; }

struct Leg {
    Bone upper, lower, foot, toes;
    float side;  ///< +1 on the right
};

constexpr std::array<Leg, 2> legs{{
    {Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot, Bone::LeftToes, -1},
    {Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot, Bone::RightToes, 1},
}};

/// The turn that lays a bone's -y along `along`, with its z as near to `forward` as can be.
Quat Along(Vec3 along, Vec3 forward) {
    // A `forward` that runs along the bone leaves nothing on the plane, so the body's own forward
    // stands in.
    Vec3 front = Normalized(ProjectOnPlane(forward, along));
    if (front == Vec3{}) front = Normalized(ProjectOnPlane(axis::forward, along));
    return LookRotation(front, -along);
}

void Reach(const Pose& pose, const Leg& leg, const FootGoal& goal, Quat hipsTurn, std::array<Quat, boneCount>& local) {
    const Quat level = YawRotation(goal.yaw * leg.side);
    const Quat foot = level * Euler(goal.pitch, 0, 0);
    const Vec3 ankle = AnkleOf(goal, leg.side);
    const Vec3 hip = pose.hips + hipsTurn * BoneOf(leg.upper).offset;
    const float thigh = -BoneOf(leg.lower).offset.y;
    const float shin = -BoneOf(leg.foot).offset.y;

    const Vec3 toAnkle = ankle - hip;
    // A goal beyond the leg's length stops the leg short on the line towards it, and the lower
    // bound keeps the division by `reach` below away from zero.
    const float reach = std::clamp(Length(toAnkle), shortestReach, (thigh + shin) * reachShare);
    const Vec3 down = Length(toAnkle) > shortestReach ? toAnkle / Length(toAnkle) : axis::down;
    // The knee points midway between foot and hips: with the hips unturned, the leg straight down
    // and the foot 20 degrees out, it bends 10 degrees out.
    const Vec3 kneeAhead = Normalized(ProjectOnPlane(level * axis::forward + hipsTurn * axis::forward, down));
    // The law of cosines gives the angle at the hip. With thigh and shin 0.4 m and a reach of 0.6
    // m the cosine is 0.75, so the knee lies 0.3 m down the line and 0.26 m ahead of it.
    const float cosine = std::clamp((thigh * thigh + reach * reach - shin * shin) / (2 * thigh * reach), -1.f, 1.f);
    const Vec3 knee = hip + thigh * (down * cosine + kneeAhead * std::sqrt(1 - cosine * cosine));
    const Vec3 end = hip + down * reach;

    const Quat upper = Along(Normalized(knee - hip), kneeAhead);
    const Quat lower = Along(Normalized(end - knee), kneeAhead);
    // With a pitch of 30 and `toesLevel` 1 the toes stay level, bent back 30 degrees from the
    // foot; at 0 they follow the foot.
    const Quat toes = level * Euler(goal.pitch * (1 - goal.toesLevel), 0, 0);
    local[int(leg.upper)] = Inverse(hipsTurn) * upper;
    local[int(leg.lower)] = Inverse(upper) * lower;
    local[int(leg.foot)] = Inverse(lower) * foot;
    local[int(leg.toes)] = Inverse(foot) * toes;
}

}  // namespace

Vec3 AnkleOf(const FootGoal& goal, float side) {
    const Quat level = YawRotation(goal.yaw * side);
    // A foot tipped down turns about its ball, one tipped up about its heel: that point stays where the flat foot has
    // it.
    const Vec3 pivot = goal.pitch >= 0 ? BoneOf(Bone::RightToes).offset : heelPoint;
    // `pivot` is measured from the ankle, so the ankle shifts by the gap between the flat and the
    // tipped pivot; at pitch 0 the two cancel.
    return goal.ankle + level * pivot - level * Euler(goal.pitch, 0, 0) * pivot;
}

void Pose::Both(Bone rightBone, Vec3 right) {
    angles[int(rightBone)] = right;
    angles[int(Opposite(rightBone))] = Mirrored(right);
}

void Pose::Plant(int side, float x, float z, float outward) {
    feet[side] = {.on = true, .ankle = {x, ankleHeight, z}, .pitch = 0, .yaw = outward};
}

Pose Mirror(const Pose& pose) {
    Pose out = pose;
    out.hips.x = -pose.hips.x;
    for (int i = 0; i < boneCount; ++i) out.angles[int(Opposite(Bone(i)))] = Mirrored(pose.angles[i]);
    for (int side = 0; side < 2; ++side) {
        // Pitch and yaw cross over unchanged, because yaw counts outward on either side and
        // `Reach` applies the sign.
        out.feet[1 - side] = pose.feet[side];
        out.feet[1 - side].ankle.x = -pose.feet[side].ankle.x;
    }
    return out;
}

Pose Mix(const Pose& from, const Pose& to, float share) {
    Pose out = from;
    out.hips = Lerp(from.hips, to.hips, share);
    // Angles mix number by number, not by the shorter turn: halfway from 170 to -170 is 0.
    for (int i = 0; i < boneCount; ++i) out.angles[i] = Lerp(from.angles[i], to.angles[i], share);
    for (int side = 0; side < 2; ++side) {
        FootGoal& foot = out.feet[side];
        foot.on = from.feet[side].on || to.feet[side].on;
        foot.ankle = Lerp(from.feet[side].ankle, to.feet[side].ankle, share);
        foot.pitch = Lerp(from.feet[side].pitch, to.feet[side].pitch, share);
        foot.yaw = Lerp(from.feet[side].yaw, to.feet[side].yaw, share);
        foot.toesLevel = Lerp(from.feet[side].toesLevel, to.feet[side].toesLevel, share);
    }
    return out;
}

std::array<Quat, boneCount> Solve(const Pose& pose) {
    std::array<Quat, boneCount> local{};
    for (int i = 0; i < boneCount; ++i) local[i] = Euler(pose.angles[i]);
    for (int side = 0; side < 2; ++side) {
        // The hips' rotation must be ready by now, as the leg is solved relative to it; the leg's
        // own angles are overwritten.
        if (pose.feet[side].on) Reach(pose, legs[side], pose.feet[side], local[int(Bone::Hips)], local);
    }
    return local;
}

std::array<Vec3, boneCount> JointPositions(const Pose& pose, const std::array<Quat, boneCount>& rotations,
                                           std::array<Quat, boneCount>* frames) {
    std::array<Vec3, boneCount> at{};
    std::array<Quat, boneCount> turn{};
    for (int i = 0; i < boneCount; ++i) {
        // Parents must come before their children in the skeleton, as their position and turn are
        // read here.
        const int parent = Skeleton()[i].parent;
        at[i] = parent < 0 ? pose.hips : at[parent] + turn[parent] * Skeleton()[i].offset;
        turn[i] = parent < 0 ? rotations[i] : turn[parent] * rotations[i];
    }
    if (frames) *frames = turn;
    return at;
}

}  // namespace kestrun::content::cast
