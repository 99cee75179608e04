/*
 * Turns a marked text into code points, each with the colour of its innermost mark, and back into
 * plain UTF-8. Reading takes two passes: FindMarks collects the marks that have a partner, then
 * ReadMarks walks the bytes, steps over those marks while keeping a stack of colours, and decodes
 * the rest. Since only paired marks reach the second pass, its stack stays balanced. WithoutMarks
 * encodes the result of the same walk, so both agree on what counts as a mark.
 */
#include "engine/ui/text_marks.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrun::ui {
namespace {

constexpr std::string_view openMark = "<color=";
constexpr std::string_view closeMark = "</color>";

// Texts are set on dark panels far more often than on light ones, so "green" is a light green that reads there;
// the dark one of the web's table is near the panel's own shade.
constexpr std::array<std::pair<std::string_view, uint32_t>, 16> namedColors{{
    {"black", 0x000000},
    {"white", 0xffffff},
    {"red", 0xff0000},
    {"green", 0x38d66b},
    {"lime", 0x00ff00},
    {"blue", 0x0000ff},
    {"yellow", 0xffff00},
    {"cyan", 0x00ffff},
    {"magenta", 0xff00ff},
    {"orange", 0xffa500},
    {"purple", 0x800080},
    {"brown", 0xa52a2a},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"silver", 0xc0c0c0},
    {"navy", 0x000080},
}};

// The digits shift through 32 bits, so eight are the most that fit; ColorNamed checks the length
// first and passes six or eight. One wrong digit refuses the whole string.
std::optional<uint32_t> Hex(std::string_view digits) {
    uint32_t value = 0;
    for (char digit : digits) {
        const char lower = char(std::tolower(digit));
        if (lower >= '0' && lower <= '9') {
            value = value * 16 + (lower - '0');
        } else if (lower >= 'a' && lower <= 'f') {
            value = value * 16 + (lower - 'a' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

/// Decodes one character at `at` and moves past it. A byte that starts no valid sequence is read as Latin-1.
char32_t Decode(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t first = byte(at);
    int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text falls back too, which keeps the loop below inside
    // the view.
    if (length == 0 || at + length > text.size()) length = 0;
    // The shift leaves the payload bits of the first byte: C3 A9 gives 3, then 3 << 6 | 0x29 =
    // 0xE9.
    char32_t code = length == 1 ? first : first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) length = 0;
        code = code << 6 | (byte(at + i) & 0x3f);
    }
    // Overlong forms, surrogates and codes past the last are no characters.
    static constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    if (length > 1 && (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))) length = 0;
    if (length == 0) {
        // Just one byte is used up, so the bytes after it are decoded afresh and the caller still
        // moves forward.
        ++at;
        return first;
    }
    at += length;
    return code;
}

// The reverse of Decode for the codes it returns: 0xE9 becomes C3 A9. A stray byte E9 that was
// read as Latin-1 therefore comes out as those two bytes.
void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xc0 | code >> 6);
        out += char(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += char(0xe0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3f));
        out += char(0x80 | (code & 0x3f));
    } else {
        out += char(0xf0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3f));
        out += char(0x80 | (code >> 6 & 0x3f));
        out += char(0x80 | (code & 0x3f));
    }
}

struct Mark {
    size_t start, length;
    std::optional<Color> opens;  ///< none for a closing mark
    bool paired = false;
};

/// The well-formed marks, each paired with its partner if it has one.
std::vector<Mark> FindMarks(std::string_view text) {
    std::vector<Mark> marks;
    // Indexes into `marks` of the openings still unclosed, innermost last. Pointers would dangle
    // when the vector grows.
    std::vector<size_t> open;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(closeMark)) {
            if (open.empty()) continue;
            marks[open.back()].paired = true;
            open.pop_back();
            marks.push_back({at, closeMark.size(), std::nullopt, true});
        } else if (rest.starts_with(openMark)) {
            const size_t end = rest.find('>');
            if (end == std::string_view::npos) continue;
            std::string_view value = rest.substr(openMark.size(), end - openMark.size());
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (const std::optional<Color> color = ColorNamed(value)) {
                open.push_back(marks.size());
                marks.push_back({at, end + 1, color});
            }
        }
    }
    // Erased only now, because `open` holds indexes until the loop ends. With red opened, blue
    // opened and one closing mark, blue is paired and red stays as text.
    std::erase_if(marks, [](const Mark& mark) { return !mark.paired; });
    return marks;
}

}  // namespace

std::optional<Color> ColorNamed(std::string_view name) {
    if (name.starts_with('#') && (name.size() == 7 || name.size() == 9)) {
        const std::optional<uint32_t> value = Hex(name.substr(1));
        if (!value) return std::nullopt;
        if (name.size() == 7) return Color::Hex(*value);
        // The lowest byte is the alpha: "#ff800080" gives 0xff8000 and 0x80 / 255, about 0.5.
        return Color::Hex(*value >> 8, (*value & 0xff) / 255.f);
    }
    for (const auto& [known, rgb] : namedColors) {
        // Only the given name is lowered, as the table is in lower case already.
        if (std::ranges::equal(name, known, [](char a, char b) { return std::tolower(a) == b; })) {
            return Color::Hex(rgb);
        }
    }
    return std::nullopt;
}

std::vector<MarkedCharacter> ReadMarks(std::string_view text, bool readsMarks) {
    const std::vector<Mark> marks = readsMarks ? FindMarks(text) : std::vector<Mark>{};
    std::vector<MarkedCharacter> characters;
    std::vector<Color> colors;
    auto mark = marks.begin();
    for (size_t at = 0; at < text.size();) {
        // The marks are in text order, and Decode never takes a '<' into a longer sequence, so the
        // walk lands on each start exactly.
        if (mark != marks.end() && mark->start == at) {
            if (mark->opens) {
                colors.push_back(*mark->opens);
            } else {
                colors.pop_back();
            }
            at += mark->length;
            ++mark;
            continue;
        }
        const char32_t code = Decode(text, at);
        characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return characters;
}

std::string WithoutMarks(std::string_view text) {
    std::string plain;
    for (const MarkedCharacter& character : ReadMarks(text)) Encode(character.code, plain);
    return plain;
}

}  // namespace kestrun::ui
