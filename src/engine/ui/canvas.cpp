/*
 * Converts between screen and reference pixels by one factor, measured on the part of the screen
 * that the content may use, and keeps the canvas listed with the interface while it is enabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen_batch.h"
#include "engine/ui/interface.h"

namespace kestrun::ui {

float Canvas::Scale() const {
    const Vec2 screen = ClearScreen().size;
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // A logarithmic blend keeps a wide and a tall screen equally far from the reference.
    const float byWidth = std::log2(screen.x / referenceSize.x);
    const float byHeight = std::log2(screen.y / referenceSize.y);
    // At twice the reference width and the same height the logs are 1 and 0, so a blend of 0.5
    // gives 2^0.5, about 1.41.
    return std::exp2(Lerp(byWidth, byHeight, matchHeight));
}

Vec2 Canvas::Size() const { return Screen::Size() / Scale(); }

ScreenRect Canvas::Space() const {
    const ScreenRect clear = ClearScreen();
    const float scale = Scale();
    return {clear.min / scale, clear.size / scale};
}

ScreenRect Canvas::ClearScreen() const {
    const Vec2 screen = Screen::Size();
    if (!keepsClearOfEdges) return {{0, 0}, screen};
    const ScreenEdges edges = Screen::TakenEdges();
    const float bottom = edges.bottom * screen.y;
    const float top = edges.top * screen.y;
    // One pixel of height remains whatever the bands take, since Scale falls back to 1 for a
    // height of 0.
    return {{0, bottom}, {screen.x, std::max(1.f, screen.y - bottom - top)}};
}

void Canvas::Enabled() { sequence = Interface::Get().AddCanvas(*this); }
void Canvas::Disabled() { Interface::Get().RemoveCanvas(*this); }

}  // namespace kestrun::ui
