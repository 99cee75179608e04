/// The pictures that the effects are drawn with, painted by code in white so that each effect tints them.
#pragma once

#include "engine/render/texture.h"

namespace kestrun::content::fx {

enum class EffectTexture {
    Glow,     ///< a hot core in a soft halo: sparks, fire, energy
    Smoke,    ///< a lumpy puff: smoke, dust, steam
    Flare,    ///< a star of rays: muzzle flashes and the heart of a blast
    Strip,    ///< bright along its middle, across v: beams, tracers and trails
    Droplet,  ///< a small round drop with a firm edge: water
};

/// Made once for each engine, the first time it is asked for.
TextureId TextureOf(EffectTexture texture);

}  // namespace kestrun::content::fx
