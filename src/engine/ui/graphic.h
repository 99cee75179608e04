/// The base of what the interface paints: a coloured thing in a widget's rectangle that touches can find.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace kestrun::ui {

class Graphic : public Component {
public:
    Color color;
    /// Whether touches find it. A graphic that touches find covers what lies beneath it.
    bool raycastTarget = true;

    /// For fades.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = Clamp01(alpha); }

    RectTransform& Rect() const { return *Self().Get<RectTransform>(); }
    /// Its colour with the tint that a button gives it, before the groups' alpha.
    Color TintedColor() const { return color * tint; }
    /// Its colour as painted: with the groups' alpha, and the tint that a button gives it.
    Color PaintedColor() const;
    /// Whether a touch at this screen point would find it, were nothing above it.
    bool TakesTouchAt(Vec2 point) const;

    /// Set by the widget that it belongs to, to show being held or switched off.
    void SetTint(Color newTint) { tint = newTint; }

    /// Whether it cannot be seen, and so takes no touch. An area that only catches touches is seen whatever its
    /// colour, unless a group fades it out.
    virtual bool IsClear() const { return PaintedColor().a <= 0; }

    /// Where it is painted, worked out by the interface on its way down the canvas.
    struct Placement {
        ScreenRect rect;  ///< in its own space, as `RectTransform::Layout` gives it
        Affine toScreen;
        Color color;  ///< as painted
    };
    /// Adds itself to the frame's screen batch.
    virtual void Paint(const Placement& placement) const = 0;

protected:
    /// Gives the object a rectangle if it has none.
    void Created() override;

    virtual bool Covers(Vec2 point) const { return Rect().ContainsScreenPoint(point); }

private:
    Color tint;
};

/// An area that catches touches and paints nothing, such as the look area. Only a group's alpha hides it.
class TouchArea : public Graphic {
public:
    bool IsClear() const override;
    void Paint(const Placement&) const override {}
};

}  // namespace kestrun::ui
