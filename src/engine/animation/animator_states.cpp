// The animator's logic: what each layer plays, how it moves between states, and what it tells.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace kestrun {
namespace {

// `Step` divides by the state's length, so a state with no clip, or one of zero length, needs a
// floor.
constexpr float shortestState = 1e-3f;  // s; a state's length is taken as at least this

}  // namespace

// Steps every layer, then moves, poses and tells, in that order. Telling comes last so that a
// listener which starts another state doesn't change the layers while they are being stepped or
// posed.
void Animator::Advance(float seconds) {
    std::vector<std::vector<Contribution>>& parts = scratch.parts;
    parts.resize(layers.size());
    for (std::vector<Contribution>& part : parts) part.clear();
    // An infinite or NaN step counts as no time, as it would otherwise stay in the play times for
    // good.
    const float elapsed = std::isfinite(seconds * speed) ? seconds * speed : 0;
    for (int layer = 0; layer < LayerCount(); ++layer) Step(layer, elapsed, parts[layer]);
    // Root motion is applied even on frames that skip posing, so a distant character still travels
    // smoothly.
    if (applyRootMotion && !rootBone.empty() && !parts.empty()) MoveByRoot(parts[0]);
    // Beyond `everyFrameWithin` the bones are posed only once in `farPosingFrames` frames, while
    // time, events and transitions go on each frame.
    const bool due = seenDistance <= everyFrameWithin || Time::FrameCount() - posedFrame >= farPosingFrames;
    if (IsPosing() && due) {
        posedFrame = Time::FrameCount();
        Pose(parts);
        ReachLimbs();
    }
    Tell();
}

// Moves the layer's time on, gathers what it plays, then looks for a change of state. A transition
// taken here shows in the contributions from the next step on.
void Animator::Step(int layer, float seconds, std::vector<Contribution>& parts) {
    LayerRun& run = layers[layer];
    // The state a layer starts in is announced at its first step.
    if (run.entering) notes.push_back({true, layer, StateOf(layer, run.current.state).name});
    run.entering = false;
    for (Playing* playing : {&run.current, &run.next}) {
        if (playing->state < 0) continue;
        playing->previous = playing->time;
        const int pace = plans[layer].speedParameter[playing->state];
        const float speed = StateOf(layer, playing->state).speed * (pace < 0 ? 1 : values[pace]);
        // Play time is in lengths of the state and is not wrapped: 0.1 s at speed 2 in a state of
        // 0.8 s adds 0.25.
        playing->time += seconds * speed / StateLength(layer, *playing);
    }
    float fadeIn = 0;
    if (run.next.state >= 0) {
        run.fade += seconds;
        // `fadeLength` is above 0 here, because `Begin` finishes a fade of zero length at once.
        fadeIn = Clamp01(run.fade / run.fadeLength);
    }
    AddContributions(layer, run.current, 1 - fadeIn, parts);
    if (run.next.state >= 0) AddContributions(layer, run.next, fadeIn, parts);
    for (const Contribution& part : parts) {
        // Both states of a cross-fade tell their events, each through the one clip marked for it.
        if (part.tellsEvents) part.clip->EventsBetween(part.from, part.to, fired);
    }
    // A finished fade is settled before transitions are tried, so the state just reached can be
    // left in the same step. While a fade is still running no transition is tried.
    if (run.next.state >= 0 && run.fade >= run.fadeLength) Finish(layer);
    if (run.next.state < 0) TryTransitions(layer);
}

void Animator::Tell() {
    while (!notes.empty() || !fired.empty()) {
        // The queues are taken out before the listeners run, because a listener may call
        // `CrossFade` and so add notes or enter `Tell` again. The loop goes on until a round
        // leaves nothing new.
        const std::vector<Note> told = std::exchange(notes, {});
        const std::vector<ClipEvent> events = std::exchange(fired, {});
        for (const Note& note : told) (note.entered ? onStateEntered : onStateExited).Raise(note.layer, note.state);
        for (const ClipEvent& event : events) onClipEvent.Raise(event);
    }
}

// `parameters` holds the value index for each condition, in the same order. A link without
// conditions holds at once.
bool Animator::Holds(const Link& link) const {
    for (size_t i = 0; i < link.parameters.size(); ++i) {
        const Condition& condition = link.transition->conditions[i];
        const float value = values[link.parameters[i]];
        bool holds = false;
        switch (condition.comparison) {
            case Comparison::True: holds = value != 0; break;
            case Comparison::False: holds = value == 0; break;
            case Comparison::Greater: holds = value > condition.threshold; break;
            case Comparison::Less: holds = value < condition.threshold; break;
            case Comparison::Equal: holds = value == condition.threshold; break;
            case Comparison::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes the first link that holds, those from any state before the state's own, so their order is
// their priority.
bool Animator::TryTransitions(int layer) {
    LayerRun& run = layers[layer];
    const auto take = [&](const Link& link) {
        for (size_t i = 0; i < link.parameters.size(); ++i) {
            // Only the taken link uses up its triggers; one that was merely tested leaves them
            // set.
            if (controller->parameters[link.parameters[i]].type == ParameterType::Trigger)
                values[link.parameters[i]] = 0;
        }
        Begin(layer, link.target, link.transition->duration);
        return true;
    };
    for (const Link& link : plans[layer].fromAnyState) {
        // Without the check on the target, a condition that stays true would restart the current
        // state again and again.
        if (link.target != run.current.state && Holds(link)) return take(link);
    }
    for (const Link& link : plans[layer].links[run.current.state]) {
        const auto& exitTime = link.transition->exitTime;
        // The time is not wrapped, so an exit time of 0.9 is met from 0.9 onwards, also at 1.1 in
        // the second loop.
        if ((!exitTime || run.current.time >= *exitTime) && Holds(link)) return take(link);
    }
    return false;
}

void Animator::Begin(int layer, int state, float fade) {
    LayerRun& run = layers[layer];
    // A layer holds at most two states, so a fade still running is cut short and its target
    // becomes the state to fade from.
    if (run.next.state >= 0) Finish(layer);
    run.next = Playing{state};
    run.fade = 0;
    run.fadeLength = std::max(fade, 0.f);
    notes.push_back({true, layer, StateOf(layer, state).name});
    // With no fade the new state takes over at once, and its entry is noted before the old state's
    // exit.
    if (run.fadeLength == 0) Finish(layer);
}

// Makes the incoming state current with its play time kept, so it plays on without a jump. There
// must be an incoming state when this is called.
void Animator::Finish(int layer) {
    LayerRun& run = layers[layer];
    const int leaving = run.current.state;
    run.current = run.next;
    run.next = Playing{};
    notes.push_back({false, layer, StateOf(layer, leaving).name});
}

// Skips all conditions and may interrupt a running fade. The fade is counted in the animator's own
// time, so 0.25 s takes 0.125 s at animator speed 2. Listeners are told before this returns.
void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    if (layer < 0 || layer >= LayerCount()) return;
    const int target = StateIndex(layer, state);
    if (target < 0) return Log::Warning("{} has no animation state {}", Self().Path(), state);
    Begin(layer, target, seconds);
    Tell();
}

// Starts the state from time 0, even if it is already playing.
void Animator::Play(std::string_view state, int layer) { CrossFade(state, 0, layer); }

// During a cross-fade this still answers for the state being left; the new one counts once the
// fade ends.
bool Animator::IsInState(std::string_view state, int layer) const {
    return layer >= 0 && layer < LayerCount() && StateOf(layer, layers[layer].current.state).name == state;
}

bool Animator::HasTag(std::string_view tag, int layer) const {
    return layer >= 0 && layer < LayerCount() && StateOf(layer, layers[layer].current.state).tag == tag;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers[layer].next.state >= 0;
}

// Counts whole loops too: 2.5 is halfway through the third pass.
float Animator::NormalizedTime(int layer) const {
    return layer >= 0 && layer < LayerCount() ? float(layers[layer].current.time) : 0;
}

const AnimationClip* Animator::Resolve(const ClipRef& clip) const {
    if (!clip) return nullptr;
    if (overrides.empty()) return clip.get();
    const auto found = overrides.find(clip->name);
    // An override is found by the clip's name, and an empty one falls back to the state's own
    // clip.
    return found != overrides.end() && found->second ? found->second.get() : clip.get();
}

// The average clip length by blend share: 1 s at 0.25 and 0.6 s at 0.75 make 0.7 s. It uses its
// own scratch list, since the caller may be part way through filling another.
float Animator::StateLength(int layer, const Playing& playing) const {
    std::vector<Contribution>& parts = scratch.lengthParts;
    parts.clear();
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
        // All clips of a state share one normalized time, scaled here by each clip's length, so
        // blended clips of different lengths stay in step.
        out.push_back({clip, weight * share, playing.previous * clip->length, playing.time * clip->length, heaviest});
    };
    if (state.blend.empty()) return add(state.clip, 1, true);
    const float value = values[plans[layer].blendParameter[playing.state]];
    const auto& points = state.blend;
    if (value <= points.front().threshold) return add(points.front().clip, 1, true);
    // Beyond the ends the outermost clip plays alone. This also keeps the search below from
    // running past the last point.
    if (value >= points.back().threshold) return add(points.back().clip, 1, true);
    size_t i = 0;
    while (value >= points[i + 1].threshold) ++i;
    // With thresholds 0, 2 and 6, a value of 3 lies 0.25 of the way from 2 to 6: the clips get
    // 0.75 and 0.25, and the nearer one tells the events.
    const float toward = InverseLerp(points[i].threshold, points[i + 1].threshold, value);
    add(points[i].clip, 1 - toward, toward < 0.5f);
    add(points[i + 1].clip, toward, toward >= 0.5f);
}

}  // namespace kestrun
