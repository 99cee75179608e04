/*
 * Turns marked characters into placed glyphs for one box. The advances are measured first, at a
 * whole pixel size that may then shrink to fit; the lines are broken, evened out and cut to an
 * ellipsis, and only then does a pen walk them to place the glyphs. Lines are ranges of indices
 * into the characters, and `advances` runs parallel to them, so it must be measured again whenever
 * the pixel size changes. The atlas works in pixels, while the lines and the placed rectangles are
 * in the box's units.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/glyph_atlas.h"

namespace kestrun::ui {
namespace {

bool IsBreak(char32_t code) { return code == '\n' || code == '\r'; }

constexpr char32_t ellipsisCode = U'\u2026';

struct Line {
    size_t begin, end;  ///< characters, without the break
    float width = 0;
    bool cut = false;       ///< ends in the ellipsis, which `width` includes
    bool cutStart = false;  ///< begins in it instead
};

/// Each character's advance, in units; breaks take none.
std::vector<float> Advances(const std::vector<MarkedCharacter>& characters, int pixels, bool bold, float perUnit) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    std::vector<float> advances;
    advances.reserve(characters.size());
    for (const MarkedCharacter& character : characters) {
        advances.push_back(IsBreak(character.code) ? 0 : atlas.Find(character.code, pixels, bold).advance / perUnit);
    }
    return advances;
}

/// Where each line starts and ends, wrapped to `width` units.
std::vector<Line> BreakLines(const std::vector<MarkedCharacter>& characters, const std::vector<float>& advances,
                             float width, bool wrap) {
    std::vector<Line> lines;
    Line line{0, 0};
    // SIZE_MAX means that the line has no space yet.
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (IsBreak(code)) {
            line.end = i;
            lines.push_back(line);
            // "\r\n" is one break.
            if (code == '\r' && i + 1 < characters.size() && characters[i + 1].code == '\n') ++i;
            line = {i + 1, i + 1};
            lastSpace = SIZE_MAX;
            continue;
        }
        // A space never wraps, so spaces may hang past the edge. The first character of a line
        // stays whatever its width, so a very narrow box still gets through the text, one
        // character a line.
        if (wrap && code != ' ' && line.width + advances[i] > width && i > line.begin) {
            // Breaks at the last space, which neither line keeps, or else within the word. With
            // advances of 10 and a width of 45, "ab cd" overflows at "d": the lines become "ab"
            // and "cd", and "c" is measured again for the new one.
            const size_t breakAt = lastSpace != SIZE_MAX ? lastSpace : i;
            line.end = breakAt;
            lines.push_back(line);
            line = {lastSpace != SIZE_MAX ? breakAt + 1 : breakAt, 0};
            line.width = 0;
            for (size_t j = line.begin; j < i; ++j) line.width += advances[j];
            lastSpace = SIZE_MAX;
        }
        if (code == ' ') lastSpace = i;
        line.width += advances[i];
    }
    // The last line is added even if empty, so there is always at least one, which `lines.back()`
    // and the block's height in `LayOut` rely on.
    line.end = characters.size();
    lines.push_back(line);
    // Spaces at the end of a line take no room in its alignment.
    for (Line& each : lines) {
        each.width = 0;
        size_t last = each.end;
        while (last > each.begin && characters[last - 1].code == ' ') --last;
        for (size_t j = each.begin; j < last; ++j) each.width += advances[j];
    }
    return lines;
}

/// The last line holds one word alone, left there by wrapping rather than by a break.
bool EndsInLoneWord(const std::vector<Line>& lines, const std::vector<MarkedCharacter>& characters) {
    const Line& last = lines.back();
    if (lines.size() < 2 || last.begin == 0 || IsBreak(characters[last.begin - 1].code)) return false;
    return std::none_of(characters.begin() + long(last.begin), characters.begin() + long(last.end),
                        [](const MarkedCharacter& each) { return each.code == ' '; });
}

/// Wrapped to the narrowest width that keeps the same number of lines, so that they come out even and the last one
/// takes a share of the words.
std::vector<Line> EvenLines(const std::vector<MarkedCharacter>& characters, const std::vector<float>& advances,
                            float width, size_t count) {
    // Halves the range 16 times. `wide` starts at the width that gave `count` lines and only takes
    // others that give it too, so the final lines keep that count; from 640 the search closes to
    // about 0.01.
    float narrow = 0, wide = width;
    for (int step = 0; step < 16; ++step) {
        const float middle = (narrow + wide) / 2;
        (BreakLines(characters, advances, middle, true).size() == count ? wide : narrow) = middle;
    }
    return BreakLines(characters, advances, wide, true);
}

/// Shortens each line wider than `width` until it and the ellipsis fit, leaving no space beside the ellipsis: at its
/// end, or with `keepEnd` at its start.
void CutLines(std::vector<Line>& lines, const std::vector<MarkedCharacter>& characters,
              const std::vector<float>& advances, float width, float ellipsisAdvance, bool keepEnd) {
    for (Line& line : lines) {
        if (line.width <= width) continue;
        float used = 0;
        if (keepEnd) {
            // With a width of 50, and 10 for the ellipsis and each character, the last four
            // characters stay. A width that fits no character leaves the ellipsis alone.
            size_t begin = line.end;
            while (begin > line.begin && used + advances[begin - 1] + ellipsisAdvance <= width)
                used += advances[--begin];
            while (begin < line.end && characters[begin].code == ' ') used -= advances[begin++];
            line.begin = begin;
            line.cutStart = true;
        } else {
            size_t end = line.begin;
            while (end < line.end && used + advances[end] + ellipsisAdvance <= width) used += advances[end++];
            while (end > line.begin && characters[end - 1].code == ' ') used -= advances[--end];
            line.end = end;
            line.cut = true;
        }
        line.width = used + ellipsisAdvance;
    }
}

float Offset(Align align, float room) { return align == Align::Start ? 0 : align == Align::Middle ? room / 2 : room; }

}  // namespace

std::vector<PlacedGlyph> LayOut(const std::vector<MarkedCharacter>& characters, const TextStyle& style,
                                const ScreenRect& box, float pixelsPerUnit) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // A scale of 0 would otherwise divide by zero below.
    const float perUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    // Glyphs are looked up at their size on the screen and divided back: size 20 at a scale of 1.5
    // asks for 30 pixels.
    int pixels = std::max(1, int(std::lround(style.size * perUnit)));
    std::vector<float> advances = Advances(characters, pixels, style.bold, perUnit);
    if (style.shrinkTo < 1) {
        // Measured without wrapping, so only the text's own breaks end a line here.
        const auto widest = [&] {
            float width = 0;
            for (const Line& line : BreakLines(characters, advances, box.size.x, false))
                width = std::max(width, line.width);
            return width;
        };
        if (const float wide = widest(); wide > box.size.x) {
            const int least = std::max(1, int(std::floor(style.size * style.shrinkTo * perUnit)));
            // A size of 40 whose widest line is 400 in a box of 300 becomes 30, but no less than
            // `shrinkTo` allows.
            pixels = std::max(least, int(std::floor(style.size * box.size.x / wide * perUnit)));
            advances = Advances(characters, pixels, style.bold, perUnit);
            // Advances are whole pixels at each size, so the size in proportion can still be a little too wide.
            while (pixels > least && widest() > box.size.x)
                advances = Advances(characters, --pixels, style.bold, perUnit);
        }
    }
    std::vector<Line> lines = BreakLines(characters, advances, box.size.x, style.wrap);
    if (style.wrap && EndsInLoneWord(lines, characters))
        lines = EvenLines(characters, advances, box.size.x, lines.size());
    if (style.ellipsis) {
        CutLines(lines, characters, advances, box.size.x,
                 atlas.Find(ellipsisCode, pixels, style.bold).advance / perUnit, style.keepEnd);
    }
    const LineMetrics metrics = atlas.Line(pixels, style.bold);
    const float lineHeight = metrics.height / perUnit * style.lineSpacing;
    // Line spacing counts only between lines; the block ends at the first line's ascender and the
    // last one's descender.
    const float blockHeight = lineHeight * float(lines.size() - 1) + (metrics.ascender - metrics.descender) / perUnit;
    // y grows upward, so the offset lowers the top: a block of 40 in the middle of a box from 0 to
    // 100 starts at 70.
    const float top = box.min.y + box.size.y - Offset(style.vertical, box.size.y - blockHeight);

    std::vector<PlacedGlyph> placed;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const float baseline = top - metrics.ascender / perUnit - lineHeight * float(index);
        float pen = box.min.x + Offset(style.horizontal, box.size.x - line.width);
        const auto place = [&](char32_t code, const Glyph& glyph, std::optional<Color> color) {
            // A glyph without area, such as a space, moves the pen but is not placed.
            if (glyph.size.x > 0 && glyph.size.y > 0) {
                // `bearing.y` is the glyph's top above the baseline: 20 with a height of 25 puts
                // its bottom 5 pixels below.
                const Vec2 corner{pen + glyph.bearing.x / perUnit,
                                  baseline + (glyph.bearing.y - glyph.size.y) / perUnit};
                placed.push_back({code, {corner, glyph.size / perUnit}, glyph.uvMin, glyph.uvMax, color, int(index)});
            }
        };
        // The ellipsis takes the colour of the character beside it.
        if (line.cutStart) {
            const Glyph ellipsis = atlas.Find(ellipsisCode, pixels, style.bold);
            place(ellipsisCode, ellipsis, line.begin < line.end ? characters[line.begin].color : std::nullopt);
            pen += ellipsis.advance / perUnit;
        }
        for (size_t i = line.begin; i < line.end; ++i) {
            place(characters[i].code, atlas.Find(characters[i].code, pixels, style.bold), characters[i].color);
            pen += advances[i];
        }
        if (line.cut) {
            place(ellipsisCode, atlas.Find(ellipsisCode, pixels, style.bold),
                  line.end > line.begin ? characters[line.end - 1].color : std::nullopt);
        }
    }
    return placed;
}

}  // namespace kestrun::ui
