/// Small motions of markers and props: facing the hero, a scrolling texture, jittering speed lines, a scripted walk
/// and a turntable.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrun {
class MeshRenderer;
}

namespace kestrun::game {

/// Turns about the vertical only, to face its target: the hero, unless set.
class BilboardLook : public Component {
public:
    Ref<Object> target;

protected:
    void Started() override;

private:
    void Tick() override;
};

/// Scrolls its renderer's texture with game time.
class MoveOffset : public Component {
public:
    Ref<MeshRenderer> rend;
    float scrollSpeed = 0.5f;  ///< texture lengths per second
    Vec2 MoveValue;

protected:
    /// Gives the renderer a material of its own, so that what shares it stays still.
    void Created() override;

private:
    void Tick() override;
};

/// Jitters speed lines along their depth.
class SpeedEffect : public Component {
public:
    std::vector<Ref<Object>> lines;
    float lineLocalZPos = 10;  ///< m ahead, locally
    float deltaZ = 0.5f;       ///< m either way

private:
    void Tick() override;
};

/// Takes the pose of another object when shown.
class SwitchPosition : public Component {
public:
    Ref<Object> PosElement;

protected:
    void Enabled() override;
};

/// A scripted walk along world x: out to the left, back, then a turn to face the viewer.
class Presentation : public Component {
public:
    static constexpr float walkSpeed = 0.75f;  // m/s of game time
    static constexpr float turnX = 35.5f;      ///< m of world x where it turns back
    static constexpr float stopX = 20;         ///< m of world x where it stops

    bool left = true;
    bool rotated = false;
    bool move = false;

private:
    void Tick() override;
};

/// Makes one full turn about the vertical, then rests, again and again.
class RotationCycle : public Component {
public:
    static constexpr float turnTime = 1;  // s of game time for a turn
    static constexpr float rest = 3;      // s of game time between turns

protected:
    void Started() override { Run(Turn()); }

private:
    Routine Turn();
};

}  // namespace kestrun::game
