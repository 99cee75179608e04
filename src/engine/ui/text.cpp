#include "engine/ui/text.h"

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/triangles.h"

namespace kestrun::ui {

bool Text::Laid::operator==(const Laid& other) const {
    return text == other.text && style == other.style && box.min == other.box.min && box.size == other.box.size &&
           pixelsPerUnit == other.pixelsPerUnit && generation == other.generation;
}

const std::vector<PlacedGlyph>& Text::Glyphs() const {
    const Laid wanted{text, style, Rect().LocalRect(), Rect().ToScreen().Scale(), GlyphAtlas::Get().Generation()};
    if (!(wanted == laid)) {
        glyphs = LayOut(ReadMarks(text, style.marks), style, wanted.box, wanted.pixelsPerUnit);
        // Laying out may have started the atlas again.
        laid = wanted;
        laid.generation = GlyphAtlas::Get().Generation();
    }
    return glyphs;
}

void Text::Paint() const {
    const std::vector<PlacedGlyph>& placed = Glyphs();
    const Color base = PaintedColor();
    Triangles triangles(Rect().ToScreen());
    for (const PlacedGlyph& glyph : placed) {
        const Color tinted = glyph.color ? glyph.color->WithAlpha(glyph.color->a * base.a) : base;
        triangles.AddQuad(glyph.rect, tinted, glyph.uvMin, glyph.uvMax);
    }
    triangles.Submit(GlyphAtlas::Get().Texture());
}

}  // namespace kestrun::ui
