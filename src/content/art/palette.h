/// The game's colours, shared by the world and the interface, so that a button and the thing it stands for match.
#pragma once

#include "engine/math/color.h"

namespace kestrun::content::palette {

// Ground and streets.
inline constexpr Color asphalt = Color::Hex(0x4a4f57);
inline constexpr Color asphaltDark = Color::Hex(0x33373e);
inline constexpr Color pavement = Color::Hex(0xb9bcc0);
inline constexpr Color kerb = Color::Hex(0xd6d4cc);
inline constexpr Color roadLine = Color::Hex(0xf2f0e6);
inline constexpr Color roadYellow = Color::Hex(0xf2c53d);
inline constexpr Color grass = Color::Hex(0x6fae4a);
// Also the body of the dumpster in breakables_bins.cpp, so a change here repaints that bin too.
inline constexpr Color grassDark = Color::Hex(0x4f8d3c);
inline constexpr Color soil = Color::Hex(0x7a5a3e);
inline constexpr Color sand = Color::Hex(0xead49a);
inline constexpr Color water = Color::Hex(0x3d9ad1);
inline constexpr Color waterFoam = Color::Hex(0xdff3fb);

// Plants.
inline constexpr Color leaf = Color::Hex(0x5da83e);
inline constexpr Color leafDark = Color::Hex(0x3f8a3a);
inline constexpr Color leafLight = Color::Hex(0x8cc152);
inline constexpr Color pine = Color::Hex(0x2f7a4f);
inline constexpr Color palmLeaf = Color::Hex(0x4fae5a);
inline constexpr Color bark = Color::Hex(0x7a5436);
inline constexpr Color barkLight = Color::Hex(0xa57f55);

// Built things.
inline constexpr Color concrete = Color::Hex(0xa9a9a3);
inline constexpr Color brick = Color::Hex(0xc2563b);
inline constexpr Color wood = Color::Hex(0xb07a46);
// Used for the low billboard's posts and the picnic table's frames, against `wood` for the table's
// boards.
inline constexpr Color woodDark = Color::Hex(0x7c5230);
inline constexpr Color steel = Color::Hex(0x9aa3ad);
// Shared by the tall billboard's pole and walkway, the cash machine's foot and the payphone's
// post.
inline constexpr Color steelDark = Color::Hex(0x5c646e);
inline constexpr Color iron = Color::Hex(0x3b4048);
inline constexpr Color chrome = Color::Hex(0xd7dde3);
inline constexpr Color rubber = Color::Hex(0x24262a);
inline constexpr Color plastic = Color::Hex(0xeceae4);
inline constexpr Color wire = Color::Hex(0x8d969e);
inline constexpr Color rust = Color::Hex(0x8a4b2e);
// Takes the place of `screen` on the smashed cash machine, where it is painted solid so that the
// display looks dead.
inline constexpr Color soot = Color::Hex(0x2b2724);
inline constexpr Color ash = Color::Hex(0x57504a);
inline constexpr Color glass = Color::Hex(0x2f4a63);
inline constexpr Color glassLight = Color::Hex(0x9cc6e4);
// The colour alone does not shine: the intact cash machine paints it with Surface::Glow.
inline constexpr Color screen = Color::Hex(0x4fd1c5);
inline constexpr Color skin = Color::Hex(0xd9a27c);

// Signals and lights.
inline constexpr Color lamp = Color::Hex(0xffe6a8);
inline constexpr Color signalRed = Color::Hex(0xf2433a);
inline constexpr Color signalAmber = Color::Hex(0xffb42e);
inline constexpr Color signalGreen = Color::Hex(0x38d66b);
inline constexpr Color policeBlue = Color::Hex(0x2f6bff);
inline constexpr Color tailLight = Color::Hex(0xd8272d);
inline constexpr Color headLight = Color::Hex(0xfff6dc);

// Paints, for vehicles, signs and props.
inline constexpr Color heroRed = Color::Hex(0xe2403a);
// The main colour of the cash machine, payphone, wheeled bin and barrel, so a change here repaints
// all four.
inline constexpr Color heroBlue = Color::Hex(0x2d6fd6);
// `accent` is initialised from this, so a change here also reaches the interface.
inline constexpr Color heroGold = Color::Hex(0xf4b73d);
// Alternates with `white` on the umbrella's panels and hem, so the two must stay easy to tell
// apart.
inline constexpr Color coral = Color::Hex(0xf0735a);
inline constexpr Color orange = Color::Hex(0xf28a2e);
inline constexpr Color taxiYellow = Color::Hex(0xf7c531);
inline constexpr Color lime = Color::Hex(0x9bd34a);
inline constexpr Color teal = Color::Hex(0x23a39a);
inline constexpr Color sky = Color::Hex(0x5bb8ea);
inline constexpr Color navy = Color::Hex(0x23365c);
inline constexpr Color violet = Color::Hex(0x7b5cd6);
inline constexpr Color pink = Color::Hex(0xf07aa8);
inline constexpr Color cream = Color::Hex(0xf4ecd8);
inline constexpr Color white = Color::Hex(0xf5f6f4);
inline constexpr Color charcoal = Color::Hex(0x2e3238);
inline constexpr Color olive = Color::Hex(0x5f6b3a);
inline constexpr Color oliveDark = Color::Hex(0x454f2b);
inline constexpr Color khaki = Color::Hex(0xb8a878);

// The interface.
inline constexpr Color panel = Color::Hex(0x1d2433, 0.88f);
inline constexpr Color panelLight = Color::Hex(0x2e3a52);
// Has the same digits as `white` but is its own value, so changing one leaves the other as it was.
inline constexpr Color text = Color::Hex(0xf5f6f4);
inline constexpr Color textDim = Color::Hex(0xa7b0c0);
// An alias, not a copy of the digits: it follows `heroGold`, which has to be declared above it.
inline constexpr Color accent = heroGold;
// Follows `heroRed` in the same way; `health` is a similar red with its own digits and does not
// follow.
inline constexpr Color danger = heroRed;
inline constexpr Color success = Color::Hex(0x43c667);
inline constexpr Color health = Color::Hex(0xe5484d);
inline constexpr Color stamina = Color::Hex(0x3fb6e8);
// Close to `heroGold` but separate, so retuning `accent` does not move it.
inline constexpr Color coin = Color::Hex(0xf6c445);

}  // namespace kestrun::content::palette
