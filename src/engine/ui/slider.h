/// A slider: a value that a finger sets by pressing or dragging along the widget.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_target.h"

namespace kestrun::ui {

class Image;
class RectTransform;

class Slider : public PointerTarget {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// Shows the value: its fill amount follows it.
    Ref<Image> fill;
    /// Moves along the slider with the value, by its anchors.
    Ref<RectTransform> handle;

    /// Raised with the new value when it changes.
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The value as a fraction from the minimum to the maximum.
    float Normalized() const { return InverseLerp(minValue, maxValue, value); }

protected:
    void Created() override { Show(); }
    void Pressed(const Pointer& pointer) override { Follow(pointer); }
    void Dragged(const Pointer& pointer) override { Follow(pointer); }

private:
    void Follow(const Pointer& pointer);
    float Limited(float wanted) const;
    void Show();

    float value = 0;
};

}  // namespace kestrun::ui
