/// Where the HUD's widgets stand, the same on every screen from 4:3 to 21:9 (1440 to 2560 reference pixels wide):
/// the stick at the bottom left with the offers' cards above it, the action buttons about the bottom right corner,
/// health and stamina at the top left with a vehicle's radio under them, the counters and the menus along the top
/// right, notices at the top middle, and nothing in the middle third of the screen. Each mode's buttons take the
/// places of the buttons that the mode hides, so that the thumbs find them where they were.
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

// Sizes, in reference pixels.
inline constexpr float action = style::actionButton;
inline constexpr float small = style::smallActionButton;
inline constexpr float fireButton = 170;  // the largest: it is held the longest
inline constexpr float laserButton = 130;
inline constexpr float iconButton = style::thumb + style::lip;  // an icon button with its ledge
inline constexpr float gauge = style::counter.y;
inline constexpr float gaugeStep = gauge + 8;  // between the gauges' rows
inline constexpr Vec2 cardSize{440, 238};      // an offer's card on the left; two fit
inline constexpr Vec2 cardButton{cardSize.x - 2 * style::padding, 100};
inline constexpr float cardInset = 24;  // from a card's edge to its words and its button

constexpr Vec2 AtCorner(float across) { return {-(style::margin + across / 2), style::margin + across / 2}; }
/// The middle of a button of size `across` to the left of one of size `neighbour` in the same row.
constexpr Vec2 LeftOf(Vec2 neighbourMiddle, float neighbour, float across) {
    return neighbourMiddle - Vec2{(neighbour + across) / 2 + style::spacing, 0};
}
/// The middle of a button of size `across` above one of size `neighbour`, kept to the screen's right edge.
constexpr Vec2 AboveAtEdge(Vec2 neighbourMiddle, float neighbour, float across) {
    return {-(style::margin + across / 2), neighbourMiddle.y + (neighbour + across) / 2 + style::spacing};
}

// The bottom row: Jump in the corner (the flight sprint while flying), Sprint, and the laser.
inline constexpr Spot jump{bottomRight, AtCorner(action)};
inline constexpr Spot sprint{bottomRight, LeftOf(jump.middle, action, action)};
inline constexpr Spot laser{bottomRight, LeftOf(sprint.middle, action, laserButton)};
// Fire over Jump, and the aim at its left, over Sprint.
inline constexpr Spot fire{bottomRight, AboveAtEdge(jump.middle, action, fireButton)};
inline constexpr Spot aim{bottomRight, LeftOf(fire.middle, fireButton, small)};
/// While flying, the three rolls take the places of Fire and the aim, left to right over the flight sprint.
inline constexpr Spot rollRight{bottomRight, {-(style::margin + small / 2), fire.middle.y}};
inline constexpr Spot rollUp{bottomRight, LeftOf(rollRight.middle, small, small)};
inline constexpr Spot rolls[] = {{bottomRight, LeftOf(rollUp.middle, small, small)}, rollUp, rollRight};
/// While flying, Up and Down take the places of Sprint and the laser, left of the flight sprint.
inline constexpr Spot climb{bottomRight, sprint.middle};
inline constexpr Spot sink{bottomRight, LeftOf(climb.middle, action, action)};
/// On foot, the roll stands left of the aim.
inline constexpr Spot roll{bottomRight, LeftOf(aim.middle, small, small)};
// Over Fire, rows of small buttons from the edge in: Weapons and the grenade, then the three powers.
inline constexpr Spot weapons{bottomRight, AboveAtEdge(fire.middle, fireButton, small)};
inline constexpr Spot grenade{bottomRight, LeftOf(weapons.middle, small, small)};
inline constexpr Spot power1{bottomRight, AboveAtEdge(weapons.middle, small, small)};
inline constexpr Spot power2{bottomRight, LeftOf(power1.middle, small, small)};
inline constexpr Spot power3{bottomRight, LeftOf(power2.middle, small, small)};
/// Getting in or out of a vehicle, left of the grenade: the roll keeps its own place beside a vehicle.
inline constexpr Spot vehicleAction{bottomRight, LeftOf(grenade.middle, small, small)};
/// The switch between walking and flying, highest, so that it stays where it is in both.
inline constexpr Spot fly{bottomRight, AboveAtEdge(power1.middle, small, action)};

inline constexpr Spot stick{bottomLeft, Vec2{style::margin + style::stick / 2}};
/// Corners of the cards: the stamina's refill under the gauges, the coming ad's over the stick.
inline constexpr Vec2 staminaCardCorner{style::margin, -style::margin - gaugeStep - gauge - style::spacing};
inline constexpr Vec2 preAdCardCorner{style::margin, style::margin + style::stick + style::spacing};

// The top left: health over stamina, their icons in a column.
inline constexpr Vec2 healthCorner{style::margin, -style::margin};
inline constexpr Vec2 staminaCorner{style::margin, -style::margin - gaugeStep};

// The top right, from the corner in: Pause, Map, the coins' "+", the coins and the rounds of the gun.
inline constexpr Vec2 pauseCorner{-style::margin, -style::margin};
inline constexpr Vec2 mapCorner{pauseCorner.x - iconButton - style::spacing, pauseCorner.y};
inline constexpr Vec2 getCoinsCorner{mapCorner.x - iconButton - style::spacing, pauseCorner.y};
/// The cheats under the map, kept clear of the fly button below and of the radio's panel at the left.
inline constexpr Vec2 cheatsCorner{mapCorner.x - style::spacing, pauseCorner.y - iconButton - style::spacing};
/// A counter stands level with the middle of the icon buttons' faces.
inline constexpr float counterDrop = (style::thumb - gauge) / 2;
inline constexpr Vec2 coinsCorner{getCoinsCorner.x - iconButton - style::spacing / 2, pauseCorner.y - counterDrop};
inline constexpr Vec2 ammunitionCorner{coinsCorner.x - style::counter.x - style::spacing, coinsCorner.y};

// A mission's clock at the foot, right of the stick, with the counter of enemies left beside it and the banner's
// messages over them: clear of the buttons of every mode.
inline constexpr Vec2 clockSize{style::counter.x, gauge};
inline constexpr float rightOfStick = style::margin + style::stick + style::spacing;
inline constexpr Spot clock{bottomLeft, {rightOfStick + clockSize.x / 2, style::margin + gauge / 2}};
inline constexpr Spot enemyCounter{bottomLeft, {clock.middle.x + clockSize.x + style::spacing, clock.middle.y}};
inline constexpr Vec2 bannerSize{520, 100};
inline constexpr Spot banner{
    bottomLeft, {rightOfStick + bannerSize.x / 2, style::margin + gauge + style::spacing + bannerSize.y / 2}};
inline constexpr float underTopRow = pauseCorner.y - iconButton - style::spacing;
/// A vehicle's radio, four icon buttons in a row on a panel, under the gauges at the top left: the middle under the
/// top row is too narrow for it beside the stars on a 4:3 screen.
inline constexpr float radioInset = 12;  // reference px around and between its buttons
inline constexpr Vec2 radioSize{6 * iconButton + 7 * radioInset, iconButton + 2 * radioInset};
inline constexpr Spot radio{
    topLeft, {style::margin + radioSize.x / 2, staminaCorner.y - gauge - style::spacing - radioSize.y / 2}};

// The police at the top right: the wanted stars in a row under the coins, left of the wheel and the cheats; the
// busted bar under the top row in the middle, where it is seen at once; and the minimap under the stars, left of the
// column under the coins' "+", above the middle third of the screen.
inline constexpr float star = 44;
inline constexpr float starStep = star + 6;
inline constexpr Vec2 starsCorner{coinsCorner.x, pauseCorner.y - iconButton - style::spacing / 2};
inline constexpr Vec2 bustedSize{440, 44};
inline constexpr Spot busted{topMiddle, {0, underTopRow - bustedSize.y / 2}};
inline constexpr float minimap = 128;
inline constexpr float minimapTop = busted.middle.y - bustedSize.y / 2 - 8;
inline constexpr Spot minimapSpot{
    topRight, {getCoinsCorner.x - iconButton - style::spacing - minimap / 2, minimapTop - minimap / 2}};

/// The statement, which comes on foot at a mission's start, in the middle under the minimap: on a 4:3 screen the
/// gauges, the stars and the minimap reach in under the top row from either side, far enough to leave no room there.
/// It is no wider than the room left of the powers' row on a 4:3 screen, the narrowest.
inline constexpr float narrowestScreen = 1440;
inline constexpr Vec2 statementSize{2 * (narrowestScreen / 2 + power3.middle.x - small / 2 - style::spacing), 180};
inline constexpr float underMinimap = minimapSpot.middle.y - minimap / 2 - style::spacing;
inline constexpr Spot statement{topMiddle, {0, underMinimap - statementSize.y / 2}};

/// The top of a panel that stays just under the top row, such as a mission's countdown.
inline constexpr float underTopRowPanel = pauseCorner.y - iconButton - style::spacing / 3;
/// Brief notices, in the middle under the minimap: on a 4:3 screen the stars and the minimap reach in under the top
/// row from the right, and the stamina's card from the left, too far to leave room for a notice's words between them.
/// A notice is no wider than the room that the stamina's card leaves on a 4:3 screen, the narrowest.
inline constexpr float cardsEdge = staminaCardCorner.x + cardSize.x;
inline constexpr Vec2 noticeSize{2 * (narrowestScreen / 2 - cardsEdge - style::spacing), 110};
inline constexpr Spot notice{topMiddle, {0, underMinimap - noticeSize.y / 2}};

}  // namespace kestrun::content::hud::layout
