/// The light over a mission checkpoint: a vertical line from the checkpoint up to a top point whose height follows
/// the player's distance, so that far checkpoints stand tall and near ones short, and thick while tall. Authored
/// bindings fade it out and in. `CheckPointDirection` turns a checkpoint's marker to face the player.
#pragma once

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kestrun {
class LineRenderer;
class ParticleSystem;
class Sprite;
namespace ui {
class CanvasGroup;
}
}  // namespace kestrun

namespace kestrun::game {

class CheckPointLiner : public Component {
public:
    static constexpr float nearHeight = 30;     // m of line below which it is thin
    static constexpr float thinWidth = 1;       // m
    static constexpr float thickWidth = 4;      // m
    static constexpr float heightShare = 3;     // m of distance for each m of height
    static constexpr float fadeStep = 0.1f;     ///< of alpha at each step of a fade
    static constexpr float fadeWait = 0.05f;    // s of game time between the steps
    static constexpr float fadeInWidth = 0.5f;  ///< of the alpha that the line is wide while fading in, in m

    /// Two points, the base and the top.
    Ref<LineRenderer> line;
    Ref<Object> pos1, pos2;
    float height = 0;           // m of line; `max` at the start
    float min = 10, max = 100;  // m of line that follow the distance; beyond, it keeps its height
    /// Whose distance counts: the body of the player's mode.
    Ref<Object> target;
    bool isNear = false;
    float dist = 0;  // m to `target`
    float temp = 0;  // m of height that `dist` asks for
    Ref<ParticleSystem> particle;
    /// Its alpha leads the fades.
    Ref<ui::CanvasGroup> canvasalpha;
    Ref<Sprite> image;
    /// The sprite's colour as a fade starts.
    Color c;

    void GetTarget() { target = SetTarget(); }
    /// The flying body in hero flight, else the walking hero.
    Ref<Object> SetTarget() const;
    /// Fades out.
    void StartAnimation();
    /// Fades in.
    void EndAnimation();

protected:
    void Enabled() override;
    void Disabled() override;
    void Started() override;

private:
    void Tick() override;
    Routine Fade(float to);
    void SetWidth(float width);

    RoutineHandle fading;
};

/// Turns about the vertical to face the walking hero.
class CheckPointDirection : public Component {
private:
    void Tick() override;
};

}  // namespace kestrun::game
