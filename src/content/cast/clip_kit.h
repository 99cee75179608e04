/// The clip-authoring kit: a clip is a short function of poses keyed over time. The kit smooths between the keys,
/// mirrors half cycles into whole ones, reaches the legs for planted feet and bakes the result into key tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/cast/pose.h"
#include "engine/animation/clip.h"

namespace kestrun::content::cast {

struct PoseKey {
    float time = 0;  ///< s
    Pose pose;
};

/// Samples a clip's poses a second.
inline constexpr float keyRate = 60;

/// Bakes any pose over time. A looping clip's `at` must give the same pose at 0 and at `length`.
ClipRef Bake(std::string name, float length, bool looping, const std::function<Pose(float time)>& at,
             std::vector<ClipEvent> events = {});
/// Smooth curves through keys in rising time from 0. A looping clip wraps from its last key to its first, which it
/// reaches again at `length`; one that does not loop holds its last key to its end.
ClipRef FromKeys(std::string name, float length, bool looping, std::vector<PoseKey> keys,
                 std::vector<ClipEvent> events = {});
/// A clip that holds one pose, breathing a little so that it never looks frozen.
ClipRef Hold(std::string name, const Pose& pose, float length = 3);

/// The pose at a time between smoothly joined keys, as `FromKeys` plays them.
Pose Between(const std::vector<PoseKey>& keys, float length, bool looping, float time);

/// Raises the ribs and sways the arms a touch: the breath of a body standing still, at `phase` 0..1 of one breath.
Pose Breathe(Pose pose, float phase, float depth = 1);

}  // namespace kestrun::content::cast
