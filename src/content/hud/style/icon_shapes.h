/// What each icon looks like, as a shape in the square -1..1 with y up.
#pragma once

#include "content/hud/style/icons.h"
#include "content/hud/style/raster.h"

namespace kestrun::content::hud {

Shape IconShape(Icon icon);

}  // namespace kestrun::content::hud
