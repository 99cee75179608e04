/// Plays a controller on an object and the bones below it: states, cross-fades, layers, clip events, root motion and
/// reaching limbs. Its logic runs every frame whether or not it is drawn; the posing only while it is seen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/animation/animator_controller.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun {

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// The bones of a limb, by path below the animated object, from the shoulder or hip down.
struct LimbBones {
    std::string upper, middle, end;
};

struct LimbGoal {
    Vec3 position;     ///< in the world
    Quat rotation;     ///< of the hand or foot, in the world
    float weight = 0;  ///< 0..1; 0 leaves the limb as animated
};

/// A switched-off animator holds its pose; one whose object is hidden starts from the initial states when shown, with
/// its parameters as they were.
class Animator : public Component {
public:
    static constexpr int unseenFrames = 3;  ///< frames without a `MarkSeen` after which posing stops
    /// m from the nearest camera within which a body is posed each frame; one farther off is posed once in
    /// `farPosingFrames` frames.
    static constexpr float everyFrameWithin = 25;
    static constexpr int farPosingFrames = 3;

    float speed = 1;  ///< times the pace of every layer
    bool applyRootMotion = false;
    /// The bone whose level motion becomes the object's when root motion is on, such as "Hips".
    std::string rootBone;
    /// Takes the root motion, in world m, instead of the object; a character mover, say.
    std::function<void(Vec3 worldShift)> rootMotionTaker;
    std::array<LimbBones, 4> limbs;

    /// Raised with the event as the clip's play passes its time, once for each pass.
    Event<const ClipEvent&> onClipEvent;
    Event<int /*layer*/, const std::string& /*state*/> onStateEntered;
    Event<int /*layer*/, const std::string& /*state*/> onStateExited;

    /// Starts from each layer's initial state and the parameters' initial values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }

    // A parameter or layer that the controller lacks is ignored, as is a value of the wrong type.

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    int LayerCount() const { return int(layers.size()); }
    /// -1 for a layer the controller lacks.
    int LayerIndex(std::string_view name) const;
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// Fades from what plays into the state over `seconds`, from the state's start.
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    /// Jumps to the state's start.
    void Play(std::string_view state, int layer = 0);
    bool IsInState(std::string_view state, int layer = 0) const;
    bool HasTag(std::string_view tag, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// Of the current state: 0 at its start, 1 at its end, and on past 1 as it loops.
    float NormalizedTime(int layer = 0) const;

    /// Plays `replacement` wherever the controller plays the clip of that name, for this animator only.
    void OverrideClip(std::string_view clipName, ClipRef replacement);

    void SetLimbGoal(Limb limb, const LimbGoal& goal) { goals[int(limb)] = goal; }
    void ClearLimbGoal(Limb limb) { goals[int(limb)].weight = 0; }

    /// For each frame in which a camera sees a body that this animator poses, drawn or not, from `distance` m. The
    /// skinned renderers below it when it is first active call it themselves; from the first call on, posing waits
    /// for it. A body seen only beyond `everyFrameWithin` is posed once in `farPosingFrames` frames.
    void MarkSeen(float distance = 0);
    /// True unless it poses a skinned body that no camera has seen for `unseenFrames`. A body just shown or switched on
    /// counts as seen.
    bool IsPosing() const;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    friend class AnimationSystem;

    struct Link {
        const AnimatorTransition* transition;
        int target;
        std::vector<int> parameters;
    };
    struct LayerPlan {
        std::vector<std::vector<Link>> links;  ///< for each state
        std::vector<Link> fromAnyState;
        std::vector<int> blendParameter;  ///< for each state; -1 without a blend
        std::vector<int> speedParameter;  ///< for each state; -1 without one
        int initial = 0;
    };
    struct Playing {
        int state = -1;
        double time = 0;      ///< normalized, unbounded
        double previous = 0;  ///< as of the frame before
    };
    struct LayerRun {
        Playing current, next;           ///< `next` plays while fading in
        float fade = 0, fadeLength = 0;  ///< s
        float weight = 1;
        bool entering = true;  ///< the current state's entry is yet to be told
    };
    struct Contribution {
        const AnimationClip* clip;
        float weight;
        double from, to;   ///< unbounded play time, s
        bool tellsEvents;  ///< the heaviest clip of its state
    };
    struct Note {
        bool entered;
        int layer;
        std::string state;
    };
    /// Kept from frame to frame, so that a frame allocates nothing once it has run.
    struct Scratch {
        std::vector<BonePose> pose, layer, clip;
        std::vector<uint8_t> touched, layerTouched;
        std::vector<std::vector<Contribution>> parts;  ///< for each layer
        std::vector<Contribution> lengthParts;
    };
    struct Bone {
        Ref<Object> object;
        BonePose rest;
        std::string path;
    };

    /// Throws for a controller that names what it lacks, before anything changes.
    static std::vector<LayerPlan> Plan(const AnimatorController& definition);
    /// One frame of logic, and of posing while seen.
    void Advance(float seconds);
    const AnimatorState& StateOf(int layer, int state) const;
    int ParameterOf(std::string_view name, ParameterType type) const;
    int StateIndex(int layer, std::string_view name) const;
    void Restart();
    void Step(int layer, float seconds, std::vector<Contribution>& parts);
    bool Holds(const Link& link) const;
    bool TryTransitions(int layer);
    void Begin(int layer, int state, float fade);
    void Finish(int layer);

    const AnimationClip* Resolve(const ClipRef& clip) const;
    float StateLength(int layer, const Playing& playing) const;
    void AddContributions(int layer, const Playing& playing, float weight, std::vector<Contribution>& out) const;
    const std::vector<int>& Binding(const AnimationClip& clip);
    bool InMask(int layer, int bone) const;
    /// Blends what a layer plays into `scratch.layer`, marking the channels it moves in `scratch.layerTouched`.
    void SampleLayer(int layer, const std::vector<Contribution>& parts);
    void Pose(const std::vector<std::vector<Contribution>>& parts);
    void MoveByRoot(const std::vector<Contribution>& base);
    void ReachLimbs();
    Object* BoneAt(const std::string& path);
    /// Tells the state changes and clip events once the frame's own work is done, since a handler may change anything.
    void Tell();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<LayerPlan> plans;
    std::vector<LayerRun> layers;
    std::vector<float> values;
    std::unordered_map<std::string, ClipRef> overrides;
    std::vector<Bone> bones;
    std::unordered_map<std::string, int> boneOfPath;
    std::unordered_map<const AnimationClip*, std::vector<int>> bindings;
    mutable Scratch scratch;
    std::array<LimbGoal, 4> goals{};
    std::vector<Note> notes;
    std::vector<ClipEvent> fired;
    int64_t seenFrame = 0;
    float seenDistance = 0;  ///< m, the nearest in `seenFrame`
    int64_t posedFrame = -farPosingFrames;
    bool posesSkinnedBody = false;
    bool restartWhenEnabled = false;
};

}  // namespace kestrun
