// The animator's posing: binding clips to bones, blending layers, root motion and reaching limbs.
#include "engine/animation/animator.h"
#include "engine/animation/limb_reach.h"

namespace kestrun {
namespace {

// The pose that a layer starts from: no change at all for an additive layer, the bone's rest pose
// for an overriding one.
BonePose Unchanged(bool additive, const BonePose& rest) { return additive ? BonePose{} : rest; }

void Mix(BonePose& into, const BonePose& from, float share, uint8_t channels) {
    if (channels & positionChannel) into.position = Lerp(into.position, from.position, share);
    if (channels & rotationChannel) into.rotation = Slerp(into.rotation, from.rotation, share);
    if (channels & scaleChannel) into.scale = Lerp(into.scale, from.scale, share);
}

// Scales the delta by `weight` before applying it. The rotation is multiplied on the right, so it
// turns the bone in its own posed frame. A scale delta of 1.2 at weight 0.5 multiplies by 1.1.
void Add(BonePose& into, const BonePose& delta, float weight, uint8_t channels) {
    if (channels & positionChannel) into.position += delta.position * weight;
    if (channels & rotationChannel) into.rotation = into.rotation * Slerp(Quat{}, delta.rotation, weight);
    if (channels & scaleChannel) into.scale *= Lerp(Vec3{1}, delta.scale, weight);
}

/// The change from the clip's first frame, which an additive layer adds to what lies beneath.
BonePose Delta(const BoneTrack& track, const BonePose& sampled) {
    // A channel without keys keeps the default in `first`. The caller's `sampled` starts from the
    // same default, so such a channel comes out as no change.
    BonePose first;
    AnimationClip::Sample(track, 0, first);
    // A first-frame scale of 0 has no ratio, so that axis is left unscaled.
    const auto ratio = [](float now, float then) { return then != 0 ? now / then : 1; };
    return {sampled.position - first.position,
            Inverse(first.rotation) * sampled.rotation,
            {ratio(sampled.scale.x, first.scale.x), ratio(sampled.scale.y, first.scale.y),
             ratio(sampled.scale.z, first.scale.z)}};
}

}  // namespace

// Walks the path one name at a time from the animated object. An empty path gives the object
// itself, and a name with no matching child gives null.
Object* Animator::BoneAt(const std::string& path) {
    Object* bone = &Self();
    for (size_t start = 0; bone && start < path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = std::string_view(path).substr(start, slash - start);
        Object* child = nullptr;
        // Among children of the same name the first one wins.
        for (int i = 0; i < bone->ChildCount() && !child; ++i) {
            if (bone->Child(i).Name() == name) child = &bone->Child(i);
        }
        bone = child;
        start = slash + 1;
    }
    return bone;
}

// Maps each track of the clip to an index in `bones`, or -1 where the path leads nowhere. The
// result is kept by the clip's address, so a bone missing at the first call stays -1 in that
// entry.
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
            // The transform at first binding becomes the bone's rest pose. Looking in `boneOfPath`
            // first means that a later clip shares this entry and doesn't take an already animated
            // pose for rest.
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
        // The slash test keeps the match to whole names: "Hips/Spine" covers "Hips/Spine/Chest"
        // but not "Hips/Spine2".
        if (path.starts_with(root) && (path.size() == root.size() || root.empty() || path[root.size()] == '/')) {
            return true;
        }
    }
    return false;
}

// Blends the layer's clips into `scratch.layer` and records in `layerTouched` which channels they
// move. Every clip in `parts` must have been through `Binding`, as `bindings.at` throws for one
// that has not.
void Animator::SampleLayer(int layer, const std::vector<Contribution>& parts) {
    const bool additive = controller->layers[layer].blending == LayerBlending::Additive;
    Scratch& s = scratch;
    s.layerTouched.assign(bones.size(), 0);
    s.layer.resize(bones.size());
    s.clip.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) s.layer[i] = Unchanged(additive, bones[i].rest);
    float total = 0;
    for (const Contribution& part : parts) {
        total += part.weight;
        for (size_t i = 0; i < bones.size(); ++i) s.clip[i] = Unchanged(additive, bones[i].rest);
        const std::vector<int>& binding = bindings.at(part.clip);
        // `part.to` is unbounded play time, so it is wrapped or held before the keys are read.
        const float time = part.clip->ClipTime(part.to);
        for (size_t track = 0; track < binding.size(); ++track) {
            const int bone = binding[track];
            if (bone < 0) continue;
            const BoneTrack& source = part.clip->tracks[track];
            const uint8_t channels = AnimationClip::Sample(source, time, s.clip[bone]);
            if (additive) s.clip[bone] = Delta(source, s.clip[bone]);
            s.layerTouched[bone] |= channels;
        }
        // A running average: weights 0.5, 0.3 and 0.2 mix with shares 1, 0.375 and 0.2, which
        // leaves each clip its own weight. All channels are mixed, so a bone that one clip doesn't
        // move is drawn towards its unchanged pose by that clip's share.
        for (size_t i = 0; i < bones.size(); ++i) Mix(s.layer[i], s.clip[i], part.weight / total, 0xff);
    }
}

// Builds the whole pose in scratch memory from the lowest layer up, and writes it to the objects
// once at the end.
void Animator::Pose(const std::vector<std::vector<Contribution>>& parts) {
    for (const auto& layerParts : parts) {
        // Binding can add bones, so all clips are bound before the buffers are sized by
        // `bones.size()`.
        for (const Contribution& part : layerParts) Binding(*part.clip);
    }
    Scratch& s = scratch;
    s.pose.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) s.pose[i] = bones[i].rest;
    s.touched.assign(bones.size(), 0);
    const auto root = boneOfPath.find(rootBone);
    // With root motion on, `MoveByRoot` carries the root bone's horizontal travel. The bone is
    // therefore held at its rest x and z, or the travel would show twice; its height still follows
    // the clip.
    const int pinned = applyRootMotion && root != boneOfPath.end() ? root->second : -1;

    for (int layer = 0; layer < LayerCount(); ++layer) {
        const float weight = layer == 0 ? 1 : layers[layer].weight;
        if (weight <= 0 || parts[layer].empty()) continue;
        SampleLayer(layer, parts[layer]);
        if (layer == 0 && pinned >= 0) {
            s.layer[pinned].position.x = bones[pinned].rest.position.x;
            s.layer[pinned].position.z = bones[pinned].rest.position.z;
        }
        const bool additive = controller->layers[layer].blending == LayerBlending::Additive;
        for (size_t i = 0; i < bones.size(); ++i) {
            // A layer leaves alone the bones that its clips don't move, so the layers beneath show
            // through there.
            if (!s.layerTouched[i] || !InMask(layer, int(i))) continue;
            if (additive) {
                Add(s.pose[i], s.layer[i], weight, s.layerTouched[i]);
            } else {
                Mix(s.pose[i], s.layer[i], weight, s.layerTouched[i]);
            }
            s.touched[i] |= s.layerTouched[i];
        }
    }
    for (size_t i = 0; i < bones.size(); ++i) {
        Object* bone = bones[i].object.Get();
        // A bone or channel that no layer moved is not written and keeps whatever transform it
        // has.
        if (!bone || !s.touched[i]) continue;
        if (s.touched[i] & positionChannel) bone->SetLocalPosition(s.pose[i].position);
        if (s.touched[i] & rotationChannel) bone->SetLocalRotation(s.pose[i].rotation);
        if (s.touched[i] & scaleChannel) bone->SetLocalScale(s.pose[i].scale);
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
    // The shift is in the space of the root bone's parent, so it takes on the parent's world scale
    // and rotation before it moves anything in the world.
    if (parent) level = parent->DirectionToWorld(level * parent->WorldScale());
    // A taker gets the world shift in place of the object's own move.
    if (rootMotionTaker) return rootMotionTaker(level);
    Self().Move(level);
}

// Runs after `Pose` has written the bones, since reaching bends the limb from the pose it finds.
void Animator::ReachLimbs() {
    // Components are called before the goals are read, so a goal set in `PoseLimbs` counts in this
    // same frame.
    Self().Deliver([](Component& component) {
        if (component.IsRunning()) component.PoseLimbs();
    });
    for (size_t i = 0; i < goals.size(); ++i) {
        const LimbGoal& goal = goals[i];
        // `goals` and `limbs` run in parallel by index. A limb with no named end is skipped,
        // because an empty path would resolve to the animated object itself.
        if (goal.weight <= 0 || limbs[i].end.empty()) continue;
        Object* upper = BoneAt(limbs[i].upper);
        Object* middle = BoneAt(limbs[i].middle);
        Object* end = BoneAt(limbs[i].end);
        if (upper && middle && end) ReachFor(*upper, *middle, *end, goal.position, goal.rotation, goal.weight);
    }
}

}  // namespace kestrun
