/*
 * Compiles a controller into plans of indices, keeps its parameters and layers, and tells whether
 * posing is due. SetController builds the plans and values, then Restart puts each layer in its
 * initial state. Plans, running layers and the controller's layers share one index, as do the
 * values and the controller's parameters. Enabled joins the AnimationSystem, which advances the
 * animator each frame, and Disabled leaves it. Skinned bodies report through MarkSeen, and
 * IsPosing reads what it noted.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace kestrun {

namespace {

// The first state of that name wins; -1 if there is none.
int IndexOf(const std::vector<AnimatorState>& states, std::string_view name) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return int(i);
    }
    return -1;
}

void Refuse(const std::string& what) { throw std::invalid_argument("an animator controller " + what); }

}  // namespace

// Works on the definition alone and touches no animator, so a throw midway leaves nothing half
// changed.
std::vector<Animator::LayerPlan> Animator::Plan(const AnimatorController& definition) {
    const auto parameter = [&](const std::string& name) {
        for (size_t i = 0; i < definition.parameters.size(); ++i) {
            if (definition.parameters[i].name == name) return int(i);
        }
        Refuse("reads a parameter it lacks: " + name);
        // Not reached, as `Refuse` throws; the lambda's return type needs it.
        return -1;
    };
    const auto link = [&](const AnimatorLayer& layer, const AnimatorTransition& transition) {
        // Keeps the transition's address, so a plan holds only as long as its controller lives.
        Link made{&transition, IndexOf(layer.states, transition.to), {}};
        if (made.target < 0) Refuse("goes to a state it lacks: " + transition.to);
        for (const Condition& condition : transition.conditions) {
            made.parameters.push_back(parameter(condition.parameter));
        }
        return made;
    };
    std::vector<LayerPlan> plans;
    for (const AnimatorLayer& layer : definition.layers) {
        // Lets state 0 stand as the default initial state below.
        if (layer.states.empty()) Refuse("has a layer without states: " + layer.name);
        LayerPlan& plan = plans.emplace_back();
        for (const AnimatorState& state : layer.states) {
            std::vector<Link>& links = plan.links.emplace_back();
            for (const AnimatorTransition& transition : state.transitions) links.push_back(link(layer, transition));
            // A parameter named by a state without blend points is not looked up, so a wrong name
            // there passes.
            plan.blendParameter.push_back(state.blend.empty() ? -1 : parameter(state.blendParameter));
            plan.speedParameter.push_back(state.speedParameter.empty() ? -1 : parameter(state.speedParameter));
            // Equal neighbours pass: 0, 0.5, 0.5 is accepted, while 0, 1, 0.5 is refused for its
            // last pair.
            const auto falls = [](const BlendPoint& a, const BlendPoint& b) { return b.threshold < a.threshold; };
            if (std::adjacent_find(state.blend.begin(), state.blend.end(), falls) != state.blend.end()) {
                Refuse("blends by falling thresholds in " + state.name);
            }
        }
        for (const AnimatorTransition& transition : layer.fromAnyState) {
            plan.fromAnyState.push_back(link(layer, transition));
        }
        plan.initial = layer.initialState.empty() ? 0 : IndexOf(layer.states, layer.initialState);
        if (plan.initial < 0) Refuse("lacks the initial state " + layer.initialState);
    }
    return plans;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    // Planned before any member changes, so a refused controller leaves the old one playing. A
    // null controller gives no plans, and so no layers or values.
    std::vector<LayerPlan> newPlans = newController ? Plan(*newController) : std::vector<LayerPlan>();
    controller = std::move(newController);
    plans = std::move(newPlans);
    bindings.clear();
    values.clear();
    for (size_t i = 0; controller && i < controller->parameters.size(); ++i) {
        values.push_back(controller->parameters[i].initial);
    }
    Restart();
}

// Layer weights go back to the controller's and untold state changes are dropped. Parameters keep
// their values, except that triggers are cleared, so that one set earlier can't fire from the
// initial state.
void Animator::Restart() {
    notes.clear();
    layers.assign(plans.size(), LayerRun{});
    for (size_t i = 0; i < plans.size(); ++i) {
        layers[i].current.state = plans[i].initial;
        layers[i].weight = controller->layers[i].weight;
    }
    for (size_t i = 0; controller && i < values.size(); ++i) {
        if (controller->parameters[i].type == ParameterType::Trigger) values[i] = 0;
    }
}

// Neither index is checked, so a state of -1 must not get here.
const AnimatorState& Animator::StateOf(int layer, int state) const { return controller->layers[layer].states[state]; }

int Animator::StateIndex(int layer, std::string_view name) const {
    return IndexOf(controller->layers[layer].states, name);
}

// The search ends at the first parameter of that name: if its type is another, the answer is -1,
// as for a missing one.
int Animator::ParameterOf(std::string_view name, ParameterType type) const {
    if (!controller) return -1;
    for (size_t i = 0; i < controller->parameters.size(); ++i) {
        const AnimatorParameter& parameter = controller->parameters[i];
        if (parameter.name == name) return parameter.type == type ? int(i) : -1;
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    // NaN and infinity are dropped, and the value from before stays.
    if (const int i = ParameterOf(name, ParameterType::Float); i >= 0 && std::isfinite(value)) values[i] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Every type is stored as a float, which is exact for whole numbers up to 16777216; 16777217
    // would read back as 16777216.
    if (const int i = ParameterOf(name, ParameterType::Integer); i >= 0) values[i] = float(value);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = ParameterOf(name, ParameterType::Bool); i >= 0) values[i] = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = ParameterOf(name, ParameterType::Trigger); i >= 0) values[i] = 1;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterOf(name, ParameterType::Float);
    return i >= 0 ? values[i] : 0;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterOf(name, ParameterType::Integer);
    return i >= 0 ? int(values[i]) : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterOf(name, ParameterType::Bool);
    return i >= 0 && values[i] != 0;
}

int Animator::LayerIndex(std::string_view name) const {
    // Without a controller there are no layers, so the loop never reads the null pointer.
    for (int i = 0; i < LayerCount(); ++i) {
        if (controller->layers[i].name == name) return i;
    }
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) layers[layer].weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const { return layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0; }

// Goes by clip name and outlasts SetController and Restart, so it also holds for a later
// controller that plays a clip of that name.
void Animator::OverrideClip(std::string_view clipName, ClipRef replacement) {
    overrides[std::string(clipName)] = std::move(replacement);
    bindings.clear();  // they are known by address, which a freed clip's successor may take
}

void Animator::MarkSeen(float distance) {
    const int64_t frame = Time::FrameCount();
    // Keeps the nearest of a frame's calls: 30 m and then 12 m give 12. The first call of a later
    // frame starts afresh, even with 40.
    seenDistance = seenFrame == frame ? std::min(seenDistance, distance) : distance;
    seenFrame = frame;
    posesSkinnedBody = true;
}

// A body last seen in frame 100 is posed up to frame 103 and not in 104.
bool Animator::IsPosing() const { return !posesSkinnedBody || Time::FrameCount() - seenFrame <= unseenFrames; }

void Animator::Created() {
    for (const Ref<SkinnedMeshRenderer>& body : Self().GetAllInChildren<SkinnedMeshRenderer>()) {
        // The plain pointer is to the renderer that raises the event, so it is alive whenever this
        // runs.
        body->onSeen.Add(*this, [this, seen = body.Get()] { MarkSeen(seen->SeenDistance()); });
        // Counts as seen from 0 m, so a body just shown isn't treated as a far one.
        body->onShown.Add(*this, [this] { MarkSeen(); });
        // Set before any camera has looked, so that a body never seen stops being posed too.
        posesSkinnedBody = true;
    }
}

// Restarts before joining, so the first advance already starts from the initial states.
void Animator::Enabled() {
    seenFrame = Time::FrameCount();
    seenDistance = 0;
    if (restartWhenEnabled) Restart();
    restartWhenEnabled = false;
    SystemOf<AnimationSystem>().Join(*this);
}

void Animator::Disabled() {
    // Tells a hidden object from a switched-off animator: if the object is still active, only the
    // animator went off, and it later goes on from where it stopped.
    restartWhenEnabled = !Self().IsActiveInScene();
    SystemOf<AnimationSystem>().Leave(*this);
}

}  // namespace kestrun
