/// The pictures that panels and buttons are drawn with: rounded shapes painted by code at the size they are shown,
/// so corners stay round whatever the widget's proportions.
#pragma once

#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace kestrun::content::hud {

/// What a button with words on it is for: the main way on, another choice, a warning, or a reward.
enum class ButtonLook { Primary, Secondary, Danger, Reward };

/// Each is made once for each engine and size, the first time it is asked for. Sizes are in reference pixels.
TextureId PanelTexture(Vec2 size);
TextureId ButtonTexture(Vec2 size, ButtonLook look);
/// A disc with a bright ring, for the round action buttons.
TextureId RoundButtonTexture(float diameter);
/// A rounded bar, for gauges such as health; white, for the widget to tint.
TextureId BarTexture(Vec2 size);
/// The move stick's well: a dim disc with a ring and a mark at each of the four ways.
TextureId StickTexture(float diameter);
/// The knob that a finger pushes about the well.
TextureId KnobTexture(float diameter);
/// A ring with four ticks and a dot, light over a dark rim so that it reads on the bright sky and the pale plaza.
TextureId CrossHairTexture(float diameter);

}  // namespace kestrun::content::hud
