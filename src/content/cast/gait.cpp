#include "content/cast/gait.h"

#include <cmath>

#include "content/cast/clip_kit.h"

namespace kestrun::content::cast {
namespace {

constexpr float reachShare = 0.985f;  // of the leg's length that a planted leg may stretch to
constexpr float swingToes = 0.3f;     // share of the foot's tip that the toes take back in the air

float Cosine(float cycles) { return std::cos(cycles * 2 * pi); }

float Smooth(float t) { return t * t * (3 - 2 * t); }

struct Foot {
    FootGoal goal;
    bool planted;
};

/// Where a foot is at `phase` 0..1 of its own cycle, which starts as its heel lands.
Foot Place(const Gait& gait, float phase, float side) {
    const float stretch = gait.speed * gait.stance * gait.length;
    const float front = gait.stanceShift + stretch / 2;
    FootGoal goal{.on = true, .ankle = {side * gait.width, ankleHeight, 0}, .yaw = 4};
    if (phase < gait.stance) {
        const float through = phase / gait.stance;
        goal.ankle.z = front - stretch * through;
        const float heel = through < 0.15f ? -gait.heelStrike * (1 - Smooth(through / 0.15f)) : 0;
        const float toe = through > 0.55f ? gait.toeOff * std::pow((through - 0.55f) / 0.45f, 1.5f) : 0;
        goal.pitch = heel + toe;
        return {goal, true};
    }
    const float swing = (phase - gait.stance) / (1 - gait.stance);
    goal.ankle.z = front - stretch + stretch * (swing - std::sin(swing * 2 * pi) / (2 * pi));
    goal.ankle.y += gait.lift * std::sin(pi * std::pow(swing, gait.kick));
    goal.pitch = Lerp(gait.toeOff, -gait.heelStrike, Smooth(swing));
    // The toes let go of the ground as the foot rises, not before.
    goal.toesLevel = Lerp(1, swingToes, Smooth(std::min(swing * 3, 1.f)));
    return {goal, false};
}

/// The highest the hips may be for a planted leg to reach its ankle, with the hips turned by `turn`.
float Reachable(const FootGoal& goal, float side, Vec3 hips, Quat turn) {
    const Vec3 hip = Flat(hips) + turn * (BoneOf(Bone::RightUpperLeg).offset * Vec3{side, 1, 1});
    const float length = -(BoneOf(Bone::RightLowerLeg).offset.y + BoneOf(Bone::RightFoot).offset.y) * reachShare;
    const Vec3 ankle = AnkleOf(goal, side);
    const float level = std::min(std::hypot(ankle.x - hip.x, ankle.z - hip.z), length);
    return ankle.y + std::sqrt(length * length - level * level) - hip.y;
}

Pose At(const Gait& gait, float time) {
    const float phase = time / gait.length;
    const float settle = phase - gait.stance / 2;  // 0 at the right foot's mid-stance
    Pose pose;
    pose.hips = {gait.sway * Cosine(settle), gait.hipsHeight + gait.bob * Cosine(2 * settle), 0};
    const float twist = -gait.hipTwist * Cosine(phase);
    pose[Bone::Hips] = {0, twist, gait.hipRoll * Cosine(settle)};
    const std::array<Foot, 2> feet{Place(gait, std::fmod(phase + 0.5f, 1.f), -1), Place(gait, phase, 1)};
    for (int side = 0; side < 2; ++side) {
        if (!feet[side].planted) continue;
        const float highest = Reachable(feet[side].goal, side ? 1.f : -1.f, pose.hips, Euler(pose[Bone::Hips]));
        pose.hips.y = std::min(pose.hips.y, highest);
    }
    pose.feet = {feet[0].goal, feet[1].goal};

    pose[Bone::Spine] = {gait.lean * 0.5f, -twist * 0.6f, -gait.hipRoll * 0.6f * Cosine(settle)};
    pose[Bone::Chest] = {gait.lean * 0.5f, -twist * 0.9f, -gait.hipRoll * 0.3f * Cosine(settle)};
    pose[Bone::Neck] = {-gait.lean * 0.4f, twist * 0.3f, 0};
    pose[Bone::Head] = {-gait.lean * 0.4f, twist * 0.3f, 0};
    const float swing = Cosine(phase - 0.03f);  // the arms trail the legs a little
    for (const float side : {-1.f, 1.f}) {
        const float back = gait.armSwing * swing * side;  // the right arm is back as the right foot lands
        const bool right = side > 0;
        const Bone upper = right ? Bone::RightUpperArm : Bone::LeftUpperArm;
        const Bone lower = right ? Bone::RightLowerArm : Bone::LeftLowerArm;
        const Bone hand = right ? Bone::RightHand : Bone::LeftHand;
        pose[upper] = {back, 0, gait.armOut * side};
        pose[lower] = {-gait.elbow - gait.elbowSwing * Clamp01(-back / gait.armSwing), 0, 0};
        pose[hand] = {-5, 0, 0};
    }
    pose[Bone::Cape] = {gait.cape + 3 * std::sin(phase * 4 * pi), 2 * std::sin(phase * 2 * pi), 0};
    pose[Bone::CapeLower] = {gait.cape * 0.4f + 4 * std::sin(phase * 4 * pi - 1), 0, 0};
    return pose;
}

}  // namespace

ClipRef Locomotion(std::string name, const Gait& gait) {
    return Bake(std::move(name), gait.length, true, [gait](float time) { return At(gait, time); },
                {{.time = 0, .name = "FootRight"}, {.time = gait.length / 2, .name = "FootLeft"}});
}

}  // namespace kestrun::content::cast
