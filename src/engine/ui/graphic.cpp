/*
 * Gives every graphic the rectangle that Rect() dereferences without a check, and applies the
 * groups around it both to the painted colour and to whether touches find it.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"

namespace kestrun::ui {

void Graphic::Created() {
    if (!Self().Get<RectTransform>()) Self().Add<RectTransform>();
}

Color Graphic::PaintedColor() const {
    Color painted = TintedColor();
    painted.a *= CanvasGroup::On(Self()).alpha;
    return painted;
}

bool Graphic::TakesTouchAt(Vec2 point) const {
    return raycastTarget && IsRunning() && !IsClear() && CanvasGroup::On(Self()).blocksRaycasts && Covers(point);
}

bool TouchArea::IsClear() const { return CanvasGroup::On(Self()).alpha <= 0; }

}  // namespace kestrun::ui
