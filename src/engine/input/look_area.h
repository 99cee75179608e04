/// The look area: fingers dragged across it, the secondary mouse button and the arrow keys turn the view. It gives
/// how far the view should turn in each frame, on two axes.
#pragma once

#include <map>
#include <string>

#include "engine/ui/pointer_target.h"

namespace kestrun {

class LookArea : public ui::PointerTarget {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    float sensitivity = 0.05f;  ///< axis units per reference pixel dragged
    /// Axis units per second of real time that an arrow key gives: at a camera's usual 3 degrees a unit, a third of a
    /// turn a second, so that the view comes round in a moment as a swipe would bring it.
    float keyRate = 40;
    std::string leftKey = "Left", rightKey = "Right", downKey = "Down", upKey = "Up";

    /// This frame's turn.
    Vec2 Value() const { return value; }

protected:
    void Pressed(const ui::Pointer& pointer) override { lastPositions[pointer.finger] = pointer.position; }
    void Dragged(const ui::Pointer& pointer) override;
    void Released(const ui::Pointer& pointer, bool) override;
    void Update() override;
    void Disabled() override;

private:
    void Set(Vec2 newValue);

    std::map<int, Vec2> lastPositions;
    Vec2 dragged;  ///< screen pixels since the last update
    Vec2 value;
};

}  // namespace kestrun
