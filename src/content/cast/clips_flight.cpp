// Hovering, flying, landing hard, and the poses of the super powers.
#include <cmath>

#include "content/cast/clip_set.h"

namespace kestrun::content::cast {
namespace {

constexpr float hoverLength = 3;  // s of one bob in the air

/// Legs hanging loose, one knee bent, the cape lifting in the air.
Pose Hovering() {
    Pose pose = Stand();
    // Stand plants the feet; the goals are switched off so that the leg angles below take effect.
    for (FootGoal& foot : pose.feet) foot.on = false;
    pose[Bone::LeftUpperLeg] = {-14, 0, -3};
    pose[Bone::LeftLowerLeg] = {35, 0, 0};
    pose[Bone::RightUpperLeg] = {-2, 0, 4};
    pose[Bone::RightLowerLeg] = {10, 0, 0};
    pose.Both(Bone::RightFoot, {35, 0, 0});
    pose[Bone::Cape] = {14, 0, 0};
    pose[Bone::CapeLower] = {10, 0, 0};
    return pose;
}

// Turns a still pose into a loop. Each sine makes one or two whole turns while the phase goes from
// 0 to 1, so the pose at 3 s equals the one at 0. A new motion needs a whole number of turns too;
// a constant offset such as the 1 or -1.2 only shifts when it peaks.
ClipRef Hover(const char* name, Pose pose) {
    return Bake(name, hoverLength, true, [pose](float time) {
        const float phase = time / hoverLength;
        Pose now = Breathe(pose, phase, 0.8f);
        now.hips.y += 0.03f * std::sin(phase * 2 * pi);
        now[Bone::LeftLowerLeg].x += 6 * std::sin(phase * 2 * pi + 1);
        now[Bone::Cape].x += 6 * std::sin(phase * 4 * pi);
        // Trails the upper cape by 1.2 radians, which at two waves in 3 s is about 0.29 s, so the
        // wave seems to run down the cloth.
        now[Bone::CapeLower].x += 8 * std::sin(phase * 4 * pi - 1.2f);
        now[Bone::Cape].y = 4 * std::sin(phase * 2 * pi);
        return now;
    });
}

Pose HandsOnWaist() {
    Pose pose = Hovering();
    pose.Both(Bone::RightUpperArm, {10, 0, 42});
    pose.Both(Bone::RightLowerArm, {-100, -30, 0});
    pose.Both(Bone::RightHand, {0, 0, 20});
    pose[Bone::Chest].x = -6;
    pose[Bone::Head].x = -4;
    return pose;
}

Pose CrossArms() {
    Pose pose = Hovering();
    pose.Both(Bone::RightUpperArm, {-28, -20, 12});
    pose.Both(Bone::RightLowerArm, {-105, -60, 0});
    // Breaks the mirror: the right forearm bends to -109 degrees and the left stays at -105. It
    // has to come after Both, which sets the two arms.
    pose[Bone::RightLowerArm].x -= 4;
    pose[Bone::Chest].x = -4;
    return pose;
}

// Aiming leaves the hips, legs and cape alone, so the hover's loose legs stay under the rifle
// arms.
Pose WithWeapon() { return Aiming(Hovering()); }

/// Face down along the flight, the cape streaming behind.
Pose Flying(bool fast) {
    Pose pose;
    pose.hips = {0, 0.97f, 0};
    // The neck, head and spine bend back against this pitch to look along the flight. Slow, 72 - 6
    // - 35 - 30 leaves 1 degree; fast, it leaves 13. A new pitch here needs new angles there.
    pose[Bone::Hips] = {fast ? 84.f : 72.f, 0, 0};
    pose[Bone::Spine] = {-6, 0, 0};
    pose[Bone::Neck] = {-35, 0, 0};
    pose[Bone::Head] = {-30, 0, 0};
    pose[Bone::RightUpperArm] = {-172, 0, 8};
    pose[Bone::RightLowerArm] = {-6, 0, 0};
    pose[Bone::RightHand] = {-10, 0, 0};
    // Fast flight stretches both arms ahead; otherwise only the right one reaches out and the left
    // trails by the body.
    if (fast) {
        pose[Bone::LeftUpperArm] = {-172, 0, -8};
        pose[Bone::LeftLowerArm] = {-6, 0, 0};
    } else {
        pose[Bone::LeftUpperArm] = {18, 0, -14};
        pose[Bone::LeftLowerArm] = {-20, 0, 0};
    }
    pose[Bone::LeftUpperLeg] = {4, 0, -3};
    pose[Bone::LeftLowerLeg] = {fast ? 4.f : 30.f, 0, 0};
    pose[Bone::RightUpperLeg] = {0, 0, 3};
    pose[Bone::RightLowerLeg] = {8, 0, 0};
    pose.Both(Bone::RightFoot, {50, 0, 0});
    pose[Bone::Cape] = {-8, 0, 0};
    pose[Bone::CapeLower] = {-4, 0, 0};
    return pose;
}

ClipRef Fly(const char* name, bool fast) {
    const Pose flying = Flying(fast);
    // It is the clip's whole length as well, so the sines below make a full turn in one loop at
    // either speed.
    const float length = fast ? 0.6f : 1.2f;  // s of one ripple of the cape
    return Bake(name, length, true, [flying, length](float time) {
        const float phase = time / length * 2 * pi;
        Pose pose = flying;
        pose[Bone::Cape].x += 5 * std::sin(phase);
        pose[Bone::CapeLower].x += 10 * std::sin(phase - 1.3f);
        // Only half a turn in a loop: the cape swings out to 3 degrees on one side and is back at
        // 0 by the end, so the first and last poses still match.
        pose[Bone::Cape].y = 3 * std::sin(phase * 0.5f);
        pose.hips.y += 0.02f * std::sin(phase);
        return pose;
    });
}

ClipRef HardLanding() {
    Pose impact = Brace();
    impact.hips = {0, 0.55f, -0.05f};
    // Replants Brace's feet further apart, 0.3 m ahead and 0.4 m behind, to suit hips that drop
    // from 0.9 m to 0.55 m.
    impact.Plant(leftSide, -0.16f, 0.3f, 10);
    impact.Plant(rightSide, 0.2f, -0.4f, 25);
    // Tips the rear foot onto its toes, as the leg reaches far back under the low hips.
    impact.feet[rightSide].pitch = 40;
    impact[Bone::Spine] = {28, 0, 0};
    impact[Bone::Chest] = {14, 0, 0};
    impact[Bone::Head] = {-30, 0, 0};
    impact[Bone::RightUpperArm] = {-28, 0, 8};
    impact[Bone::RightLowerArm] = {-10, 0, 0};
    impact[Bone::LeftUpperArm] = {20, 0, -40};
    impact[Bone::LeftLowerArm] = {-40, 0, 0};
    impact[Bone::Cape] = {-30, 0, 0};
    // The crouch is held for half the clip, and the rise ends in Brace rather than Stand.
    return FromKeys("HardLanding", 1.2f, false, {{0, impact}, {0.6f, impact}, {1.2f, Brace()}});
}

ClipRef Beam() {
    Pose pose = Brace();
    pose[Bone::Spine] += Vec3{-2, 0, 0};
    pose[Bone::Neck] = {-4, 0, 0};
    pose.Both(Bone::RightUpperArm, {-84, -12, 6});
    pose.Both(Bone::RightLowerArm, {-8, 0, 0});
    pose.Both(Bone::RightHand, {-60, 0, 0});
    return Bake("Beam", 1, true, [pose](float time) {
        Pose now = pose;
        // Six whole swings in the 1 s clip, so the loop closes; at 60 samples a second each swing
        // gets ten. The arms shake against each other by a degree.
        const float shake = std::sin(time * 2 * pi * 6);
        now[Bone::RightUpperArm].x += shake;
        now[Bone::LeftUpperArm].x -= shake;
        now[Bone::Chest].x -= 0.8f * shake;
        return now;
    });
}

ClipRef Fireball() {
    Pose gather = Brace();
    gather.hips.y = 0.86f;
    gather[Bone::Spine] += Vec3{-4, 30, 0};
    gather.Both(Bone::RightUpperArm, {-20, 0, 20});
    // The forearms are written one by one, with the turn's sign flipped for the left, so that both
    // fold inward.
    gather[Bone::RightLowerArm] = {-100, -40, 0};
    gather[Bone::LeftLowerArm] = {-100, 40, 0};
    Pose hurl = Brace();
    hurl.hips.z += 0.08f;
    hurl[Bone::Spine] += Vec3{14, -10, 0};
    hurl.Both(Bone::RightUpperArm, {-88, -18, 4});
    hurl.Both(Bone::RightLowerArm, {-4, 0, 0});
    hurl.Both(Bone::RightHand, {-70, 0, 0});
    // The gathered pose is held from 0.4 s to 0.7 s, then thrown forward in 0.15 s. The event sits
    // on the hurl key and has to move with it. The clip ends with the arms still out, not back in
    // Stand.
    return FromKeys("Fireball", 1.4f, false,
                    {{0, Stand()}, {0.4f, gather}, {0.7f, gather}, {0.85f, hurl}, {1.4f, hurl}},
                    {{.time = 0.85f, .name = "Cast"}});
}

ClipRef Blast() {
    Pose gather = Brace();
    gather.hips.y = 0.78f;
    gather[Bone::Spine] = {30, 0, 0};
    gather[Bone::Head] = {20, 0, 0};
    gather.Both(Bone::RightUpperArm, {-60, -35, 10});
    gather.Both(Bone::RightLowerArm, {-110, -20, 0});
    Pose burst = Brace();
    burst.hips.y = 0.95f;
    burst[Bone::Spine] = {-14, 0, 0};
    burst[Bone::Chest] = {-8, 0, 0};
    burst[Bone::Head] = {-22, 0, 0};
    burst.Both(Bone::RightUpperArm, {-30, 20, 110});
    burst.Both(Bone::RightLowerArm, {-10, 0, 0});
    burst[Bone::Cape] = {40, 0, 0};
    // Curls up over 0.6 s and bursts open in 0.2 s, with the event on the first burst key. The
    // second burst key holds the pose until 1.6 s, before it settles into Brace.
    return FromKeys("Blast", 2, false, {{0, Stand()}, {0.6f, gather}, {0.8f, burst}, {1.6f, burst}, {2, Brace()}},
                    {{.time = 0.8f, .name = "Cast"}});
}

ClipRef FireBreath() {
    Pose pose = Brace();
    pose.hips.z -= 0.04f;
    pose[Bone::Spine] = {16, 0, 0};
    pose[Bone::Chest] = {8, 0, 0};
    pose[Bone::Neck] = {-8, 0, 0};
    // Brings the face level: 16 for the spine and 8 for the chest, less 8 for the neck and 16
    // here, make 0.
    pose[Bone::Head] = {-16, 0, 0};
    pose.Both(Bone::RightUpperArm, {22, 0, 28});
    pose.Both(Bone::RightLowerArm, {-60, 0, 0});
    return Bake("FireBreath", 1.5f, true, [pose](float time) {
        Pose now = pose;
        // The 1.5 is the clip's length again; the two must change together or the loop jumps.
        // Chest and head move by equal and opposite amounts, so the face stays level while the
        // chest heaves.
        const float heave = std::sin(time / 1.5f * 2 * pi);
        now[Bone::Chest].x += 2 * heave;
        now[Bone::Head].x -= 2 * heave;
        return now;
    });
}

}  // namespace

void AddFlightClips(Clips& clips) {
    clips.hoverHandsOnWaist = Hover("FlyingIdle_HandsOnWaist", HandsOnWaist());
    clips.hoverCrossArms = Hover("FlyingIdle_CrossArms", CrossArms());
    clips.hoverWithWeapon = Hover("FlyingIdle_HasWeapon", WithWeapon());
    clips.fly = Fly("Fly", false);
    clips.flyFast = Fly("FlyFast", true);
    clips.hardLanding = HardLanding();
    clips.beam = Beam();
    clips.fireball = Fireball();
    clips.blast = Blast();
    clips.fireBreath = FireBreath();
}

}  // namespace kestrun::content::cast
