/// Small rigs and clips for animation tests.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace kestrun {

/// A clip that holds one bone at a local position, or moves it between two.
inline std::shared_ptr<AnimationClip> Hold(std::string name, std::string path, Vec3 from, Vec3 to, float length = 1,
                                           bool looping = true) {
    return std::make_shared<AnimationClip>(AnimationClip{
        .name = std::move(name),
        .length = length,
        .looping = looping,
        .tracks = {{.path = std::move(path), .positions = {{0, from}, {length, to}}}},
    });
}
inline std::shared_ptr<AnimationClip> Hold(std::string name, std::string path, Vec3 at) {
    return Hold(std::move(name), std::move(path), at, at);
}

inline AnimatorState StateOf(std::string name, ClipRef clip, std::vector<AnimatorTransition> transitions = {}) {
    return {.name = std::move(name), .clip = std::move(clip), .transitions = std::move(transitions)};
}

/// Root, then "Hips" with "Hips/Spine/Arm" and "Hips/Leg" below it.
inline void AddSkeleton(Object& root) {
    Object& hips = root.AddChild("Hips", {0, 1, 0});
    hips.AddChild("Spine").AddChild("Arm");
    hips.AddChild("Leg");
}

inline Object& Bone(Animator& animator, std::string_view name) { return *animator.Self().Find(name); }

}  // namespace kestrun
