#include "engine/ui/text_layout.h"

#include <cmath>

#include "engine/ui/glyph_atlas.h"

namespace kestrun::ui {
namespace {

bool IsBreak(char32_t code) { return code == '\n' || code == '\r'; }

struct Line {
    size_t begin, end;  ///< characters, without the break
    float width = 0;
};

/// Where each line starts and ends, wrapped to `width` units.
std::vector<Line> BreakLines(const std::vector<MarkedCharacter>& characters, const std::vector<float>& advances,
                             float width, bool wrap) {
    std::vector<Line> lines;
    Line line{0, 0};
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
        if (wrap && code != ' ' && line.width + advances[i] > width && i > line.begin) {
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

float Offset(Align align, float room) { return align == Align::Start ? 0 : align == Align::Middle ? room / 2 : room; }

}  // namespace

std::vector<PlacedGlyph> LayOut(const std::vector<MarkedCharacter>& characters, const TextStyle& style,
                                const ScreenRect& box, float pixelsPerUnit) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const float perUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    const int pixels = std::max(1, int(std::lround(style.size * perUnit)));
    std::vector<float> advances;
    advances.reserve(characters.size());
    for (const MarkedCharacter& character : characters) {
        advances.push_back(IsBreak(character.code) ? 0
                                                   : atlas.Find(character.code, pixels, style.bold).advance / perUnit);
    }
    const std::vector<Line> lines = BreakLines(characters, advances, box.size.x, style.wrap);
    const LineMetrics metrics = atlas.Line(pixels, style.bold);
    const float lineHeight = metrics.height / perUnit * style.lineSpacing;
    const float blockHeight = lineHeight * float(lines.size() - 1) + (metrics.ascender - metrics.descender) / perUnit;
    const float top = box.min.y + box.size.y - Offset(style.vertical, box.size.y - blockHeight);

    std::vector<PlacedGlyph> placed;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const float baseline = top - metrics.ascender / perUnit - lineHeight * float(index);
        float pen = box.min.x + Offset(style.horizontal, box.size.x - line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = atlas.Find(characters[i].code, pixels, style.bold);
            if (glyph.size.x > 0 && glyph.size.y > 0) {
                const Vec2 corner{pen + glyph.bearing.x / perUnit,
                                  baseline + (glyph.bearing.y - glyph.size.y) / perUnit};
                placed.push_back({characters[i].code,
                                  {corner, glyph.size / perUnit},
                                  glyph.uvMin,
                                  glyph.uvMax,
                                  characters[i].color,
                                  int(index)});
            }
            pen += advances[i];
        }
    }
    return placed;
}

}  // namespace kestrun::ui
