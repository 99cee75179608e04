/// Where a widget lies: a rectangle placed by anchors on its parent's rectangle, turned and scaled by its object.
#pragma once

#include "engine/render/screen_batch.h"
#include "engine/scene/component.h"
#include "engine/ui/affine.h"

namespace kestrun::ui {

/// Lengths are in the canvas's reference pixels (of 1920 x 1080), which the canvas scales to the screen.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle that the corners follow; apart, the widget stretches with it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point of the widget, as a fraction of its size, that `position` places and that it turns about.
    Vec2 pivot{0.5f};
    /// Added to the span of the anchors.
    Vec2 size{100, 100};
    /// From the anchors to the pivot.
    Vec2 position;

    /// Fills the parent, less `inset` on every side.
    void Stretch(float inset = 0);
    /// Pins all anchors to one fraction of the parent, such as {1, 1} for the top right.
    void Anchor(Vec2 fraction);

    /// The rectangle in the widget's own space, whose origin is the pivot.
    ScreenRect LocalRect() const;
    /// From the widget's own space to screen pixels.
    Affine ToScreen() const;
    /// The screen's box around the widget.
    ScreenRect ScreenBounds() const;
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 point) const;
    /// A point on the screen in the widget's own space.
    Vec2 ScreenToLocal(Vec2 point) const { return ToScreen().Unmapped(point); }
    /// `LocalRect` and `ToScreen` at once, so that a deep tree is walked once.
    void Layout(ScreenRect& localRect, Affine& toScreen) const;
    /// The same, given the parent's rectangle and its space on the screen, for a walk down the tree.
    void LayoutIn(const ScreenRect& parent, const Affine& parentToScreen, ScreenRect& localRect,
                  Affine& toScreen) const;
};

}  // namespace kestrun::ui
