/// The root of a piece of interface: it covers the screen and scales what it holds from a reference size.
#pragma once

#include "engine/render/screen_batch.h"
#include "engine/scene/component.h"
#include "engine/ui/affine.h"

namespace kestrun::ui {

class Canvas : public Component {
public:
    Vec2 referenceSize{1920, 1080};  ///< pixels that the content is laid out for
    /// 1 scales by the height, 0 by the width; between, by a blend of both.
    float matchHeight = 1;
    /// Canvases of higher order are painted later, so they lie on top and take touches first.
    int order = 0;
    /// Fits the content into what the bands taken along the screen's edges leave (`Screen::TakeEdges`), scaled
    /// from the reference size as a screen of that size would be, so that a layout made for every screen holds.
    bool keepsClearOfEdges = false;

    /// Screen pixels per reference pixel.
    float Scale() const;
    /// The screen's size in reference pixels.
    Vec2 Size() const;
    /// The rectangle that the content lays out in, in reference pixels: the screen, less the bands taken along its
    /// edges when the canvas keeps clear of them.
    ScreenRect Space() const;
    Affine ToScreen() const { return Affine::Scaling(Vec2{Scale()}); }

    /// Which canvas was enabled first, to order those of the same `order`.
    uint64_t EnabledSequence() const { return sequence; }

private:
    /// The screen's pixels that the content lays out in.
    ScreenRect ClearScreen() const;
    void Enabled() override;
    void Disabled() override;

    uint64_t sequence = 0;
};

}  // namespace kestrun::ui
