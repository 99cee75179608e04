// Standing, walking, running, jumping, falling, landing, swimming and rolling.
#include <cmath>

#include "content/cast/clip_set.h"
#include "content/cast/gait.h"

namespace kestrun::content::cast {
namespace {

constexpr float idleLength = 4;  // s: two breaths and a shift of weight

ClipRef Idle() {
    const Pose stand = Stand();
    return Bake("Idle", idleLength, true, [stand](float time) {
        const float phase = time / idleLength;
        // Breathe wants a phase from 0 to 1, so the doubled phase is wrapped: at 3 s it is 1.5 and
        // becomes 0.5, halfway through the second breath. At 4 s it is back at 0, as the loop
        // needs.
        Pose pose = Breathe(stand, std::fmod(phase * 2, 1.f));
        const float shift = std::sin(phase * 2 * pi);
        pose.hips.x += 0.012f * shift;
        // The hips tilt one way and the spine 1.2 of those 1.5 degrees back, so the shoulders stay
        // almost level while the weight shifts over the planted feet.
        pose[Bone::Hips].z -= 1.5f * shift;
        pose[Bone::Spine].z += 1.2f * shift;
        pose[Bone::Head].y += 6 * std::sin(phase * 2 * pi + 1);
        pose[Bone::Cape].x += 1.5f * std::sin(phase * 4 * pi);
        return pose;
    });
}

// Starts already crouched, so the leap begins at once. The hips rise only from 0.84 m to 1.0 m, as
// the clip plays in place and does not carry the body up.
ClipRef Jump() {
    Pose crouch = Stand();
    crouch.hips.y = 0.84f;
    crouch[Bone::Spine].x = 18;
    crouch.Both(Bone::RightUpperArm, {30, 0, -2});
    Pose push = Stand();
    push.hips.y = 1.0f;
    for (FootGoal& foot : push.feet) foot.pitch = 35;
    push.Both(Bone::RightUpperArm, {-70, 0, 8});
    push.Both(Bone::RightLowerArm, {-30, 0, 0});
    // Keeps the push's forearms and upright back; only the hips, feet, upper arms and cape change.
    Pose tuck = push;
    tuck.hips.y = 0.97f;
    tuck.feet[leftSide].ankle = {-0.1f, 0.38f, 0.12f};
    tuck.feet[rightSide].ankle = {0.1f, 0.25f, -0.08f};
    for (FootGoal& foot : tuck.feet) foot.pitch = 25, foot.toesLevel = 0.3f;
    tuck.Both(Bone::RightUpperArm, {-40, 0, 25});
    tuck[Bone::Cape].x = -10;
    // The last key is at 0.4 s, so the tuck is held for the remaining 0.15 s.
    return FromKeys("Jump", 0.55f, false, {{0, crouch}, {0.14f, push}, {0.4f, tuck}});
}

Pose Airborne(float flail) {
    Pose pose = Stand();
    pose.hips.y = 0.97f;
    pose.feet[leftSide].ankle = {-0.12f, 0.2f, 0.08f + 0.04f * flail};
    pose.feet[rightSide].ankle = {0.12f, 0.26f, -0.06f - 0.04f * flail};
    for (FootGoal& foot : pose.feet) foot.pitch = 20, foot.toesLevel = 0.3f;
    pose.Both(Bone::RightUpperArm, {-20, 0, 55});
    // Offsets the arms in opposite senses, at 1 to -32 degrees on the right and -8 on the left, so
    // each swings against the leg on its own side. It has to follow Both, which would overwrite
    // it.
    pose[Bone::RightUpperArm].x -= 12 * flail;
    pose[Bone::LeftUpperArm].x += 12 * flail;
    pose.Both(Bone::RightLowerArm, {-35, 0, 0});
    pose[Bone::Spine].x = -4;
    pose[Bone::Cape] = {-35, 0, 0};
    pose[Bone::CapeLower] = {-25, 0, 0};
    return pose;
}

ClipRef Land() {
    Pose impact = Stand();
    impact.hips = {0, 0.76f, -0.03f};
    impact[Bone::Spine].x = 22;
    impact[Bone::Chest].x = 8;
    impact[Bone::Head].x = -18;
    impact.Both(Bone::RightUpperArm, {-35, 0, 20});
    impact.Both(Bone::RightLowerArm, {-30, 0, 0});
    impact[Bone::Cape] = {-15, 0, 0};
    // The impact is keyed twice to hold the bent knees for 0.12 s. The feet stay planted as in
    // Stand while the hips sink about 0.2 m below it.
    return FromKeys("Land", 0.5f, false, {{0, impact}, {0.12f, impact}, {0.5f, Stand()}});
}

ClipRef Swim() {
    constexpr float length = 1.4f;  // s of one stroke of each arm
    return Bake("Swim", length, true, [](float time) {
        // In degrees, one full circle a loop. What is built on it must repeat after 360 for the
        // last pose to match the first.
        const float turn = time / length * 360;
        Pose pose;
        // The swimmer's feet hang this far under the surface; the hips lie just beneath it.
        pose.hips = {0, 1.2f, 0};
        pose[Bone::Hips] = {78, 0, 8 * Sin(turn)};
        // Takes back half of the hips' roll, so the chest rolls less than the hips do.
        pose[Bone::Spine] = {0, 0, -4 * Sin(turn)};
        pose[Bone::Neck] = {-30, 0, 0};
        // The clamp lets the head turn to one side only, up to 25 degrees in the first half of the
        // stroke; in the second half it faces ahead.
        pose[Bone::Head] = {-25, 25 * std::max(Sin(turn), 0.f), 0};
        // A crawl: each arm goes round once a stroke, half a stroke apart.
        pose[Bone::RightUpperArm] = {-turn, 0, 12};
        pose[Bone::LeftUpperArm] = {-turn - 180, 0, -12};
        pose.Both(Bone::RightLowerArm, {-20, 0, 0});
        for (const float side : {-1.f, 1.f}) {
            // Three kicks a stroke, the legs half a kick apart. At a turn of 30 the right thigh is
            // at 14 degrees and the left at -14, with the knees at 25 and 11. The knee never goes
            // below 11, so it does not bend backwards.
            const float kick = 14 * Sin(turn * 3 + (side > 0 ? 0 : 180));
            pose[side > 0 ? Bone::RightUpperLeg : Bone::LeftUpperLeg] = {kick, 0, side * 3};
            pose[side > 0 ? Bone::RightLowerLeg : Bone::LeftLowerLeg] = {18 + kick * 0.5f, 0, 0};
            pose[side > 0 ? Bone::RightFoot : Bone::LeftFoot] = {45, 0, 0};
        }
        pose[Bone::Cape] = {-70, 0, 0};
        return pose;
    });
}

ClipRef Roll() {
    Pose tuck;
    tuck.Both(Bone::RightUpperLeg, {-120, 0, 4});
    tuck.Both(Bone::RightLowerLeg, {130, 0, 0});
    tuck.Both(Bone::RightFoot, {20, 0, 0});
    tuck.Both(Bone::RightUpperArm, {-50, 0, 10});
    tuck.Both(Bone::RightLowerArm, {-100, 0, 0});
    tuck[Bone::Spine] = {25, 0, 0};
    tuck[Bone::Chest] = {20, 0, 0};
    tuck[Bone::Neck] = {20, 0, 0};
    tuck[Bone::Cape] = {-20, 0, 0};
    // The legs move by their angles throughout, so the roll starts and ends on straight legs.
    Pose stand = Stand();
    for (FootGoal& foot : stand.feet) foot.on = false;
    stand.Both(Bone::RightUpperLeg, {0, 0, 2});
    stand.hips.y = HipsHeight();  // straight legs stand taller
    // Down into a crouch, over the shoulder once round, and up out of the crouch again.
    Pose crouch = stand;
    crouch.hips.y = 0.7f;
    crouch.Both(Bone::RightUpperLeg, {-60, 0, 3});
    // With the thighs at -60 and the feet at -40 this adds up to zero, so the soles are level in
    // the crouch.
    crouch.Both(Bone::RightLowerLeg, {100, 0, 0});
    crouch.Both(Bone::RightFoot, {-40, 0, 0});
    crouch[Bone::Spine] = {30, 0, 0};
    crouch.Both(Bone::RightUpperArm, {-40, 0, 10});
    // Halfway down the hips stay high enough for the half-bent legs to keep the feet off the ground.
    Pose bending = Mix(stand, crouch, 0.5f);
    // Replaces the mixed height; both the way down and the way up use this pose.
    bending.hips.y = 0.9f;
    std::vector<PoseKey> keys{{0, stand}, {0.05f, bending}, {0.1f, crouch}};
    // Rising all the way, between the 0 of the first keys and the 360 of the last, so the body
    // turns in one direction.
    const float turns[] = {60, 150, 240, 315};
    const float heights[] = {0.74f, 0.56f, 0.56f, 0.7f};  // m, so that the tucked feet clear the ground
    for (int i = 0; i < 4; ++i) {
        Pose pose = tuck;
        pose.hips = {0, heights[i], 0};
        pose[Bone::Hips].x = turns[i];
        // Places the four tucked keys at 0.2, 0.31, 0.42 and 0.53 s, between the crouch at 0.1 s
        // and the one at 0.68 s.
        keys.push_back({0.2f + 0.11f * float(i), pose});
    }
    // The way up reuses the three poses with a whole turn added: 360 looks like 0, but coming from
    // 315 a 0 would spin the body backwards. The keys above hold their own copies, so this must
    // stay below the line that fills them.
    for (Pose* risen : {&crouch, &bending, &stand}) (*risen)[Bone::Hips].x = 360;
    keys.push_back({0.68f, crouch});
    keys.push_back({0.765f, bending});
    keys.push_back({0.85f, stand});
    return FromKeys("Roll", 0.85f, false, keys);
}

}  // namespace

// The cycles are made with the same speed constants that StridePace reads, so a new pace belongs
// in the constant, not here. Walk gives nothing but its speed and takes the gait's defaults for
// the rest.
void AddGroundClips(Clips& clips) {
    clips.idle = Idle();
    clips.walk = Locomotion("Walk", {.speed = walkSpeed});
    clips.run = Locomotion("Run", {.speed = runSpeed,
                                   .length = 0.68f,
                                   .stance = 0.27f,
                                   .stanceShift = -0.1f,
                                   .lift = 0.24f,
                                   .kick = 0.65f,
                                   .hipsHeight = 0.93f,
                                   .bob = -0.03f,
                                   .sway = 0.01f,
                                   .width = 0.06f,
                                   .lean = 12,
                                   .hipTwist = 8,
                                   .hipRoll = 3,
                                   .armSwing = 40,
                                   .armOut = -4,
                                   .elbow = 80,
                                   .elbowSwing = 15,
                                   .toeOff = 40,
                                   .heelStrike = 4,
                                   .cape = 35});
    clips.sprint = Locomotion("Sprint", {.speed = sprintSpeed,
                                         .length = 0.56f,
                                         .stance = 0.22f,
                                         .stanceShift = -0.12f,
                                         .lift = 0.3f,
                                         .kick = 0.6f,
                                         .hipsHeight = 0.91f,
                                         .bob = -0.035f,
                                         .sway = 0.008f,
                                         .width = 0.05f,
                                         .lean = 20,
                                         .hipTwist = 10,
                                         .hipRoll = 2,
                                         .armSwing = 55,
                                         .armOut = -4,
                                         .elbow = 90,
                                         .elbowSwing = 10,
                                         .toeOff = 45,
                                         .heelStrike = 0,
                                         .cape = 60});
    clips.jump = Jump();
    // Two keys are enough for the loop: it swings out by 0.5 s and wraps back to the first key at
    // 1 s, which must not be keyed again.
    clips.fall = FromKeys("Fall", 1, true, {{0, Airborne(-1)}, {0.5f, Airborne(1)}});
    clips.land = Land();
    clips.swim = Swim();
    clips.roll = Roll();
}

}  // namespace kestrun::content::cast
