/// The interface's one style: its colours, sizes, corners, spacing and type, in reference pixels of a 1920 x 1080
/// canvas. Every screen and the HUD build from these, through the builders in widgets.h.
#pragma once

#include "content/art/palette.h"
#include "engine/math/vector.h"

namespace kestrun::content::hud::style {

// Sizes, in reference pixels.
inline constexpr float thumb = 96;               // the least that any button may be across, at 1080 high
inline constexpr float actionButton = 150;       // across a main round action button, such as Jump or Fire
inline constexpr float smallActionButton = 112;  // across a round button of the second rank, such as the powers
inline constexpr Vec2 buttonSize{380, 112};      // a button with words on it
inline constexpr Vec2 counter{220, 72};          // a counter, such as the coins; as high as a gauge's row
inline constexpr float stick = 300;              // across the move stick's well
inline constexpr float crossHair = 72;           // across the aim mark
inline constexpr float iconShare = 0.56f;        // of a round button that its icon spans
inline constexpr float corner = 26;              // radius of a panel's corners
inline constexpr float buttonCorner = 22;        // radius of a button's corners
inline constexpr float edge = 4;                 // width of a panel's rim and a round button's ring
inline constexpr float lip = 8;                  // height of the darker ledge under a button's face
inline constexpr float spacing = 24;             // between widgets side by side
inline constexpr float margin = 40;              // from the screen's edge to the nearest widget
inline constexpr float padding = 32;             // inside a panel, between its rim and what it holds

// Type: sizes from one baseline to the next.
inline constexpr float titleText = 76;
inline constexpr float headingText = 54;
inline constexpr float bodyText = 38;
inline constexpr float smallText = 30;
inline constexpr float buttonText = 42;

// Colours, from the palette.
inline constexpr Color panel = palette::panel;
inline constexpr Color panelEdge = Color::Hex(0xffffff, 0.16f);
inline constexpr Color text = palette::text;
inline constexpr Color textDim = palette::textDim;
inline constexpr Color roundButton = Color::Hex(0x1d2433, 0.62f);
inline constexpr Color roundButtonRing = Color::Hex(0xf5f6f4, 0.9f);
inline constexpr Color iconColor = palette::text;

}  // namespace kestrun::content::hud::style
