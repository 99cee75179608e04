/// The HUD's pictures: the faces of its round buttons, their icons, the panels and the marks of health and coins.
/// Each is painted once an engine runs and kept while it does.
#pragma once

#include "engine/render/texture.h"

namespace kestrun::content::hud {

enum class FrameIcon {
    buttonFace,  ///< the round backing of every action button
    jump,
    sprint,
    pause,
    map,
    weapons,
    heart,
    coin,
    crossHair,
    stickBase,
    stickKnob,
    panel,  ///< a rounded backing, as wide as it is high; `PanelTexture` for other shapes
    bar,    ///< the rounded track and fill of a meter, eight times as wide as it is high
    count,
};

TextureId FrameIconTexture(FrameIcon icon);
/// A rounded backing that many pixels across and up, which keeps its corners round where an icon would stretch.
TextureId PanelTexture(int width, int height);

}  // namespace kestrun::content::hud
