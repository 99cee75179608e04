/// The shared definition of how a character animates: its parameters, and layers of states joined by transitions.
/// Many animators play one controller, each with its own parameter values and time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace kestrun {

enum class ParameterType { Float, Integer, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float initial = 0;  ///< 0 or 1 for a flag
};

enum class Comparison { True, False, Greater, Less, Equal, NotEqual };

/// `True` and `False` read a bool or a trigger; the others compare a number with `threshold`.
struct Condition {
    std::string parameter;
    Comparison comparison = Comparison::True;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    /// All must hold. A trigger that a taken transition reads is used up.
    std::vector<Condition> conditions;
    /// The normalized time of the state at which it may go; without one it may go at any time.
    std::optional<float> exitTime;
    float duration = 0.25f;  ///< s of cross-fade
};

/// A point of a one-dimensional blend: the clip that plays alone when the parameter equals `threshold`.
struct BlendPoint {
    float threshold = 0;
    ClipRef clip;
};

/// Plays one clip, or a blend of clips by a float parameter.
struct AnimatorState {
    std::string name;
    ClipRef clip;
    std::string blendParameter;
    std::vector<BlendPoint> blend;  ///< in rising threshold; used instead of `clip` when not empty
    float speed = 1;                ///< times the clip's own pace
    std::string speedParameter;     ///< a float parameter that multiplies `speed`; empty for none
    std::string tag;
    std::vector<AnimatorTransition> transitions;
};

enum class LayerBlending { Override, Additive };

struct AnimatorLayer {
    std::string name;
    float weight = 1;  ///< 0..1; the first layer always counts in full
    LayerBlending blending = LayerBlending::Override;
    /// The bones, with all below each, that the layer moves; empty moves all.
    std::vector<std::string> mask;
    std::vector<AnimatorState> states;
    std::string initialState;  ///< empty for the first state
    /// Transitions that may leave any state, checked before the state's own.
    std::vector<AnimatorTransition> fromAnyState;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace kestrun
