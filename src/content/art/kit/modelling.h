/// What every model file works with: the sculpting kit and the palette, by their short names.
#pragma once

#include "content/art/kit/parts.h"

namespace kestrun::content::art {

using namespace palette;
using kit::Place;
using kit::Sculpt;
using kit::Surface;

}  // namespace kestrun::content::art
