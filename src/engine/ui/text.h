/// A text widget. See text_marks.h for its colour marks; `\n`, `\r` and "\r\n" break lines.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace kestrun::ui {

class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    /// Texts let touches through unless asked.
    Text() { raycastTarget = false; }

    /// The text without its marks, as it reads.
    std::string PlainText() const { return style.marks ? WithoutMarks(text) : text; }
    /// Laid out for the widget's rectangle on the present screen, in the widget's own space.
    const std::vector<PlacedGlyph>& Glyphs() const;

    /// No words are as clear as no colour.
    bool IsClear() const override { return text.empty() || Graphic::IsClear(); }
    void Paint(const Placement& placement) const override;

private:
    struct Laid {
        std::string text;
        TextStyle style;
        ScreenRect box;
        float pixelsPerUnit = 0;
        uint32_t generation = 0;
    };

    const std::vector<PlacedGlyph>& GlyphsIn(const ScreenRect& box, float pixelsPerUnit) const;

    mutable Laid laid;
    mutable std::vector<PlacedGlyph> glyphs;
};

}  // namespace kestrun::ui
