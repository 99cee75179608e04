/// Laying out lines of glyphs in a rectangle: breaks, wrapping, fitting and alignment.
#pragma once

#include <vector>

#include "engine/render/screen_batch.h"
#include "engine/ui/text_marks.h"

namespace kestrun::ui {

enum class Align { Start, Middle, End };

struct TextStyle {
    float size = 36;                   ///< reference pixels from one baseline to the next, before the line spacing
    Align horizontal = Align::Middle;  ///< Start is the left
    Align vertical = Align::Middle;    ///< Start is the top
    bool wrap = true;                  ///< at spaces, or inside a word that is wider than the line
    float shrinkTo = 1;                ///< the least share of `size` a line too wide shrinks to, before wrapping
    bool ellipsis = false;             ///< a line still too wide is cut short and ends in "…"
    bool keepEnd = false;              ///< with `ellipsis`, such a line keeps its end instead and begins in "…"
    float lineSpacing = 1;             ///< a factor of the font's line height
    bool bold = false;
    bool marks = true;  ///< colour marks colour the text; off, they show as typed

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t code;
    ScreenRect rect;  ///< in the text's own space
    Vec2 uvMin, uvMax;
    std::optional<Color> color;  ///< from the marks
    int line = 0;
};

/// `box` is in the text's own space; `pixelsPerUnit` is how many screen pixels one unit of it covers, which sets
/// the size that glyphs are rasterised at. Characters without a picture, such as spaces, are left out.
std::vector<PlacedGlyph> LayOut(const std::vector<MarkedCharacter>& characters, const TextStyle& style,
                                const ScreenRect& box, float pixelsPerUnit);

}  // namespace kestrun::ui
