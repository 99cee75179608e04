/// A picture widget: flat colour, or a region of a texture tinted by the colour, which may be partly filled.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace kestrun::ui {

class Image : public Graphic {
public:
    enum class Fill { Whole, Horizontal, Vertical, Radial };

    TextureId texture;  ///< none paints flat colour
    /// The region of the texture, from its top left, as fractions of its size.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Fill fill = Fill::Whole;
    float fillAmount = 1;  ///< 0..1
    /// Fills from the right, or the top; a radial fill turns clockwise from the top unless this is set.
    bool fillFromEnd = false;
    /// The part of a whole picture that has anything to show, about its middle: a clear pixel costs as much to
    /// blend as any other, so only that part is painted. Its share is of the rectangle across and may pass 1 for a
    /// margin, as the painted part never leaves the rectangle.
    enum class Outline { Box, Round };
    Outline outline = Outline::Box;
    float outlineShare = 1;

    void Paint(const Placement& placement) const override;
};

}  // namespace kestrun::ui
