/// The on-screen move stick. A finger pushes it from its middle, and the keys stand in for it while no finger does
/// and one could.
#pragma once

#include <string>

#include "engine/ui/pointer_target.h"

namespace kestrun {

namespace ui {
class RectTransform;
}

class TouchStick : public ui::PointerTarget {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// Reference pixels that a full push takes; 0 for half the widget's width.
    float radius = 0;
    /// Follows the finger, by its position.
    Ref<ui::RectTransform> knob;
    std::string leftKey = "A", rightKey = "D", downKey = "S", upKey = "W";

    /// Each axis in -1..1, and no longer than 1 together.
    Vec2 Value() const { return value; }

protected:
    void Pressed(const ui::Pointer& pointer) override { Follow(pointer.position); }
    void Dragged(const ui::Pointer& pointer) override { Follow(pointer.position); }
    void Released(const ui::Pointer&, bool) override;
    void Update() override;
    void Disabled() override;

private:
    void Follow(Vec2 screenPoint);
    void Set(Vec2 newValue);

    Vec2 value;
    int fingers = 0;
};

}  // namespace kestrun
