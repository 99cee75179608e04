/*
 * Draws each HUD icon at 96 pixels and checks its opacity pixel by pixel: an icon must stay inside
 * its box, ink enough of the circle within it, and differ enough in outline from each other icon.
 * The first test also starts by laying the icons out on one sheet, written as a picture only when
 * an environment variable names a folder.
 */
#include <cstdlib>

#include "content/hud/style/icons.h"
#include "engine/render/image_file.h"
#include "support/engine_test.h"

namespace kestrun::content::hud {
namespace {

constexpr int pixels = 96;
constexpr float leastInk = 0.1f;          // of the circle inside the box that an icon must cover, so it reads
constexpr float leastDifference = 0.04f;  // of the pixels in which any two icons must differ

float Alpha(const Image& image, int x, int y) { return image.At(x, y).a; }

/// Every icon on a panel's colour, to look at, where KESTRUN_PICTURES says.
void KeepSheet() {
    const char* folder = std::getenv("KESTRUN_PICTURES");
    if (!folder) return;
    constexpr int columns = 8, cell = 112;
    // Rounds up, so a last row that is partly filled still gets its cells: 9 icons need (9 + 7) /
    // 8 = 2 rows.
    const int rows = static_cast<int>((Icons().size() + columns - 1) / columns);
    Image sheet(columns * cell, rows * cell, Color::Hex(0x2e3a52));
    for (size_t i = 0; i < Icons().size(); ++i) {
        const Image icon = DrawIcon(Icons()[i], pixels);
        // The 8 is half of what a 112 pixel cell leaves around a 96 pixel icon, which centres it.
        const int left = static_cast<int>(i % columns) * cell + 8, top = static_cast<int>(i / columns) * cell + 8;
        for (int y = 0; y < icon.height; ++y) {
            for (int x = 0; x < icon.width; ++x) {
                const Color under = sheet.At(left + x, top + y), over = icon.At(x, y);
                // Alpha serves once, as the blend's weight; the icon's colour goes in opaque so
                // the sheet does not turn see-through.
                sheet.Set(left + x, top + y, Lerp(under, over.WithAlpha(1), over.a));
            }
        }
    }
    SavePng(sheet, std::filesystem::path(folder) / "icons.png");
}

/// From the picture's middle, in units of half the box.
float FromMiddle(int x, int y) {
    const float half = pixels / 2.f;
    return Length(Vec2{x + 0.5f - half, y + 0.5f - half}) / (half * iconBox);
}

bool OutsideBox(int x, int y) {
    // A pixel of slack for the blended edge.
    const float edge = pixels / 2.f * iconBox + 1;
    return std::abs(x + 0.5f - pixels / 2.f) > edge || std::abs(y + 0.5f - pixels / 2.f) > edge;
}

TEST(StyleIconsTest, EachIconFillsItsCircleAndStaysInItsBox) {
    KeepSheet();
    for (const Icon icon : Icons()) {
        const Image image = DrawIcon(icon, pixels);
        int inCircle = 0, inked = 0, strays = 0;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                // Even a faint pixel outside counts as a stray, while ink counts only above half
                // opacity.
                if (OutsideBox(x, y)) strays += Alpha(image, x, y) > 0;
                if (FromMiddle(x, y) <= 1) {
                    ++inCircle;
                    inked += Alpha(image, x, y) > 0.5f;
                }
            }
        }
        EXPECT_EQ(strays, 0) << IconName(icon) << " spills out of its box";
        EXPECT_GE(inked, leastInk * static_cast<float>(inCircle)) << IconName(icon) << " is too faint";
    }
}

TEST(StyleIconsTest, NoTwoIconsLookAlike) {
    std::vector<Image> images;
    for (const Icon icon : Icons()) images.push_back(DrawIcon(icon, pixels));
    for (size_t a = 0; a < images.size(); ++a) {
        for (size_t b = a + 1; b < images.size(); ++b) {
            int differ = 0;
            for (int y = 0; y < pixels; ++y) {
                for (int x = 0; x < pixels; ++x)
                    differ += (Alpha(images[a], x, y) > 0.5f) != (Alpha(images[b], x, y) > 0.5f);
            }
            // 0.04 x 96 x 96 is 368.64, so a pair must differ in at least 369 pixels.
            EXPECT_GE(differ, leastDifference * pixels * pixels)
                << IconName(Icons()[a]) << " and " << IconName(Icons()[b]);
        }
    }
}

}  // namespace
}  // namespace kestrun::content::hud
