/*
 * Applies the sorted keys of a cut scene's tracks to their targets. A move's pose follows from the
 * time alone, so it can be set for any time in any order, whereas clips and shows act only when a
 * key is crossed between two times. A track whose target reference is null does nothing.
 */
#include "kits/timeline/tracks.h"

#include "engine/animation/animator.h"

namespace kestrun::timeline {

MoveTrack& MoveTrack::At(float time, const Pose& pose, Ease ease) {
    InsertKey(keys, Key{time, pose, ease});
    return *this;
}

MoveTrack& MoveTrack::Looking(float time, Vec3 from, Vec3 at, Ease ease) {
    return At(time, {from, LookRotation(at - from)}, ease);
}

Pose MoveTrack::PoseAt(float time) const {
    if (keys.empty()) return moved ? moved->LocalPose() : Pose{};
    if (time <= keys.front().time) return keys.front().pose;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& to = keys[i];
        // Of keys at equal times the later added starts the next leg, which gives a cut and keeps
        // that leg's span above 0.
        if (time >= to.time) continue;
        const Key& from = keys[i - 1];
        // With keys at 0 and 4, time 1 gives 0.25 before easing.
        const float t = Eased(to.ease, InverseLerp(from.time, to.time, time));
        return {from.pose.position + (to.pose.position - from.pose.position) * t,
                Slerp(from.pose.rotation, to.pose.rotation, t)};
    }
    return keys.back().pose;
}

void MoveTrack::Apply(float time) const {
    if (moved && !keys.empty()) moved->SetLocalPose(PoseAt(time));
}

ClipTrack& ClipTrack::At(float time, std::string state, float fade) {
    InsertKey(keys, Key{time, std::move(state), fade});
    return *this;
}

void ClipTrack::Cross(float previous, float now) const {
    // A long frame may cross several keys; only the last of them is entered.
    const int crossed = LastCrossed(keys, previous, now);
    if (crossed < 0 || !animator) return;
    const Key& key = keys[crossed];
    if (key.fade > 0) {
        animator->CrossFade(key.state, key.fade, layer);
    } else {
        animator->Play(key.state, layer);
    }
}

void ClipTrack::Skip(float from) const {
    // Cross has already entered a last key at or before `from`, so its state is left as it is.
    if (keys.empty() || !animator || keys.back().time <= from) return;
    animator->Play(keys.back().state, layer);
}

ShowTrack& ShowTrack::At(float time, bool shown) {
    InsertKey(keys, Key{time, shown});
    return *this;
}

void ShowTrack::Cross(float previous, float now) const {
    const int crossed = LastCrossed(keys, previous, now);
    if (crossed >= 0 && object) object->SetActive(keys[crossed].shown);
}

}  // namespace kestrun::timeline
