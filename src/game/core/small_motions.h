/// Small motions of markers and props: facing the hero, a scrolling texture, jittering speed lines, a scripted walk
/// and a turntable.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/random.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrun {
class Animator;
class MeshRenderer;
}  // namespace kestrun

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

protected:
    void Created() override { jitter = RandomStream(jitterStream); }

private:
    void Tick() override;

    /// A look only: its draws move nothing in the world.
    static constexpr uint64_t jitterStream = 307;  ///< any number, as long as it is the lines' alone
    RandomSequence jitter;
};

/// Takes the pose of another object when shown.
class SwitchPosition : public Component {
public:
    Ref<Object> PosElement;

protected:
    void Enabled() override;
};

/// A scripted walk along world x: out to the left, back, then a turn to face the viewer. It walks along its own -x,
/// so a body below it faces that way; the body's animator, if any, is told its "Speed" in m/s.
class Presentation : public Component {
public:
    static constexpr float walkSpeed = 0.75f;  // m/s of game time
    static constexpr float turnX = 35.5f;      ///< m of world x where it turns back
    static constexpr float stopX = 20;         ///< m of world x where it stops

    bool left = true;
    bool rotated = false;
    bool move = false;

protected:
    void Started() override;

private:
    void Tick() override;

    Ref<Animator> animator;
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
