// Aiming, shooting, throwing, punching, being hurt and dying.
#include "content/cast/clip_set.h"

namespace kestrun::content::cast {
namespace {

ClipRef Aim() {
    const Pose aim = Aiming(Stand());
    // One breath fills the 2 s clip, so the phase runs from 0 to 1 and the loop closes. Changing
    // the length means changing the divisor too.
    return Bake("Aim", 2, true, [aim](float time) { return Breathe(aim, time / 2, 0.6f); });
}

// Recoil laid over the same pose that Aim breathes around, and back to it at the end. The right
// upper arm goes from -62 to -54 degrees within 0.05 s and takes the other 0.25 s to settle.
ClipRef Shoot() {
    const Pose aim = Aiming(Stand());
    Pose kick = aim;
    kick[Bone::Chest].x -= 4;
    kick[Bone::RightUpperArm].x += 8;
    kick[Bone::LeftUpperArm].x += 6;
    kick[Bone::Head].x -= 3;
    return FromKeys("Shoot", 0.3f, false, {{0, aim}, {0.05f, kick}, {0.3f, aim}}, {{.time = 0, .name = "Fire"}});
}

ClipRef Throw() {
    Pose ready = Brace();
    ready[Bone::Spine] += Vec3{-4, 25, 0};
    ready[Bone::Chest] += Vec3{-6, 20, 0};
    ready[Bone::Head] = {0, -35, 0};
    ready[Bone::RightUpperArm] = {40, 0, 70};
    ready[Bone::RightLowerArm] = {-100, 0, 0};
    ready[Bone::LeftUpperArm] = {-70, 30, -20};
    Pose release = Brace();
    release.hips.z += 0.06f;
    release[Bone::Spine] += Vec3{14, -20, 0};
    release[Bone::Chest] += Vec3{10, -15, 0};
    release[Bone::Head] = {-10, 20, 0};
    release[Bone::RightUpperArm] = {-150, -10, 20};
    release[Bone::RightLowerArm] = {-20, 0, 0};
    release[Bone::LeftUpperArm] = {20, 0, -20};
    release[Bone::LeftLowerArm] = {-40, 0, 0};
    // Copied from the finished release, so only the throwing arm and the spine move on; the spine
    // pitches from 20 to 28 degrees.
    Pose follow = release;
    follow[Bone::RightUpperArm] = {-60, -40, 10};
    follow[Bone::Spine].x += 8;
    // The event shares its time with the release key, so the two have to be moved together.
    return FromKeys("Throw", 0.9f, false,
                    {{0, Stand()}, {0.3f, ready}, {0.45f, release}, {0.62f, follow}, {0.9f, Stand()}},
                    {{.time = 0.45f, .name = "Release"}});
}

ClipRef Punch() {
    Pose guard = Brace();
    guard[Bone::Spine] += Vec3{0, 10, 0};
    guard.Both(Bone::RightUpperArm, {-45, 0, 25});
    guard.Both(Bone::RightLowerArm, {-110, 20, 0});
    guard[Bone::Head] = {4, -10, 0};
    Pose hit = guard;
    hit.hips.z += 0.05f;
    hit[Bone::Spine] += Vec3{8, -28, 0};
    hit[Bone::Chest] += Vec3{0, -12, 0};
    // Cancels the torso's turn: the spine is at 10 - 28 = -18 and the chest at -12, so 30 back
    // keeps the face ahead. The guard does the same with 10 and -10.
    hit[Bone::Head] = {0, 30, 0};
    hit[Bone::RightShoulder] = {-10, -15, 0};
    hit[Bone::RightUpperArm] = {-88, -15, 5};
    hit[Bone::RightLowerArm] = {-8, 0, 0};
    // The guard is keyed twice to hold it for 0.12 s before the blow. The clip starts and ends on
    // the guard rather than on Stand.
    return FromKeys("Punch", 0.55f, false, {{0, guard}, {0.12f, guard}, {0.22f, hit}, {0.55f, guard}},
                    {{.time = 0.22f, .name = "Hit"}});
}

// `side` is 1 or -1 and flips the twist and tilt of the torso and head; the arms come up alike
// either way.
ClipRef Hurt(const char* name, float side) {
    Pose flinch = Stand();
    flinch.hips.z -= 0.04f;
    flinch[Bone::Spine] = {-10, 12 * side, 6 * side};
    flinch[Bone::Chest] = {-8, 10 * side, 0};
    flinch[Bone::Neck] = {-10, 0, 0};
    flinch[Bone::Head] = {-14, 15 * side, 8 * side};
    flinch.Both(Bone::RightUpperArm, {-30, 0, 25});
    flinch.Both(Bone::RightLowerArm, {-70, 0, 0});
    return FromKeys(name, 0.6f, false, {{0, Stand()}, {0.08f, flinch}, {0.6f, Stand()}});
}

/// Down on the ground: `pitch` -90 on the back, 90 on the front.
Pose Lying(float pitch) {
    Pose pose;
    // The hips end 0.9 m behind or ahead of the origin, about a leg's length from where the feet
    // stood.
    pose.hips = {0, 0.13f, pitch < 0 ? -0.9f : 0.9f};
    pose[Bone::Hips] = {pitch, 0, 0};
    pose.Both(Bone::RightUpperLeg, {pitch < 0 ? -6.f : 4.f, 0, 6});
    pose.Both(Bone::RightLowerLeg, {pitch < 0 ? 12.f : 4.f, 0, 0});
    pose.Both(Bone::RightFoot, {pitch < 0 ? -20.f : 40.f, 0, 0});
    pose.Both(Bone::RightUpperArm, {0, 0, pitch < 0 ? 60.f : 30.f});
    pose.Both(Bone::RightLowerArm, {-25, 0, 0});
    pose[Bone::Head] = {0, 20, 0};
    pose[Bone::Cape] = {pitch < 0 ? 60.f : -5.f, 0, 0};
    return pose;
}

ClipRef Death(const char* name, float pitch) {
    Pose stand = Stand();
    // The body tips over and the feet leave their places, so from here the legs follow their joint
    // angles instead of foot goals.
    for (FootGoal& foot : stand.feet) foot.on = false;
    stand.Both(Bone::RightUpperLeg, {0, 0, 2});
    stand.hips.y = HipsHeight();  // straight legs stand taller
    Pose buckle = stand;
    buckle.hips = {0, 0.9f, pitch < 0 ? -0.12f : 0.1f};
    buckle[Bone::Hips] = {pitch * 0.25f, 0, 0};
    buckle.Both(Bone::RightUpperLeg, {-25, 0, 4});
    buckle.Both(Bone::RightLowerLeg, {50, 0, 0});
    // Hips, thigh, knee and foot add up to zero: for a pitch of -88 that is -22 - 25 + 50 - 3. A
    // change to one of these angles has to be made good in the foot.
    buckle.Both(Bone::RightFoot, {-(pitch * 0.25f + 25), 0, 0});  // level, while the toes still touch the ground
    buckle[Bone::Spine] = {pitch < 0 ? -20.f : 25.f, 0, 0};
    buckle[Bone::Head] = {pitch < 0 ? -30.f : 20.f, 0, 0};
    buckle.Both(Bone::RightUpperArm, {pitch < 0 ? -60.f : 20.f, 0, 40});
    Pose falling = Lying(pitch);
    falling.hips = {0, 0.64f, falling.hips.z * 0.7f};
    falling[Bone::Hips].x = pitch * 0.75f;
    falling.Both(Bone::RightFoot, {pitch < 0 ? -20.f : 20.f, 0, 0});
    // The knees give before the hips sink, so that the feet stay on the ground.
    Pose giving = Mix(stand, buckle, 0.5f);
    // Replaces the height that came out of the mix of the two poses.
    giving.hips.y = 0.955f;
    // Lying is keyed at both 0.95 s and 1.3 s, so the body is already at rest when the event fires
    // at 1.1 s.
    return FromKeys(
        name, 1.3f, false,
        {{0, stand}, {0.12f, giving}, {0.25f, buckle}, {0.7f, falling}, {0.95f, Lying(pitch)}, {1.3f, Lying(pitch)}},
        {{.time = 1.1f, .name = std::string(fallenEvent)}});
}

}  // namespace

void AddCombatClips(Clips& clips) {
    clips.aim = Aim();
    clips.shoot = Shoot();
    clips.throwing = Throw();
    clips.punch = Punch();
    clips.hurt = Hurt("Hurt", 1);
    clips.hurtSide = Hurt("HurtSide", -1);
    // The sign picks the side the body falls to and the size how flat it ends up, here a little
    // short of 90 degrees.
    clips.deathBack = Death("Falling Back Death", -88);
    clips.deathFront = Death("Falling Forward Death", 86);
}

}  // namespace kestrun::content::cast
