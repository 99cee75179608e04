/*
 * Turns poses into animation clips. `FromKeys` gets a pose for any time from `Between`, which
 * picks the keys around it and blends them with `Spline`, while `Hold` gets it by letting
 * `Breathe` move a single pose. Both pass that function to `Bake`, which samples it at even steps,
 * solves each pose into bone turns and stores these as keys.
 */
#include "content/cast/clip_kit.h"

#include <cmath>

namespace kestrun::content::cast {
namespace {

constexpr float breathLift = 0.004f;  // m the hips rise with a full breath

/// The Catmull-Rom blend of four poses at `u` 0..1 between the middle two.
Pose Spline(const Pose& a, const Pose& b, const Pose& c, const Pose& d, float u) {
    // The weights add up to 1. At `u` 0 only `b` counts and at 1 only `c`, so the curve passes
    // through its keys; at 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
    const float u2 = u * u, u3 = u2 * u;
    const float wa = -0.5f * u3 + u2 - 0.5f * u;
    const float wb = 1.5f * u3 - 2.5f * u2 + 1;
    const float wc = -1.5f * u3 + 2 * u2 + 0.5f * u;
    const float wd = 0.5f * u3 - 0.5f * u2;
    const auto blend = [&](auto get) { return get(a) * wa + get(b) * wb + get(c) * wc + get(d) * wd; };
    Pose out = b;
    out.hips = blend([](const Pose& p) { return p.hips; });
    for (int i = 0; i < boneCount; ++i) out.angles[i] = blend([i](const Pose& p) { return p.angles[i]; });
    for (int side = 0; side < 2; ++side) {
        FootGoal& foot = out.feet[side];
        foot.on = b.feet[side].on || c.feet[side].on;
        foot.ankle = blend([side](const Pose& p) { return p.feet[side].ankle; });
        foot.pitch = blend([side](const Pose& p) { return p.feet[side].pitch; });
        foot.yaw = blend([side](const Pose& p) { return p.feet[side].yaw; });
        // The outer weights are negative, so the blend can leave 0..1 and is clamped.
        foot.toesLevel = Clamp01(blend([side](const Pose& p) { return p.feet[side].toesLevel; }));
        // The curve may swing past its keys; a foot never goes lower than both for it, into the ground, say.
        foot.ankle.y = std::max(foot.ankle.y, std::min(b.feet[side].ankle.y, c.feet[side].ankle.y));
    }
    return out;
}

}  // namespace

// Needs at least one key, sorted by time. A single key is returned as it is, for any time.
Pose Between(const std::vector<PoseKey>& keys, float length, bool looping, float time) {
    const int count = int(keys.size());
    if (count == 1) return keys[0].pose;
    int i = 0;
    while (i + 1 < count && keys[i + 1].time <= time) ++i;
    if (!looping && i == count - 1) return keys.back().pose;
    // Neighbours past the ends wrap in a loop, so with four keys -1 is key 3 and 4 is key 0.
    // Otherwise the end key is repeated.
    const auto at = [&](int index) -> const PoseKey& {
        if (looping) return keys[(index % count + count) % count];
        return keys[std::clamp(index, 0, count - 1)];
    };
    const float start = keys[i].time;
    // In a loop the last key runs on to the clip's end and blends into key 0. With keys at 0, 0.4
    // and 0.8 and a length of 1.2, time 1.0 is halfway from the third key to the first.
    const float end = i + 1 < count ? keys[i + 1].time : length;
    const float u = end > start ? Clamp01((time - start) / (end - start)) : 0;
    return Spline(at(i - 1).pose, at(i).pose, at(i + 1).pose, at(i + 2).pose, u);
}

ClipRef Bake(std::string name, float length, bool looping, const std::function<Pose(float)>& at,
             std::vector<ClipEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->looping = looping;
    clip->events = std::move(events);
    clip->tracks.resize(boneCount);
    for (int i = 0; i < boneCount; ++i) clip->tracks[i].path = BonePath(Bone(i));
    // Rounds up, so a product of 7.2 gives 8 steps and 9 keys. At least one step keeps the
    // division below valid for a clip of no length.
    const int steps = std::max(1, int(std::ceil(length * keyRate)));
    for (int step = 0; step <= steps; ++step) {
        const float time = length * float(step) / float(steps);
        // The last key of a loop takes the pose of time 0 but is stored at `length`, so the clip
        // closes without a jump.
        const Pose pose = at(looping && step == steps ? 0 : time);
        const std::array<Quat, boneCount> turns = Solve(pose);
        for (int i = 0; i < boneCount; ++i) {
            auto& keys = clip->tracks[i].rotations;
            Quat turn = turns[i];
            // Neighbouring keys on the same side of the sphere, so that blending between them takes the short way.
            if (!keys.empty() && glm::dot(keys.back().value, turn) < 0) turn = -turn;
            keys.push_back({time, turn});
        }
        // The hips alone get position keys; the other bones only turn.
        clip->tracks[int(Bone::Hips)].positions.push_back({time, pose.hips});
    }
    return clip;
}

ClipRef FromKeys(std::string name, float length, bool looping, std::vector<PoseKey> keys,
                 std::vector<ClipEvent> events) {
    return Bake(
        std::move(name), length, looping,
        [keys = std::move(keys), length, looping](float time) { return Between(keys, length, looping, time); },
        std::move(events));
}

ClipRef Hold(std::string name, const Pose& pose, float length) {
    // The phase goes from 0 to 1 over `length`, one whole breath, so the loop ends where it began.
    // `length` must be above 0.
    return Bake(std::move(name), length, true, [pose, length](float time) { return Breathe(pose, time / length); });
}

// Works on its own copy of the pose. At phase 0.25 and depth 1 the spine and chest lean by 2.0 in
// all, and the neck and head turn back 1.4 of it to keep the gaze steadier. Left and right take
// opposite signs to stay mirrored.
Pose Breathe(Pose pose, float phase, float depth) {
    const float s = std::sin(phase * 2 * pi) * depth;
    pose[Bone::Spine].x -= 0.8f * s;
    pose[Bone::Chest].x -= 1.2f * s;
    pose[Bone::Neck].x += 0.8f * s;
    pose[Bone::Head].x += 0.6f * s;
    pose[Bone::RightShoulder].z += 1.2f * s;
    pose[Bone::LeftShoulder].z -= 1.2f * s;
    pose[Bone::RightUpperArm].z += 1.0f * s;
    pose[Bone::LeftUpperArm].z -= 1.0f * s;
    pose.hips.y += breathLift * s;
    return pose;
}

}  // namespace kestrun::content::cast
