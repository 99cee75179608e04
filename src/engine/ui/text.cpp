/*
 * Lays out a text's glyphs when they are asked for or painted, and keeps them until the text,
 * style, box, scale or glyph atlas changes.
 */
#include "engine/ui/text.h"

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/triangles.h"

namespace kestrun::ui {

const std::vector<PlacedGlyph>& Text::Glyphs() const {
    ScreenRect box;
    Affine toScreen;
    Rect().Layout(box, toScreen);
    return GlyphsIn(box, toScreen.Scale());
}

const std::vector<PlacedGlyph>& Text::GlyphsIn(const ScreenRect& box, float pixelsPerUnit) const {
    // Kept glyphs hold places in the atlas's texture, which are stale once the atlas starts again,
    // so its generation is part of the check.
    const uint32_t generation = GlyphAtlas::Get().Generation();
    if (laid.text != text || !(laid.style == style) || laid.box.min != box.min || laid.box.size != box.size ||
        laid.pixelsPerUnit != pixelsPerUnit || laid.generation != generation) {
        glyphs = LayOut(ReadMarks(text, style.marks), style, box, pixelsPerUnit);
        // Laying out may have started the atlas again.
        laid = {text, style, box, pixelsPerUnit, GlyphAtlas::Get().Generation()};
    }
    return glyphs;
}

void Text::Paint(const Placement& placement) const {
    const std::vector<PlacedGlyph>& placed = GlyphsIn(placement.rect, placement.toScreen.Scale());
    const Color base = placement.color;
    Triangles triangles(placement.toScreen);
    for (const PlacedGlyph& glyph : placed) {
        // A mark's colour replaces the text's but still fades with it: alphas of 0.8 and 0.5 give
        // 0.4.
        const Color tinted = glyph.color ? glyph.color->WithAlpha(glyph.color->a * base.a) : base;
        triangles.AddQuad(glyph.rect, tinted, glyph.uvMin, glyph.uvMax);
    }
    triangles.Submit(GlyphAtlas::Get().Texture());
}

}  // namespace kestrun::ui
