/// Animation clips: keyframed curves of position, rotation and scale for the bones under an animated object.
///
///     const AnimationClip swing{
///         .name = "Swing",
///         .length = 1.2f,
///         .looping = false,
///         .tracks = {{.path = "Frame/Door", .rotations = EulerKeys({{0, {0, 0, 0}}, {1.2f, {0, 90, 0}}})}},
///         .events = {{.time = 1.2f, .name = "Shut"}},
///     };
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rotation.h"

namespace kestrun {

template <class T>
struct Key {
    float time = 0;  ///< s from the clip's start
    T value{};
};

/// A bone is named by its path below the animated object, such as "Hips/Spine/Chest"; "" is the object itself.
struct BoneTrack {
    std::string path;
    std::vector<Key<Vec3>> positions;  ///< local, m; in rising time
    std::vector<Key<Quat>> rotations;  ///< local
    std::vector<Key<Vec3>> scales;     ///< local
};

struct ClipEvent {
    float time = 0;  ///< s from the clip's start
    std::string name;
    std::string argument;
};

/// A bone's local transform.
struct BonePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// Which channels a track moves, as bits.
enum Channel : uint8_t { positionChannel = 1, rotationChannel = 2, scaleChannel = 4 };

struct AnimationClip {
    std::string name;
    float length = 1;  ///< s
    bool looping = true;
    std::vector<BoneTrack> tracks;
    std::vector<ClipEvent> events;

    /// The clip time at an unbounded play time: wrapped if it loops, else held at the ends.
    float ClipTime(double playTime) const;
    /// Writes the channels that the track moves at that clip time, and returns them as `Channel` bits.
    static uint8_t Sample(const BoneTrack& track, float time, BonePose& pose);
    /// How far a track's position moves between two unbounded play times, counting every loop between them.
    Vec3 Travel(const BoneTrack& track, double from, double to) const;
    /// Appends the events that play passes from `from` up to `to`, unbounded play times in s, once for each pass.
    /// A clip that does not loop tells an event at its very end as it gets there.
    void EventsBetween(double from, double to, std::vector<ClipEvent>& fired) const;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

/// Rotation keys from Euler angles in degrees (pitch, yaw, roll), for clips written by hand.
std::vector<Key<Quat>> EulerKeys(const std::vector<Key<Vec3>>& angles);

}  // namespace kestrun
