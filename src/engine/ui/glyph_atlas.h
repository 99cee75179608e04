/// The glyphs that texts have used, rasterised into one texture. League Spartan first, DejaVu Sans for what it
/// lacks (such as ✓ and ⚠).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/system.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace kestrun::ui {

/// In pixels of the size asked for; y grows upwards from the baseline.
struct Glyph {
    Vec2 size;
    Vec2 bearing;  ///< from the pen to the top left of the picture
    float advance = 0;
    Vec2 uvMin, uvMax;  ///< the picture in the atlas, from its top left
};

struct LineMetrics {
    float ascender = 0;
    float descender = 0;  ///< below the baseline, so negative
    float height = 0;     ///< from one baseline to the next
};

class GlyphAtlas final : public System {
public:
    static constexpr int side = 1024;  ///< pixels; the atlas doubles its height once before it starts again

    GlyphAtlas();
    ~GlyphAtlas() override;
    static GlyphAtlas& Get();

    /// False when no font was found; texts then take room but show nothing.
    bool HasFonts() const;
    const Glyph& Find(char32_t code, int pixels, bool bold);
    LineMetrics Line(int pixels, bool bold);

    TextureId Texture();
    /// Moves on whenever glyphs lose their place, so that texts lay themselves out again.
    uint32_t Generation() const { return generation; }
    /// Hands new glyphs to the texture.
    void Upload();

    struct Faces;

private:
    std::unique_ptr<Faces> faces;
    uint32_t generation = 1;
};

}  // namespace kestrun::ui
