#include "content/scenes/splash_backdrop.h"

#include <cstdint>

#include "content/art/palette.h"
#include "engine/core/static.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kestrun::content::scenes {
namespace {

// The sky, from the top down to the horizon.
constexpr Color zenith = Color::Hex(0x0e1630);
constexpr Color dusk = Color::Hex(0x33305e);
constexpr Color horizon = Color::Hex(0xf0735a);
constexpr float duskAt = 0.55f;  // of the way down, where the blue turns warm
constexpr int skyRows = 128;     // pixels down the gradient; smooth filtering blends them

constexpr Color sunColor = Color::Hex(0xffd28a);
constexpr float sunSize = 520;   // reference pixels across the glow
constexpr float sunDisc = 0.3f;  // of the glow's radius, the sun itself
constexpr int sunPixels = 256;   // across the glow's picture

/// A row of buildings across the screen, from the left edge to the right.
struct Row {
    Color color;
    float lowest, highest;  // reference pixels tall
    float narrowest, widest;
    float litShare;  // of the windows, lit
};
constexpr Row far{Color::Hex(0x3a3563), 140, 340, 70, 150, 0};
constexpr Row near{Color::Hex(0x151a2e), 80, 250, 90, 190, 0.3f};
constexpr float screenWidth = 2600;  // reference pixels laid out, enough for the widest screen
constexpr Vec2 window{14, 20};       // reference pixels
constexpr Vec2 windowGap{30, 40};    // from one window's corner to the next

Static<TextureId> skyTexture, glowTexture;  // made once for each engine

/// The same numbers each run, so that the skyline never changes.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed) {}
    float Between(float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t state;
};

Image SkyPicture() {
    Image picture(1, skyRows);
    for (int row = 0; row < skyRows; ++row) {
        const float down = static_cast<float>(row) / (skyRows - 1);
        picture.Set(
            0, row,
            down < duskAt ? Lerp(zenith, dusk, down / duskAt) : Lerp(dusk, horizon, (down - duskAt) / (1 - duskAt)));
    }
    return picture;
}

/// White, falling off from the middle, for the widget to tint.
Image GlowPicture() {
    Image picture(sunPixels, sunPixels);
    const float half = sunPixels / 2.f;
    for (int y = 0; y < sunPixels; ++y) {
        for (int x = 0; x < sunPixels; ++x) {
            const float out = glm::length(Vec2{x + 0.5f - half, y + 0.5f - half}) / half;
            const float core = Clamp01((sunDisc - out) * half + 0.5f);
            const float halo = Clamp01(1 - out);
            picture.Set(x, y, Color{}.WithAlpha(std::max(core, halo * halo * 0.6f)));
        }
    }
    return picture;
}

Object& AddShape(Object& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    Object& shape = parent.AddChild(name);
    ui::RectTransform& rect = shape.Add<ui::RectTransform>();
    rect.Anchor(anchor);
    rect.pivot = {0.5f, 0};
    rect.position = position;
    rect.size = size;
    ui::Image& image = shape.Add<ui::Image>();
    image.color = color;
    image.raycastTarget = false;
    return shape;
}

void AddWindows(Object& building, Vec2 size, float litShare, Dice& dice) {
    for (float y = windowGap.y; y + window.y < size.y - windowGap.y / 2; y += windowGap.y) {
        for (float x = -size.x / 2 + windowGap.x / 2; x + window.x < size.x / 2 - windowGap.x / 4; x += windowGap.x) {
            if (dice.Between(0, 1) >= litShare) continue;
            const Vec2 at{x + window.x / 2, y};
            AddShape(building, "Window", {0.5f, 0}, at, window, palette::lamp.WithAlpha(dice.Between(0.5f, 0.95f)));
        }
    }
}

/// Spreads the row's buildings about the bottom middle of `parent`, side by side with small gaps.
void AddRow(Object& parent, const char* name, const Row& row, uint32_t seed) {
    Object& strip = parent.AddChild(name);
    strip.Add<ui::RectTransform>().Stretch();
    Dice dice(seed);
    for (float left = -screenWidth / 2; left < screenWidth / 2;) {
        const Vec2 size{dice.Between(row.narrowest, row.widest), dice.Between(row.lowest, row.highest)};
        Object& building = AddShape(strip, "Building", {0.5f, 0}, {left + size.x / 2, 0}, size, row.color);
        if (row.litShare > 0) AddWindows(building, size, row.litShare, dice);
        left += size.x + dice.Between(-20, 10);
    }
}

}  // namespace

Object& AddBackdrop(Object& parent) {
    Object& sky = parent.AddChild("Sky");
    sky.Add<ui::RectTransform>().Stretch();
    if (!skyTexture) skyTexture = Textures::Create(SkyPicture());
    if (!glowTexture) glowTexture = Textures::Create(GlowPicture());
    ui::Image& gradient = sky.Add<ui::Image>();
    gradient.texture = skyTexture;
    // Half a row in from each end, so that smooth filtering does not wrap the horizon onto the top.
    gradient.uvMin = {0, 0.5f / skyRows};
    gradient.uvMax = {1, 1 - 0.5f / skyRows};
    Object& sun = AddShape(sky, "Sun", {0.5f, 0}, {380, 120}, Vec2{sunSize}, sunColor);
    sun.Get<ui::Image>()->texture = glowTexture;
    AddRow(sky, "FarSkyline", far, 7);
    AddRow(sky, "Skyline", near, 31);
    return sky;
}

}  // namespace kestrun::content::scenes
