// The animator's frame: advancing its layers, telling clip events, and posing the bones.
#include "engine/animation/animator.h"
#include "engine/animation/limb_reach.h"

namespace kestrun {
namespace {

constexpr float shortestState = 1e-3f;  // s; a state's length is taken as at least this

BonePose Unchanged(bool additive, const BonePose& rest) { return additive ? BonePose{} : rest; }

void Mix(BonePose& into, const BonePose& from, float share, uint8_t channels) {
    if (channels & positionChannel) into.position = Lerp(into.position, from.position, share);
    if (channels & rotationChannel) into.rotation = Slerp(into.rotation, from.rotation, share);
    if (channels & scaleChannel) into.scale = Lerp(into.scale, from.scale, share);
}

void Add(BonePose& into, const BonePose& delta, float weight, uint8_t channels) {
    if (channels & positionChannel) into.position += delta.position * weight;
    if (channels & rotationChannel) into.rotation = into.rotation * Slerp(Quat{}, delta.rotation, weight);
    if (channels & scaleChannel) into.scale *= Lerp(Vec3{1}, delta.scale, weight);
}

/// The change from the clip's first frame, which an additive layer adds to what lies beneath.
BonePose Delta(const BoneTrack& track, const BonePose& sampled) {
    BonePose first;
    AnimationClip::Sample(track, 0, first);
    const auto ratio = [](float now, float then) { return then != 0 ? now / then : 1; };
    return {sampled.position - first.position,
            Inverse(first.rotation) * sampled.rotation,
            {ratio(sampled.scale.x, first.scale.x), ratio(sampled.scale.y, first.scale.y),
             ratio(sampled.scale.z, first.scale.z)}};
}

void FireInto(const AnimationClip& clip, double from, double to, std::vector<ClipEvent>& fired) {
    if (to <= from || clip.events.empty()) return;
    const double length = clip.length;
    if (!clip.looping || length <= 0) {
        for (const ClipEvent& event : clip.events) {
            const bool ends = event.time >= length && to >= length && from < length;
            if (from <= event.time && (event.time < to || ends)) fired.push_back(event);
        }
        return;
    }
    for (double pass = std::floor(from / length); pass * length < to; ++pass) {
        for (const ClipEvent& event : clip.events) {
            const double at = pass * length + event.time;
            if (from <= at && at < to) fired.push_back(event);
        }
    }
}

}  // namespace

void Animator::Advance(float seconds) {
    std::vector<std::vector<Contribution>> parts(layers.size());
    for (int layer = 0; layer < LayerCount(); ++layer) Step(layer, seconds * speed, parts[layer]);
    if (applyRootMotion && !rootBone.empty() && !parts.empty()) MoveByRoot(parts[0]);
    if (IsPosing()) {
        Pose(parts);
        ReachLimbs();
    }
    Tell();
}

void Animator::Step(int layer, float seconds, std::vector<Contribution>& parts) {
    LayerRun& run = layers[layer];
    if (run.entering) notes.push_back({true, layer, StateOf(layer, run.current.state).name});
    run.entering = false;
    for (Playing* playing : {&run.current, &run.next}) {
        if (playing->state < 0) continue;
        playing->previous = playing->time;
        playing->time += seconds * StateOf(layer, playing->state).speed / StateLength(layer, *playing);
    }
    float fadeIn = 0;
    if (run.next.state >= 0) {
        run.fade += seconds;
        fadeIn = Clamp01(run.fade / run.fadeLength);
    }
    AddContributions(layer, run.current, 1 - fadeIn, parts);
    if (run.next.state >= 0) AddContributions(layer, run.next, fadeIn, parts);
    for (const Contribution& part : parts) {
        if (part.tellsEvents) FireInto(*part.clip, part.from, part.to, fired);
    }
    if (run.next.state >= 0 && run.fade >= run.fadeLength) Finish(layer);
    if (run.next.state < 0) TryTransitions(layer);
}

void Animator::Tell() {
    while (!notes.empty() || !fired.empty()) {
        const std::vector<Note> told = std::exchange(notes, {});
        const std::vector<ClipEvent> events = std::exchange(fired, {});
        for (const Note& note : told) (note.entered ? onStateEntered : onStateExited).Raise(note.layer, note.state);
        for (const ClipEvent& event : events) onClipEvent.Raise(event);
    }
}

const AnimationClip* Animator::Resolve(const ClipRef& clip) const {
    if (!clip) return nullptr;
    if (overrides.empty()) return clip.get();
    const auto found = overrides.find(clip->name);
    return found != overrides.end() && found->second ? found->second.get() : clip.get();
}

float Animator::StateLength(int layer, const Playing& playing) const {
    std::vector<Contribution> parts;
    AddContributions(layer, playing, 1, parts);
    float length = 0;
    for (const Contribution& part : parts) length += part.weight * part.clip->length;
    return std::max(length, shortestState);
}

void Animator::AddContributions(int layer, const Playing& playing, float weight, std::vector<Contribution>& out) const {
    const AnimatorState& state = StateOf(layer, playing.state);
    const auto add = [&](const ClipRef& source, float share, bool heaviest) {
        const AnimationClip* clip = Resolve(source);
        if (!clip || share <= 0) return;
        out.push_back({clip, weight * share, playing.previous * clip->length, playing.time * clip->length, heaviest});
    };
    if (state.blend.empty()) return add(state.clip, 1, true);
    const float value = values[plans[layer].blendParameter[playing.state]];
    const auto& points = state.blend;
    if (value <= points.front().threshold) return add(points.front().clip, 1, true);
    if (value >= points.back().threshold) return add(points.back().clip, 1, true);
    size_t i = 0;
    while (value >= points[i + 1].threshold) ++i;
    const float toward = InverseLerp(points[i].threshold, points[i + 1].threshold, value);
    add(points[i].clip, 1 - toward, toward < 0.5f);
    add(points[i + 1].clip, toward, toward >= 0.5f);
}

Object* Animator::BoneAt(const std::string& path) {
    Object* bone = &Self();
    for (size_t start = 0; bone && start < path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = std::string_view(path).substr(start, slash - start);
        Object* child = nullptr;
        for (int i = 0; i < bone->ChildCount() && !child; ++i) {
            if (bone->Child(i).Name() == name) child = &bone->Child(i);
        }
        bone = child;
        start = slash + 1;
    }
    return bone;
}

const std::vector<int>& Animator::Binding(const AnimationClip& clip) {
    const auto found = bindings.find(&clip);
    if (found != bindings.end()) return found->second;
    std::vector<int> binding;
    for (const BoneTrack& track : clip.tracks) {
        auto known = boneOfPath.find(track.path);
        if (known == boneOfPath.end()) {
            Object* bone = BoneAt(track.path);
            if (!bone) {
                binding.push_back(-1);
                continue;
            }
            bones.push_back({*bone, {bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()}, track.path});
            known = boneOfPath.emplace(track.path, int(bones.size()) - 1).first;
        }
        binding.push_back(known->second);
    }
    return bindings.emplace(&clip, std::move(binding)).first->second;
}

bool Animator::InMask(int layer, int bone) const {
    const auto& mask = controller->layers[layer].mask;
    if (mask.empty()) return true;
    const std::string& path = bones[bone].path;
    for (const std::string& root : mask) {
        if (path.starts_with(root) && (path.size() == root.size() || root.empty() || path[root.size()] == '/')) {
            return true;
        }
    }
    return false;
}

void Animator::Pose(const std::vector<std::vector<Contribution>>& parts) {
    for (const auto& layerParts : parts) {
        for (const Contribution& part : layerParts) Binding(*part.clip);
    }
    std::vector<BonePose> pose(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) pose[i] = bones[i].rest;
    std::vector<uint8_t> touched(bones.size(), 0);
    const auto root = boneOfPath.find(rootBone);
    const int pinned = applyRootMotion && root != boneOfPath.end() ? root->second : -1;

    for (int layer = 0; layer < LayerCount(); ++layer) {
        const bool additive = controller->layers[layer].blending == LayerBlending::Additive;
        const float weight = layer == 0 ? 1 : layers[layer].weight;
        if (weight <= 0 || parts[layer].empty()) continue;
        std::vector<BonePose> layerPose(bones.size()), clipPose(bones.size());
        for (size_t i = 0; i < bones.size(); ++i) layerPose[i] = Unchanged(additive, bones[i].rest);
        std::vector<uint8_t> layerTouched(bones.size(), 0);
        float total = 0;
        for (const Contribution& part : parts[layer]) {
            total += part.weight;
            for (size_t i = 0; i < bones.size(); ++i) clipPose[i] = Unchanged(additive, bones[i].rest);
            const std::vector<int>& binding = bindings.at(part.clip);
            const float time = part.clip->ClipTime(part.to);
            for (size_t track = 0; track < binding.size(); ++track) {
                const int bone = binding[track];
                if (bone < 0) continue;
                const BoneTrack& source = part.clip->tracks[track];
                const uint8_t channels = AnimationClip::Sample(source, time, clipPose[bone]);
                if (additive) clipPose[bone] = Delta(source, clipPose[bone]);
                layerTouched[bone] |= channels;
            }
            for (size_t i = 0; i < bones.size(); ++i) Mix(layerPose[i], clipPose[i], part.weight / total, 0xff);
        }
        if (layer == 0 && pinned >= 0) {
            layerPose[pinned].position.x = bones[pinned].rest.position.x;
            layerPose[pinned].position.z = bones[pinned].rest.position.z;
        }
        for (size_t i = 0; i < bones.size(); ++i) {
            if (!layerTouched[i] || !InMask(layer, int(i))) continue;
            if (additive) {
                Add(pose[i], layerPose[i], weight, layerTouched[i]);
            } else {
                Mix(pose[i], layerPose[i], weight, layerTouched[i]);
            }
            touched[i] |= layerTouched[i];
        }
    }
    for (size_t i = 0; i < bones.size(); ++i) {
        Object* bone = bones[i].object.Get();
        if (!bone || !touched[i]) continue;
        if (touched[i] & positionChannel) bone->SetLocalPosition(pose[i].position);
        if (touched[i] & rotationChannel) bone->SetLocalRotation(pose[i].rotation);
        if (touched[i] & scaleChannel) bone->SetLocalScale(pose[i].scale);
    }
}

void Animator::MoveByRoot(const std::vector<Contribution>& base) {
    Vec3 shift{};
    Object* root = nullptr;
    for (const Contribution& part : base) {
        const std::vector<int>& binding = Binding(*part.clip);
        for (size_t track = 0; track < binding.size(); ++track) {
            if (binding[track] < 0 || part.clip->tracks[track].path != rootBone) continue;
            shift += part.weight * part.clip->Travel(part.clip->tracks[track], part.from, part.to);
            root = bones[binding[track]].object.Get();
        }
    }
    if (!root || (shift.x == 0 && shift.z == 0)) return;
    const Ref<Object> parent = root->Parent();
    Vec3 level = Flat(shift);
    if (parent) level = parent->DirectionToWorld(level * parent->WorldScale());
    if (rootMotionTaker) return rootMotionTaker(level);
    Self().Move(level);
}

void Animator::ReachLimbs() {
    Self().Deliver([](Component& component) {
        if (component.IsRunning()) component.PoseLimbs();
    });
    for (size_t i = 0; i < goals.size(); ++i) {
        const LimbGoal& goal = goals[i];
        if (goal.weight <= 0 || limbs[i].end.empty()) continue;
        Object* upper = BoneAt(limbs[i].upper);
        Object* middle = BoneAt(limbs[i].middle);
        Object* end = BoneAt(limbs[i].end);
        if (upper && middle && end) ReachFor(*upper, *middle, *end, goal.position, goal.rotation, goal.weight);
    }
}

}  // namespace kestrun
