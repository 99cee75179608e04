/*
 * Builds the base poses that the clip groups start from, and answers questions about the finished
 * set of clips. Brace is worked out from Stand, and Aiming lays its arms over whatever pose it is
 * given. The first call to AllClips runs the four group builders, and the queries below it read
 * the table it keeps. The builders may use the poses but must not call AllClips or those queries,
 * as that would re-enter the table while it is still being made.
 */
#include <algorithm>

#include "content/cast/clip_set.h"

namespace kestrun::content::cast {

Pose Stand() {
    Pose pose;
    pose.hips = {0, 0.955f, 0};
    pose.Plant(leftSide, -0.105f, 0.01f, 7);
    pose.Plant(rightSide, 0.105f, -0.02f, 9);
    pose[Bone::Spine] = {2, 0, 0};
    pose[Bone::Chest] = {-1, 0, 0};
    pose[Bone::Neck] = {-2, 0, 0};
    pose.Both(Bone::RightShoulder, {0, 0, -2});
    pose.Both(Bone::RightUpperArm, {4, 8, -4});
    pose.Both(Bone::RightLowerArm, {-14, 10, 0});
    pose.Both(Bone::RightHand, {-4, 12, -4});
    pose[Bone::Cape] = {4, 0, 0};
    pose[Bone::CapeLower] = {2, 0, 0};
    return pose;
}

Pose Brace() {
    Pose pose = Stand();
    pose.hips = {0, 0.9f, -0.02f};
    pose.Plant(leftSide, -0.17f, 0.12f, 10);
    pose.Plant(rightSide, 0.17f, -0.14f, 20);
    pose[Bone::Spine] = {6, 0, 0};
    return pose;
}

// Spine and chest are added to, so the lean of `base` survives; neck, head and arms are replaced.
// The torso turns 12 + 14 = 26 degrees and the neck and head turn back 24, which keeps the face
// nearly ahead. Hips, legs and cape stay as given, so it works over a hovering body too.
Pose Aiming(Pose base) {
    base[Bone::Spine] += Vec3{2, 12, 0};
    base[Bone::Chest] += Vec3{0, 14, 0};
    base[Bone::Neck] = {0, -12, 0};
    base[Bone::Head] = {2, -12, 0};
    base[Bone::RightShoulder] = {0, 0, 4};
    base[Bone::RightUpperArm] = {-62, -28, 22};
    base[Bone::RightLowerArm] = {-70, -30, 0};
    base[Bone::RightHand] = {0, 0, 0};
    base[Bone::LeftShoulder] = {-6, 0, 0};
    base[Bone::LeftUpperArm] = {-60, 40, -30};
    base[Bone::LeftLowerArm] = {-55, 10, 0};
    base[Bone::LeftHand] = {0, -10, 10};
    return base;
}

const Clips& AllClips() {
    static const Clips clips = [] {
        Clips made;
        AddGroundClips(made);
        AddCombatClips(made);
        AddVehicleClips(made);
        AddFlightClips(made);
        return made;
    }();
    return clips;
}

std::vector<ClipRef> ClipList() {
    const Clips& c = AllClips();
    // Written out by hand: a clip added to Clips is missing from this list until it is named here
    // as well.
    std::vector<ClipRef> all{c.idle,
                             c.walk,
                             c.run,
                             c.sprint,
                             c.jump,
                             c.fall,
                             c.land,
                             c.swim,
                             c.roll,
                             c.aim,
                             c.shoot,
                             c.throwing,
                             c.punch,
                             c.hurt,
                             c.hurtSide,
                             c.deathBack,
                             c.deathFront,
                             c.seated,
                             c.steerLeft,
                             c.steerRight,
                             c.carEnter,
                             c.carExit,
                             c.riding,
                             c.rideLeft,
                             c.rideRight,
                             c.jetRide,
                             c.hoverHandsOnWaist,
                             c.hoverCrossArms,
                             c.hoverWithWeapon,
                             c.fly,
                             c.flyFast,
                             c.hardLanding,
                             c.beam,
                             c.fireball,
                             c.blast,
                             c.fireBreath};
    all.insert(all.end(), c.vehicleMoves.begin(), c.vehicleMoves.end());
    return all;
}

// Works by exclusion and compares addresses, so a clip that is not named here counts as grounded,
// even a copy of one that is. A new clip in the air, in water or on a seat has to join the list.
bool StandsOnGround(const AnimationClip& clip) {
    const Clips& c = AllClips();
    for (const ClipRef& off :
         {c.jump, c.fall, c.swim, c.seated, c.steerLeft, c.steerRight, c.carEnter, c.carExit, c.riding, c.rideLeft,
          c.rideRight, c.jetRide, c.hoverHandsOnWaist, c.hoverCrossArms, c.hoverWithWeapon, c.fly, c.flyFast}) {
        if (off.get() == &clip) return false;
    }
    for (const ClipRef& move : c.vehicleMoves) {
        if (move.get() == &clip) return false;
    }
    return true;
}

float StridePace(float speed) {
    const Clips& c = AllClips();
    struct Point {
        float speed, length;
    };
    // Must stay in rising order of speed, as the code below picks a neighbouring pair by index.
    const Point points[] = {{walkSpeed, c.walk->length}, {runSpeed, c.run->length}, {sprintSpeed, c.sprint->length}};
    if (speed <= walkSpeed) return 1;
    if (speed >= sprintSpeed) return speed / sprintSpeed;
    const int i = speed < runSpeed ? 0 : 1;
    const float share = InverseLerp(points[i].speed, points[i + 1].speed, speed);
    // Blended cycles share their phase: the stride and the cycle's length both mix by the blend's share.
    const float stride = Lerp(points[i].speed * points[i].length, points[i + 1].speed * points[i + 1].length, share);
    const float length = Lerp(points[i].length, points[i + 1].length, share);
    // For 7.15 m/s with cycles of 0.68 s and 0.56 s the share is 0.5, the stride 4.352 m and the
    // length 0.62 s. The blend then covers 7.02 m/s by itself, so the pace is about 1.02.
    return speed / (stride / length);
}

}  // namespace kestrun::content::cast
