/// The colours of light, fire and smoke that the effects share, beside the palette that they take the rest from.
#pragma once

#include "content/art/palette.h"

namespace kestrun::content::fx::colors {

inline constexpr Color whiteHot = Color::Hex(0xfff8e6);
inline constexpr Color flameYellow = Color::Hex(0xffd35a);
inline constexpr Color flameOrange = Color::Hex(0xff7a1f);
inline constexpr Color emberRed = Color::Hex(0xd8321c);
inline constexpr Color smokeDark = Color::Hex(0x3a3634);
inline constexpr Color smokeLight = Color::Hex(0x8a8580);
inline constexpr Color dust = Color::Hex(0xb8a486);
inline constexpr Color energyCyan = Color::Hex(0x5ce6ff);
inline constexpr Color energyViolet = Color::Hex(0x9a6bff);
inline constexpr Color spray = Color::Hex(0xd8f0fa);
inline constexpr Color clear{1, 1, 1, 0};

/// The same colour, gone: what a fading key ends on.
constexpr Color Gone(Color color) { return color.WithAlpha(0); }

}  // namespace kestrun::content::fx::colors
