/// Where the HUD's widgets stand, the same on every screen from 4:3 to 21:9 (1440 to 2560 reference pixels wide):
/// the stick at the bottom left, the action buttons about the bottom right corner, health and stamina at the top
/// left, coins and the menus at the top right, notices at the top middle, and nothing in the middle. Each mode's
/// buttons take the places of the buttons that the mode hides, so that the thumbs find them where they were.
#pragma once

#include "content/hud/style/widgets.h"

namespace kestrun::content::hud::layout {

/// A widget's middle, in reference pixels from a point of the screen ({1, 0} the bottom right corner).
struct Spot {
    Vec2 anchor;
    Vec2 middle;
};

inline ui::RectTransform& PlaceAt(Object& widget, const Spot& spot) {
    const Vec2 size = widget.Get<ui::RectTransform>()->size;
    return Place(widget, spot.anchor, spot.middle + (spot.anchor - 0.5f) * size);
}

inline constexpr Vec2 bottomLeft{0, 0}, bottomRight{1, 0}, topLeft{0, 1}, topRight{1, 1}, topMiddle{0.5f, 1};
inline constexpr float actionStep = style::actionButton + style::spacing;  // reference px between neighbours' middles
inline constexpr float rollStep = style::smallActionButton + style::spacing;
inline constexpr float iconButton = style::thumb + style::lip;  // across an icon button, its ledge too
inline constexpr float gaugeStep = 80;                          // reference px between the gauges' rows

// The action buttons, in a block of two by two at the corner: Jump (or the flight sprint), Sprint, Fly and Weapons.
inline constexpr Spot jump{bottomRight,
                           {-(style::margin + style::actionButton / 2), style::margin + style::actionButton / 2}};
inline constexpr Spot sprint{bottomRight, jump.middle + Vec2{-actionStep, 0}};
inline constexpr Spot weapons{bottomRight, jump.middle + Vec2{0, actionStep}};
inline constexpr Spot fly{bottomRight, sprint.middle + Vec2{0, actionStep}};
/// The flight sprint's three rolls, left to right in a row over the block, set apart from it.
inline constexpr float rollRow =
    weapons.middle.y + (style::actionButton + style::smallActionButton) / 2 + 2 * style::spacing;
inline constexpr Spot rolls[] = {{bottomRight, {weapons.middle.x - 2 * rollStep, rollRow}},
                                 {bottomRight, {weapons.middle.x - rollStep, rollRow}},
                                 {bottomRight, {weapons.middle.x, rollRow}}};

inline constexpr Spot stick{bottomLeft, Vec2{style::margin + style::stick / 2}};

// The top left: health over stamina, their icons in a column.
inline constexpr Vec2 healthCorner{style::margin, -style::margin};
inline constexpr Vec2 staminaCorner{style::margin, -style::margin - gaugeStep};

// The top right, from the corner in: Pause, Map, and the coins with their "+".
inline constexpr Vec2 pauseCorner{-style::margin, -style::margin};
inline constexpr Vec2 mapCorner{pauseCorner.x - iconButton - style::spacing, pauseCorner.y};
inline constexpr Vec2 getCoinsCorner{mapCorner.x - iconButton - style::spacing, pauseCorner.y};

/// Brief notices, under the top row and clear of the gauges and of a popup in the middle.
inline constexpr Spot notice{topMiddle, {0, -220}};
inline constexpr Vec2 noticeSize{600, 120};

}  // namespace kestrun::content::hud::layout
