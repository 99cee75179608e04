/*
 * Turns a finger's place along the widget into a value, and the value into the fill and handle
 * that show it. Presses and drags go through `SetValue`, which limits and shows the value before
 * it raises the event. `SetValueWithoutNotify` does the same in silence.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kestrun::ui {
namespace {

bool IsVertical(Slider::Direction direction) {
    return direction == Slider::Direction::BottomToTop || direction == Slider::Direction::TopToBottom;
}
bool IsReversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

}  // namespace

float Slider::Limited(float wanted) const {
    // Either limit may be the greater, so they are put in order before clamping.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    const float limited = Clamp(wanted, low, high);
    return wholeNumbers ? std::round(limited) : limited;
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after limiting, so a drag on past the end raises nothing more.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Limited(newValue);
    Show();
}

void Slider::Follow(const Pointer& pointer) {
    const Ref<RectTransform> rect = Self().Get<RectTransform>();
    if (!rect) return;
    const ScreenRect local = rect->LocalRect();
    const Vec2 fraction = (rect->ScreenToLocal(pointer.position) - local.min) / local.size;
    float along = Clamp01(IsVertical(direction) ? fraction.y : fraction.x);
    // From 0 to 10, right to left, a finger a quarter of the way from the left gives 0.75, so 7.5.
    if (IsReversed(direction)) along = 1 - along;
    SetValue(Lerp(minValue, maxValue, along));
}

void Slider::Show() {
    const float along = Normalized();
    if (fill) {
        fill->fill = IsVertical(direction) ? Image::Fill::Vertical : Image::Fill::Horizontal;
        fill->fillFromEnd = IsReversed(direction);
        fill->fillAmount = along;
    }
    if (handle) {
        const int axis = IsVertical(direction) ? 1 : 0;
        // Anchors count from the left or bottom, so a reversed slider at 0.25 has its handle at
        // 0.75.
        const float at = IsReversed(direction) ? 1 - along : along;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

}  // namespace kestrun::ui
