/// Walking and running cycles made from how the feet travel: a planted foot moves back at exactly the cycle's speed,
/// so a body moved at that speed keeps its feet still on the ground.
#pragma once

#include <string>

#include "engine/animation/clip.h"

namespace kestrun::content::cast {

struct Gait {
    float speed = 1.4f;          ///< m/s of ground that passes under a planted foot
    float length = 1.06f;        ///< s of a cycle, two steps
    float stance = 0.6f;         ///< share of the cycle that each foot is planted
    float stanceShift = -0.05f;  ///< m ahead of the hips of the middle of a planted foot's stretch
    float lift = 0.12f;          ///< m the ankle rises as the foot swings through
    float kick = 1;              ///< below 1 the swinging heel kicks up early, as in a run
    float hipsHeight = 0.95f;    ///< m; lowered wherever the planted legs would not reach
    float bob = 0.015f;          ///< m up at each step's middle; below 0 the body dips there instead, as runners do
    float sway = 0.02f;          ///< m the hips shift over the planted foot
    float width = 0.09f;         ///< m from the middle to each foot's line
    float lean = 4;              ///< degrees the spine leans forward
    float hipTwist = 5;          ///< degrees the hips turn with the stride; the chest turns back against it
    float hipRoll = 4;           ///< degrees the hips tip over the planted leg
    float armSwing = 18;         ///< degrees forward and back
    float armOut = -3;           ///< degrees of roll of the arms from the bind pose
    float elbow = 15;            ///< degrees the elbows bend on average
    float elbowSwing = 10;       ///< degrees more as the arm comes forward
    float toeOff = 30;           ///< degrees the heel rises before the foot leaves the ground
    float heelStrike = 10;       ///< degrees the toes are up as the heel lands
    float cape = 8;              ///< degrees that a cape streams back
};

/// A looping cycle of `gait`, with events "FootLeft" and "FootRight" as each foot lands.
ClipRef Locomotion(std::string name, const Gait& gait);

}  // namespace kestrun::content::cast
