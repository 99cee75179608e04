/*
 * Rasterises glyphs on first use, packs them into one image in rows and keeps the texture in step
 * with it. Find looks a glyph up by character, size and weight, and draws it when it is new. When
 * the image is full, everything is dropped and `generation` rises, so positions kept from an
 * earlier generation no longer hold. New glyphs reach an existing texture only with Upload, which
 * has to follow the calls to Find.
 */
#include "engine/ui/glyph_atlas.h"

#include <array>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <tuple>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace kestrun::ui {
namespace {

// Where Debian and its relatives keep the fonts.
constexpr std::array spartanFolders{"/usr/share/fonts/opentype/league-spartan/",
                                    "/usr/share/fonts/truetype/league-spartan/"};
constexpr std::array dejaVuFolders{"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/"};
constexpr int padding = 1;  ///< pixels around each glyph, so that smooth sampling does not bleed

// Gives an empty path when no folder has the file, which Open then passes over.
std::string FirstFound(std::span<const char* const> folders, const char* file) {
    for (const char* folder : folders) {
        const std::string path = std::string(folder) + file;
        if (std::filesystem::exists(path)) return path;
    }
    return {};
}

}  // namespace

struct GlyphAtlas::Faces {
    FT_Library library = nullptr;
    /// For plain and bold text, in the order asked.
    std::array<std::vector<FT_Face>, 2> chains;
    // A map does not move its entries, so the references that Find returns survive later
    // additions. They end when Clear empties the map.
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs;
    kestrun::Image image{side, side};
    TextureId texture;
    bool changed = false;
    Vec2 pen{padding, padding};  ///< where the next glyph goes
    int shelfHeight = 0;

    ~Faces() {
        // Faces go before the library, because FT_Done_FreeType destroys the faces that are still
        // open and closing them afterwards would free them twice.
        for (auto& chain : chains) {
            for (FT_Face face : chain) FT_Done_Face(face);
        }
        if (library) FT_Done_FreeType(library);
        if (texture) Textures::Release(texture);
    }

    void Open(std::vector<FT_Face>& chain, const std::string& path) {
        FT_Face face = nullptr;
        if (!path.empty() && FT_New_Face(library, path.c_str(), 0, &face) == 0) chain.push_back(face);
    }

    /// A place for a picture of that size; false when the atlas is full.
    bool Place(int width, int height, Vec2& corner) {
        // Glyphs stand on shelves from left to right. With the pen at 1000, a glyph 30 wide would
        // need 1031 of 1024 pixels, so a new shelf starts below the tallest glyph of the last one.
        if (pen.x + width + padding > image.width) {
            pen = {padding, pen.y + shelfHeight + padding};
            shelfHeight = 0;
        }
        if (pen.y + height + padding > image.height) return false;
        corner = pen;
        pen.x += width + padding;
        shelfHeight = std::max(shelfHeight, height);
        return true;
    }

    // Whoever calls this must also raise `generation`, as Find does, since every glyph handed out
    // before loses its place.
    void Clear(int height) {
        image = kestrun::Image(side, height);
        glyphs.clear();
        pen = {padding, padding};
        shelfHeight = 0;
        changed = true;
    }
};

GlyphAtlas::GlyphAtlas() : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0) {
        // The null keeps the destructor from closing a library that never opened. The chains stay
        // empty, so Find gives blank glyphs and Line estimates.
        faces->library = nullptr;
        return;
    }
    const std::string dejaVu = FirstFound(dejaVuFolders, "DejaVuSans.ttf");
    const std::string dejaVuBold = FirstFound(dejaVuFolders, "DejaVuSans-Bold.ttf");
    faces->Open(faces->chains[0], FirstFound(spartanFolders, "LeagueSpartan-Regular.otf"));
    faces->Open(faces->chains[0], dejaVu);
    faces->Open(faces->chains[1], FirstFound(spartanFolders, "LeagueSpartan-Bold.otf"));
    // Without the bold file the plain one stands in, so bold text still finds the characters that
    // the first face lacks.
    faces->Open(faces->chains[1], dejaVuBold.empty() ? dejaVu : dejaVuBold);
    if (!HasFonts()) Log::Notice("No font was found: install fonts-league-spartan and fonts-dejavu-core");
}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::Get() { return SystemOf<GlyphAtlas>(); }

bool GlyphAtlas::HasFonts() const { return !faces->chains[0].empty() && !faces->chains[1].empty(); }

const Glyph& GlyphAtlas::Find(char32_t code, int pixels, bool bold) {
    const auto key = std::tuple(code, pixels, bold);
    if (const auto found = faces->glyphs.find(key); found != faces->glyphs.end()) return found->second;
    // The entry is made before anything can fail, so a glyph that cannot be drawn is remembered as
    // blank and not tried again on each call.
    Glyph& glyph = faces->glyphs[key];
    const auto& chain = faces->chains[bold];
    if (chain.empty()) return glyph;
    // The first face that has it draws it; when none has it, the first face draws its own "missing" box.
    FT_Face face = chain.front();
    for (FT_Face each : chain) {
        if (FT_Get_Char_Index(each, code) != 0) {
            face = each;
            break;
        }
    }
    FT_Set_Pixel_Sizes(face, 0, pixels);
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // FreeType gives advances in 64ths of a pixel: 640 means 10 pixels.
    glyph.advance = slot->advance.x / 64.f;
    glyph.size = {float(bitmap.width), float(bitmap.rows)};
    glyph.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
    // A space has no picture but still moves the pen, so its advance is set before this return.
    if (bitmap.width == 0 || bitmap.rows == 0) return glyph;
    // Such a picture would not fit even an empty atlas, and the retry below would never end.
    if (bitmap.width + 2 * padding > side || bitmap.rows + 2 * padding > side) return glyph;
    Vec2 corner;
    if (!faces->Place(int(bitmap.width), int(bitmap.rows), corner)) {
        // Full: start again, taller if it may grow. Texts lay themselves out anew with the next generation.
        faces->Clear(std::min(faces->image.height * 2, 2 * side));
        // The first overflow takes the image from 1024 rows to 2048, and later ones clear it at
        // 2048.
        ++generation;
        // Clear has destroyed the entry behind `glyph`, so it must not be used from here on. The
        // second try succeeds, as the atlas is empty and the size was checked above.
        return Find(code, pixels, bold);
    }
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            // Rows lie `pitch` bytes apart, which can be more than the width.
            const uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
            faces->image.Set(int(corner.x) + column, int(corner.y) + row, {1, 1, 1, coverage / 255.f});
        }
    }
    // The coordinates are fractions of the present height, so growing the image would spoil those
    // given out earlier; that is why growth also clears.
    const Vec2 atlasSize{float(faces->image.width), float(faces->image.height)};
    glyph.uvMin = corner / atlasSize;
    glyph.uvMax = (corner + glyph.size) / atlasSize;
    faces->changed = true;
    return glyph;
}

LineMetrics GlyphAtlas::Line(int pixels, bool bold) {
    const auto& chain = faces->chains[bold];
    // A rough guess that lets text take room without a font: 20 pixels give 16 above the baseline,
    // 4 below and a line height of 20.
    if (chain.empty()) return {pixels * 0.8f, pixels * -0.2f, float(pixels)};
    FT_Face face = chain.front();
    // A face keeps the size last set on it, and Find sets others, so the size must be set again
    // before its metrics are read.
    FT_Set_Pixel_Sizes(face, 0, pixels);
    const FT_Size_Metrics& metrics = face->size->metrics;
    return {metrics.ascender / 64.f, metrics.descender / 64.f, metrics.height / 64.f};
}

TextureId GlyphAtlas::Texture() {
    if (!faces->texture) faces->texture = Textures::Create(faces->image);
    return faces->texture;
}

void GlyphAtlas::Upload() {
    // Without a texture the flag can still be dropped, since Texture creates it from the whole
    // image as it then stands.
    if (!faces->changed) return;
    faces->changed = false;
    if (faces->texture) Textures::Update(faces->texture, faces->image);
}

}  // namespace kestrun::ui
