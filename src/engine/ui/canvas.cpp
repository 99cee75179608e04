#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/render/screen_batch.h"
#include "engine/ui/interface.h"

namespace kestrun::ui {

float Canvas::Scale() const {
    const Vec2 screen = Screen::Size();
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // A logarithmic blend keeps a wide and a tall screen equally far from the reference.
    const float byWidth = std::log2(screen.x / referenceSize.x);
    const float byHeight = std::log2(screen.y / referenceSize.y);
    return std::exp2(Lerp(byWidth, byHeight, matchHeight));
}

Vec2 Canvas::Size() const { return Screen::Size() / Scale(); }

void Canvas::Enabled() { sequence = Interface::Get().AddCanvas(*this); }
void Canvas::Disabled() { Interface::Get().RemoveCanvas(*this); }

}  // namespace kestrun::ui
