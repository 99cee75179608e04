/// The tracks of a cut scene: each drives one thing through keys at times in seconds from the cut scene's start.
/// A move eases an object from pose to pose; a clip track cross-fades an animator into states; a show track switches
/// an object on and off. Keys may be added in any order.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/time/ease.h"

namespace kestrun::timeline {

/// The last of `keys` (sorted by time) that lies after `previous` and no later than `now`, or -1.
template <class Key>
int LastCrossed(const std::vector<Key>& keys, float previous, float now) {
    int found = -1;
    for (int i = 0; i < int(keys.size()) && keys[i].time <= now; ++i) {
        if (keys[i].time > previous) found = i;
    }
    return found;
}

/// Keeps `keys` sorted by time; a key at the time of another goes after it.
template <class Key>
void InsertKey(std::vector<Key>& keys, Key key) {
    auto at = keys.begin();
    while (at != keys.end() && at->time <= key.time) ++at;
    keys.insert(at, std::move(key));
}

/// Moves an object, such as the cut scene's camera or a person in it. Poses are in the space of its parent.
class MoveTrack {
public:
    struct Key {
        float time;  // s
        Pose pose;
        Ease ease;  ///< of the leg that ends at this key
    };

    explicit MoveTrack(Object& moved) : moved(moved) {}

    MoveTrack& At(float time, const Pose& pose, Ease ease = Ease::InOutQuad);
    /// Standing at `from` and looking at `at`.
    MoveTrack& Looking(float time, Vec3 from, Vec3 at, Ease ease = Ease::InOutQuad);

    /// Before the first key the first pose, after the last the last.
    Pose PoseAt(float time) const;
    float End() const { return keys.empty() ? 0 : keys.back().time; }
    void Apply(float time) const;

private:
    Ref<Object> moved;
    std::vector<Key> keys;
};

/// Plays states of an animator, as the clips of a person in the cut scene.
class ClipTrack {
public:
    struct Key {
        float time;  // s
        std::string state;
        float fade;  // s of the cross-fade into it; 0 cuts
    };

    ClipTrack(Animator& animator, int layer) : animator(animator), layer(layer) {}

    ClipTrack& At(float time, std::string state, float fade = 0.25f);

    float End() const { return keys.empty() ? 0 : keys.back().time; }
    /// Enters the latest state whose key lies in (previous, now].
    void Cross(float previous, float now) const;
    /// Cuts to the last state, unless its key has been passed already.
    void Skip(float from) const;

private:
    Ref<Animator> animator;
    int layer;
    std::vector<Key> keys;
};

/// Shows and hides an object.
class ShowTrack {
public:
    struct Key {
        float time;  // s
        bool shown;
    };

    explicit ShowTrack(Object& object) : object(object) {}

    ShowTrack& At(float time, bool shown);

    float End() const { return keys.empty() ? 0 : keys.back().time; }
    void Cross(float previous, float now) const;
    void Skip(float from) const { Cross(from, End()); }

private:
    Ref<Object> object;
    std::vector<Key> keys;
};

}  // namespace kestrun::timeline
