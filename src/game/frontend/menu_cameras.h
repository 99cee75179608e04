/// The menu stage's cameras: one that the player turns about the hero by dragging, with fixed poses to jump to, and
/// one that drifts between random points about a pivot.
#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class camorbit : public Component {
public:
    static constexpr float dragLimit = 2;      ///< of the horizontal pointer axis
    static constexpr float dragEase = 5;       // per s, of the turn towards the drag
    static constexpr float idleEase = 10;      // per s, of the turn towards the idle drift
    static constexpr float idleShare = 0.02f;  ///< of the rotate speed that the turn settles at untouched
    static constexpr float closeView = 55;     // degrees of field of view while dragging
    static constexpr float wideView = 65;      // degrees at rest
    static constexpr const char* dragAxis = "Mouse X";

    Ref<Object> target;
    Vec3 point;                       ///< the target's position, taken once
    float x = 0;                      // degrees per frame of the present turn
    float cameraRotateSpeed = 5;      // degrees per frame at a full drag
    bool rotatio = false;             ///< dragging turns the camera
    std::vector<Ref<Object>> campos;  ///< fixed poses
    bool rotateon = false;            ///< orbiting allowed

    /// Jumps to pose `n`; only pose 0 lets the camera orbit.
    void camchange(int n);

protected:
    void Started() override;

private:
    void Tick() override;
};

class MenuCameraLerping : public Component {
public:
    static constexpr float arrived = 0.1f;        // m from the point at which the next is chosen
    static constexpr uint64_t pointStream = 211;  ///< any number, as long as it is the drift's alone

    Ref<Object> pivot;
    float radius = 5;  // m from the pivot to its points
    float speed = 10;  // per s, of the way to the point covered
    Vec3 randomPoint;

protected:
    void Created() override;
    void Enabled() override { ChoosePoint(); }

private:
    void Tick() override;
    void ChoosePoint();

    /// Its own, so that however long the menu is looked at, the game's draws after it stay the same.
    RandomSequence points;
};

}  // namespace kestrun::game
