/// Small motions that bring an effect's parts to life: a flash that swells and fades, a ring that spreads, a tracer
/// that streaks away, a mark that sinks away, lamps that take turns. Each starts over whenever its object is shown, so
/// pooled effects replay.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace kestrun::content::fx {

/// Swells and fades the sprite beside it, or the line: a line swells in width and fades in both its colours. Keys
/// are spaced evenly over `duration`.
class Pulse : public Component {
public:
    float duration = 0.1f;  ///< s
    float delay = 0;        ///< s after being shown before it lights
    bool looping = false;
    std::vector<float> sizeOverLife{1, 1.4f};  ///< factors of the authored size
    std::vector<float> alphaOverLife{1, 0};    ///< factors of the authored alpha

protected:
    void Created() override;
    void Enabled() override;

private:
    void Tick() override;

    Ref<Sprite> sprite;
    Ref<LineRenderer> line;
    Vec2 size;      ///< a sprite's, or a line's widths at its start and end
    Vec2 alpha{1};  ///< a sprite's, or a line's at its start and end
    float age = 0;  ///< s since shown
};

/// A flat ring in its object's x-z plane that spreads and fades: the front of a blast, a ripple on water. It draws
/// through a mesh of its own, seen from above and below.
class Shockwave : public Component {
public:
    float duration = 0.5f;  ///< s
    float delay = 0;        ///< s; a looping ring waits this long again before each spread
    bool looping = false;
    float startRadius = 0.5f;  ///< m
    float endRadius = 8;       ///< m
    float thickness = 0.12f;   ///< of the radius that the band covers
    Color color;               ///< at the start; it fades out from there

protected:
    void Created() override;
    void Enabled() override;

private:
    void Tick() override;

    std::shared_ptr<Material> material;
    float age = 0;  ///< s
};

/// A tracer: a short bright dash that leaves along its object's forward and goes out at `range`.
class Streak : public Component {
public:
    float speed = 300;  ///< m/s
    float length = 4;   ///< m of the dash
    float range = 80;   ///< m; the game sets it to the distance of what the shot hits

protected:
    void Enabled() override;

private:
    void Tick() override;

    Vec3 origin, direction;
    float travelled = 0;  ///< m
};

/// Lets a mark on the ground linger, then sinks it out of sight into the ground and switches its mesh off.
class Sink : public Component {
public:
    float hold = 4;       ///< s before it starts to sink
    float seconds = 1;    ///< s that sinking takes
    float depth = 0.15f;  ///< m it goes down

protected:
    void Created() override;
    void Enabled() override;

private:
    void Tick() override;

    Vec3 place;     ///< its authored local position
    float age = 0;  ///< s
};

/// Lamps that take turns: each child sprite called "Lamp" lights in its own share of a cycle, twice in quick
/// succession.
class Flasher : public Component {
public:
    float period = 0.6f;  ///< s for all of them to have had their turn

protected:
    void Created() override;

private:
    void Tick() override;

    std::vector<Ref<Sprite>> lamps;
    std::vector<float> alphas;
    float age = 0;  ///< s
};

}  // namespace kestrun::content::fx
