/// Paints one canvas into the frame's screen batch. It walks the canvas once from its root down, so that each
/// widget's place and fade are worked out once, rather than again for every widget below it.
#pragma once

#include "engine/ui/canvas.h"

namespace kestrun::ui {

/// Paints in the order of `Interface::Graphics`: a widget before those below it. A canvas within is left to its turn.
void PaintCanvas(const Canvas& canvas);

}  // namespace kestrun::ui
