// Texts: colour marks, broken marks and bytes, line breaks, wrapping, cutting, the fallback font and a field.
#include "engine/input/input_feed.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "ui_fixture.h"

namespace kestrun {
namespace {

using ui::MarkedCharacter;

// Drops the colours, so that the characters can be compared with a plain literal.
std::u32string Codes(const std::vector<MarkedCharacter>& characters) {
    std::u32string codes;
    for (const MarkedCharacter& character : characters) codes += character.code;
    return codes;
}

TEST(TextMarks, ColourMarksColourOnlyWhatTheyHold) {
    // The marks nest: closing red brings back orange, and closing orange brings back no colour at
    // all, which is nullopt and not some default colour.
    const auto characters = ui::ReadMarks("a<color=#FF8000>b<color=red>c</color>d</color>e");
    EXPECT_EQ(Codes(characters), U"abcde");
    const std::optional<Color> orange = Color::Hex(0xff8000), red = Color::Hex(0xff0000);
    const std::vector<std::optional<Color>> expected{std::nullopt, orange, red, orange, std::nullopt};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(characters[i].color, expected[i]) << i;
    EXPECT_EQ(ui::ReadMarks("<color=\"blue\">x</color>").front().color, Color::Hex(0x0000ff));
    // Eight digits carry the alpha in the last two: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(ui::ReadMarks("<color=#FF000080>x</color>").front().color, Color::Hex(0xff0000, 128 / 255.f));
}

TEST(TextMarks, BrokenMarksAndBadBytesStayPlainText) {
    struct Case {
        std::string_view text;
        std::string_view reads;
    };
    // A mark that is unknown, malformed or never closed is kept letter for letter. A byte that
    // does not belong to valid UTF-8 is read by itself as the Latin-1 character of that value: E9
    // becomes U+00E9, written C3 A9. A bad sequence of three bytes therefore becomes three
    // characters.
    const Case cases[] = {
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<color=nosuch>x</color>", "<color=nosuch>x</color>"},
        {"<color=red>never closed", "<color=red>never closed"},
        {"stray</color>", "stray</color>"},
        {"<color=red", "<color=red"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"\xe9t\xe9", "\xc3\xa9t\xc3\xa9"},            // lone Latin-1 bytes read as such
        {"\xc3", "\xc3\x83"},                          // a sequence cut short
        {"\xc0\xaf", "\xc3\x80\xc2\xaf"},              // an overlong form
        {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},  // a surrogate
        {"\xe2\x9c\x93 ok", "\xe2\x9c\x93 ok"},        // ✓ is fine
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ui::WithoutMarks(each.text), each.reads) << each.text;
        // A broken mark must not colour anything either, even though its name, like red, may be a
        // known one.
        for (const MarkedCharacter& character : ui::ReadMarks(each.text)) EXPECT_FALSE(character.color) << each.text;
    }
}

class TextTest : public InterfaceTest {
protected:
    // Puts the label in the middle of the 1920 by 1080 screen. Tests may change the text, style or
    // size afterwards, and the next call of Glyphs answers for the new values.
    ui::Text& AddText(std::string_view content, Vec2 size = {600, 400}) {
        ui::Text& text = Add<ui::Text>("Label", {960, 540}, size);
        text.text = content;
        text.style.size = 40;
        return text;
    }

    // Gives one line number per glyph, not per line. Spaces have no glyph and so no entry. Callers
    // take the last entry as the last line, which needs a text with at least one glyph.
    static std::vector<int> Lines(const ui::Text& text) {
        std::vector<int> lines;
        for (const ui::PlacedGlyph& glyph : text.Glyphs()) lines.push_back(glyph.line);
        return lines;
    }
};

float RightEdge(const ui::Text& text) {
    // Starts far to the left so that a glyph at a negative x still counts. A text without glyphs
    // returns this start value.
    float right = -1e9f;
    for (const ui::PlacedGlyph& glyph : text.Glyphs()) right = std::max(right, glyph.rect.min.x + glyph.rect.size.x);
    return right;
}

TEST_F(TextTest, BreaksLinesAtEachKindOfBreak) {
    // The checks below read glyphs by index, so a missing font has to end the test here.
    ASSERT_TRUE(ui::GlyphAtlas::Get().HasFonts());
    const ui::Text& text = AddText("a\nb\rc\r\nd");
    EXPECT_EQ(Lines(text), (std::vector{0, 1, 2, 3}));
    // Each line lies below the one before.
    const auto& glyphs = text.Glyphs();
    for (size_t i = 1; i < glyphs.size(); ++i) EXPECT_LT(glyphs[i].rect.min.y, glyphs[i - 1].rect.min.y);
}

TEST_F(TextTest, WrapsAtSpacesAndKeepsWithinItsWidth) {
    ui::Text& text = AddText("wrap these words", {150, 400});
    const auto lines = Lines(text);
    EXPECT_GT(lines.back(), 0);
    const ScreenRect box = text.Rect().LocalRect();
    for (const ui::PlacedGlyph& glyph : text.Glyphs()) {
        // One unit of slack on either side allows for glyphs that reach slightly over the edge.
        EXPECT_GE(glyph.rect.min.x, box.min.x - 1);
        EXPECT_LE(glyph.rect.min.x + glyph.rect.size.x, box.min.x + box.size.x + 1);
    }
    // The same text in the same box now stays on one line, so the breaks above came from wrapping
    // alone.
    text.style.wrap = false;
    EXPECT_EQ(Lines(text).back(), 0);
}

TEST_F(TextTest, WrappingLeavesNoWordAloneOnTheLastLine) {
    // Wide enough for all but the last word on the first line.
    ui::Text& text = AddText("watch an ad for more 1:11.", {480, 400});
    text.style.wrap = false;
    // Measured with wrapping off, from the left edge of the first glyph to the right edge of the
    // last, so the test does not depend on the font's widths.
    const float whole = RightEdge(text) - text.Glyphs().front().rect.min.x;
    text.Rect().size.x = whole * 0.85f;
    text.style.wrap = true;
    const auto lines = Lines(text);
    ASSERT_EQ(lines.back(), 1);
    // The last word has five characters, so a count above five on the second line means that a
    // word before it came down too.
    EXPECT_GT(std::count(lines.begin(), lines.end(), 1), int(std::string_view("1:11.").size()))
        << "more than the last word goes down";
}

TEST_F(TextTest, AlignsEachLine) {
    ui::Text& text = AddText("ab");
    const ScreenRect box = text.Rect().LocalRect();
    text.style.horizontal = ui::Align::Start;
    const float left = text.Glyphs().front().rect.min.x;
    text.style.horizontal = ui::Align::End;
    // Copied, like the left edge above, because each change of alignment moves the glyphs. The
    // tolerance of 5 leaves room for the blank margin a glyph has at its side.
    const ui::PlacedGlyph last = text.Glyphs().back();
    EXPECT_NEAR(left, box.min.x, 5);
    EXPECT_NEAR(last.rect.min.x + last.rect.size.x, box.min.x + box.size.x, 5);
}

TEST_F(TextTest, ALineTooWideEndsInAnEllipsisWithinItsBox) {
    const std::string name(300, 'W');
    ui::Text& text = AddText("<color=red>" + name + "</color>", {400, 60});
    text.style.wrap = false;
    text.style.horizontal = ui::Align::Start;
    // Makes sure that the line is really too wide for its box of 400; otherwise the checks after
    // it would say nothing about cutting.
    ASSERT_GT(RightEdge(text), 1000);  // uncut, it runs far out
    text.style.ellipsis = true;
    const ScreenRect box = text.Rect().LocalRect();
    const auto& glyphs = text.Glyphs();
    ASSERT_GT(glyphs.size(), 2u);
    EXPECT_LT(glyphs.size(), name.size());
    EXPECT_EQ(glyphs.back().code, U'\u2026');
    // The ellipsis takes the colour of the text it cuts, here from inside the red mark.
    EXPECT_EQ(glyphs.back().color, Color::Hex(0xff0000));
    EXPECT_LE(RightEdge(text), box.min.x + box.size.x + 1);
    // A line that fits is left whole, and one cut after a space shows no space before the ellipsis.
    text.text = "fits";
    EXPECT_EQ(text.Glyphs().size(), 4u);
    text.text = "WWW " + name;
    text.style.horizontal = ui::Align::End;
    // Alignment has to use the width left after the cut. With the width of the whole line the
    // ellipsis would end far from the right edge.
    EXPECT_NEAR(RightEdge(text), box.min.x + box.size.x, 4);
}

TEST_F(TextTest, AFieldKeepsALongValueWithinItsBoxShowingItsEndWhileTyped) {
    ui::TextField& field = Add<ui::TextField>("Field", {960, 540}, {400, 60});
    // The position counts from the lower left corner of the parent, so 200 and 30 are the middle
    // of the field of 400 by 60.
    ui::Text& view = Add<ui::Text>("Value", {200, 30}, {400, 60}, &field.Self());
    view.style.size = 40;
    view.style.horizontal = ui::Align::Start;
    field.textView = view;
    field.SetValue(std::string(40, 'W') + " end");
    const ScreenRect box = view.Rect().LocalRect();
    EXPECT_EQ(view.Glyphs().front().code, U'W');
    // Until it is tapped, the field shows the start of its value and cuts the end.
    EXPECT_EQ(view.Glyphs().back().code, U'\u2026');
    EXPECT_LE(RightEdge(view), box.min.x + box.size.x + 1);

    // The tap gives the field the keyboard, which turns the cut round: the end stays in view and
    // the ellipsis moves to the front.
    InputFeed::FingerDown(1, {960, 540});
    InputFeed::FingerUp(1, {960, 540});
    Frames();
    std::u32string shown;
    for (const ui::PlacedGlyph& glyph : view.Glyphs()) {
        // The caret is drawn as a glyph of its own, so it is left out before comparing the text.
        if (glyph.code != U'|') shown += glyph.code;
    }
    EXPECT_EQ(shown.front(), U'\u2026');
    EXPECT_TRUE(shown.ends_with(U"end")) << "the caret's end of it";
    EXPECT_LE(RightEdge(view), box.min.x + box.size.x + 1);
}

TEST_F(TextTest, TypingGoesToTheFieldTappedLastAtTheMomentItWasTyped) {
    // A quick typist: a letter, a tap on the next field and its digits may all come within one frame.
    ui::TextField& name = Add<ui::TextField>("Name", {960, 700}, {400, 60});
    ui::TextField& age = Add<ui::TextField>("Age", {960, 400}, {400, 60});
    age.digitsOnly = true;
    InputFeed::FingerDown(1, {960, 700});
    InputFeed::FingerUp(1, {960, 700});
    Frames();
    // The events must be handled in the order they came: Backspace takes the i off "Ni", and "ia"
    // makes it "Nia". Only then does the tap move the keyboard, so the digits go to the second
    // field.
    InputFeed::Text("Ni");
    InputFeed::KeyDown("Backspace");
    InputFeed::KeyUp("Backspace");
    InputFeed::Text("ia");
    InputFeed::FingerDown(1, {960, 400});
    InputFeed::FingerUp(1, {960, 400});
    InputFeed::Text("25");
    Frames();
    EXPECT_EQ(name.Value(), "Nia");
    EXPECT_EQ(age.Value(), "25");
    // Hidden while it had the keyboard, a field keeps its value.
    age.Self().Hide();
    InputFeed::Text("7");
    Frames();
    EXPECT_EQ(age.Value(), "25");
}

// Glyph height serves as the measure of the size the text is drawn at. Compare it only between
// layouts of the same text, as letters differ in height.
float Tallest(const ui::Text& text) {
    float tallest = 0;
    for (const ui::PlacedGlyph& glyph : text.Glyphs()) tallest = std::max(tallest, glyph.rect.size.y);
    return tallest;
}

TEST_F(TextTest, ALineTooWideShrinksAsFarAsItMayThenIsCut) {
    struct Case {
        std::string text;
        bool shrinks;
        bool whole;  // every character drawn
    };
    const Case cases[] = {
        {"12$", false, true},                 // fits as it is
        {"123456789$", true, true},           // a little too wide: shrinks to fit
        {std::string(40, '8'), true, false},  // far too wide: shrinks by half, then is cut
    };
    constexpr float shrinkTo = 0.5f;
    for (const Case& each : cases) {
        ui::Text& text = AddText(each.text, {180, 60});
        text.style.wrap = false;
        // Taken before ellipsis and shrinking are switched on, so it is the height at the full
        // size.
        const float full = Tallest(text);
        text.style.ellipsis = true;
        text.style.shrinkTo = shrinkTo;
        const ScreenRect box = text.Rect().LocalRect();
        // None of these texts has a space, so a whole line has exactly as many glyphs as
        // characters.
        EXPECT_EQ(text.Glyphs().size() == each.text.size(), each.whole) << each.text;
        EXPECT_LE(RightEdge(text), box.min.x + box.size.x + 1) << each.text;
        const float drawn = Tallest(text);
        if (each.shrinks) {
            EXPECT_LT(drawn, full * 0.95f) << each.text;
            // Half the size is the lower limit. The 2 units of slack allow for rounding in the
            // glyph heights.
            EXPECT_GE(drawn, full * shrinkTo - 2) << each.text;
        } else {
            EXPECT_EQ(drawn, full) << each.text;
        }
    }
}

TEST_F(TextTest, ALineThatFitsOnceShrunkIsDrawnWhole) {
    // Lines from just wider than the box to nearly as wide as it may shrink: each fits, cut nowhere.
    constexpr float shrinkTo = 0.6f;
    for (const std::string_view value : {"0 / 250", "20 / 250", "250 / 250", "1000$", "123456$", "99999$"}) {
        for (float width = 40; width <= 200; width += 3) {
            ui::Text& text = AddText(value, {width, 60});
            text.style.wrap = false;
            const float full = RightEdge(text) - text.Glyphs().front().rect.min.x;
            text.style.ellipsis = true;
            text.style.shrinkTo = shrinkTo;
            // Skips lines that could not fit even at the smallest size, with a margin of 5%. At
            // width 60, shrinking to 0.6 makes room for 100 units, so lines over 95 are left out.
            if (full > width / shrinkTo * 0.95f) continue;
            const ScreenRect box = text.Rect().LocalRect();
            // Spaces have no glyph: "250 / 250" has nine characters and must give seven. A cut
            // would change the count.
            EXPECT_EQ(text.Glyphs().size(), value.size() - std::count(value.begin(), value.end(), ' '))
                << value << " in " << width;
            EXPECT_LE(RightEdge(text), box.min.x + box.size.x + 1) << value << " in " << width;
        }
    }
}

TEST_F(TextTest, SymbolsThatSpartanLacksComeFromTheFallback) {
    const ui::Text& text = AddText("\xe2\x9c\x93\xe2\x9a\xa0");  // ✓ ⚠
    // Six bytes make two characters, and each must get a glyph of its own.
    ASSERT_EQ(text.Glyphs().size(), 2u);
    for (const ui::PlacedGlyph& glyph : text.Glyphs()) EXPECT_GT(glyph.rect.size.x, 10);
}

TEST_F(TextTest, BrokenMarksAndBadBytesAreDrawnAsTheyRead) {
    // With no space in it, the text must give one glyph per character: 15 for the opening mark, 1
    // for the lone byte and 8 for the closing mark.
    const ui::Text& text = AddText("<color=#GG0000>\xe9</color>", {1800, 400});
    // Every character but the spaceless marks' own has a picture: nothing is dropped.
    EXPECT_EQ(text.Glyphs().size(), ui::ReadMarks(text.text).size());
    for (const ui::PlacedGlyph& glyph : text.Glyphs()) EXPECT_FALSE(glyph.color);
}

}  // namespace
}  // namespace kestrun
