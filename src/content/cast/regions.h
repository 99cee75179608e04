/// The parts of a body that take their own colour. A body's mesh names regions, and a skin is the strip of colours
/// that a texture lays over them, one texel a region: changing the texture recolours the whole person.
#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/image.h"

namespace kestrun::content::cast {

enum class Region {
    Skin,
    Lips,
    Eyes,
    Hair,
    Shirt,
    Sleeves,  ///< a jacket's or a suit's arms
    Jacket,
    Trousers,
    Belt,
    Buckle,
    Shoes,
    Soles,
    Hat,
    HatBand,
    Visor,
    Gloves,
    Badge,
    Emblem,
    EmblemMark,
    Cape,
    CapeInside,
    Mask,
    Tie,
    Socks,
};
inline constexpr int regionCount = int(Region::Socks) + 1;

/// One colour for each region.
using Palette = std::array<Color, regionCount>;

/// The texture coordinates that pick a region's texel.
inline Vec2 RegionTexel(Region region) { return {(float(region) + 0.5f) / regionCount, 0.5f}; }
/// A strip of `regionCount` x 1 pixels.
Image PaletteImage(const Palette& palette);

}  // namespace kestrun::content::cast
