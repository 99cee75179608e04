/*
 * Reads keyframed clips at a given time and works out what happens between two times. Play time
 * runs on without bound; it is folded into the clip's length for sampling, while travel and events
 * use the unfolded times so that whole loops count. Nothing here keeps state, so the caller holds
 * the play time and passes both ends of each step.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace kestrun {
namespace {

// Holds the first and last values outside the keys, and needs at least one key. Between keys,
// `before.time <= time < after->time`, so the span is never zero: keys at 1 and 3 read at 1.5 mix
// by 0.25.
template <class T, class Mix>
T SampleKeys(const std::vector<Key<T>>& keys, float time, Mix mix) {
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key<T>& before = *(after - 1);
    return mix(before.value, after->value, InverseLerp(before.time, after->time, time));
}

Vec3 SampleVector(const std::vector<Key<Vec3>>& keys, float time) {
    return SampleKeys(keys, time, [](Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); });
}

}  // namespace

float AnimationClip::ClipTime(double playTime) const {
    if (length <= 0) return 0;
    if (!looping) return float(std::clamp(playTime, 0.0, double(length)));
    // Rounding down also wraps negative times: -0.5 in a clip of 2 s gives 1.5. A time of exactly
    // one length gives 0.
    return float(playTime - std::floor(playTime / length) * length);
}

// A channel without keys is left as it was in `pose`, so the caller fills in the default first.
uint8_t AnimationClip::Sample(const BoneTrack& track, float time, BonePose& pose) {
    uint8_t channels = 0;
    if (!track.positions.empty()) {
        pose.position = SampleVector(track.positions, time);
        channels |= positionChannel;
    }
    if (!track.rotations.empty()) {
        pose.rotation = SampleKeys(track.rotations, time, [](Quat a, Quat b, float t) { return Slerp(a, b, t); });
        channels |= rotationChannel;
    }
    if (!track.scales.empty()) {
        pose.scale = SampleVector(track.scales, time);
        channels |= scaleChannel;
    }
    return channels;
}

Vec3 AnimationClip::Travel(const BoneTrack& track, double from, double to) const {
    if (track.positions.empty()) return {};
    const auto unwrapped = [&](double playTime) {
        Vec3 at = SampleVector(track.positions, ClipTime(playTime));
        if (looping && length > 0) {
            // Each whole loop adds the distance from the clip's start to its end. A clip of 1 s
            // that moves 2 m evenly goes from 1.8 to 2.2 m between 0.9 and 1.1 s.
            const float loops = float(std::floor(playTime / length));
            at += loops * (SampleVector(track.positions, length) - SampleVector(track.positions, 0));
        }
        return at;
    };
    return unwrapped(to) - unwrapped(from);
}

void AnimationClip::EventsBetween(double from, double to, std::vector<ClipEvent>& fired) const {
    // Playing backwards or standing still tells no events.
    if (to <= from || events.empty()) return;
    if (!looping || length <= 0) {
        for (const ClipEvent& event : events) {
            const bool atEnd = event.time >= length;
            // The step includes `from` but not `to`, so an event between two steps is told once.
            // Play is held at the end of the clip, so an event there is told on reaching it.
            if (atEnd ? from < length && to >= length : from <= event.time && event.time < to) fired.push_back(event);
        }
        return;
    }
    // A long step can cover several passes: from 1.5 to 6 s in a clip of 2 s, an event at 0.5
    // fires at 2.5 and 4.5.
    for (double pass = std::floor(from / length); pass * length < to; ++pass) {
        for (const ClipEvent& event : events) {
            const double at = pass * length + event.time;
            if (from <= at && at < to) fired.push_back(event);
        }
    }
}

// Only the orientation at each key is kept; between keys the bone turns along the path of `Slerp`,
// not through the angles.
std::vector<Key<Quat>> EulerKeys(const std::vector<Key<Vec3>>& angles) {
    std::vector<Key<Quat>> keys;
    keys.reserve(angles.size());
    for (const Key<Vec3>& key : angles) keys.push_back({key.time, Euler(key.value)});
    return keys;
}

}  // namespace kestrun
