/// Where a screen indicator stands for a target that the camera does not see: pushed to the screen's border on the
/// line from the middle toward the target, then slid along the border until it lies clear of the HUD's buttons.
/// Screen pixels from the bottom left.
#pragma once

#include <span>

#include "engine/render/screen_batch.h"

namespace kestrun::game {

/// `projected` is the target's projection. The camera's projection keeps a target behind it on its own side, so the
/// indicator stands on the side the player must turn to, `border` pixels in from the edge (no more than half the
/// shorter side).
Vec2 EdgePoint(Vec2 projected, Vec2 screen, float border);

/// The nearest point to `point` along the border frame `border` pixels in from the edge where a box of `size` about
/// it touches none of `blocked`; `point` itself when there is no such place.
Vec2 ClearAlongEdge(Vec2 point, Vec2 size, Vec2 screen, float border, std::span<const ScreenRect> blocked);

/// Pixels of border for that share of half the shorter side, clamped to 0..1.
inline float BorderPixels(Vec2 screen, float borderShare) {
    return std::min(screen.x, screen.y) / 2 * Clamp01(borderShare);
}

}  // namespace kestrun::game
