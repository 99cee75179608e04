/*
 * Paints the HUD's icons and panel backings in code from simple shapes, each on first request, and
 * hands out the finished texture from then on. FrameIconTexture looks in an array indexed by the
 * icon and calls Paint when the slot is empty; PanelTexture does the same with a map keyed by
 * pixel size and paints its one box itself. Coordinates and sizes are shares of the picture's
 * height with y upwards, so x runs from 0 to the aspect ratio. Shapes painted later cover earlier
 * ones.
 */
#include "content/hud/hud_icons.h"

#include <array>
#include <map>
#include <utility>

#include "content/art/palette.h"
#include "content/hud/painting.h"
#include "engine/core/static.h"

namespace kestrun::content::hud {
namespace {

constexpr int iconPixels = 192;  ///< across; shown at up to about that size on a 1080 screen
constexpr float stroke = 0.09f;  ///< of an icon's size, the width of its lines
constexpr Vec2 middle{0.5f, 0.5f};
constexpr Color backing = palette::charcoal.WithAlpha(0.62f);
constexpr Color rim = palette::white.WithAlpha(0.9f);
constexpr Color mark = palette::white;

// One slot for each icon before `count`; an empty id marks a picture that is not painted yet.
Static<std::array<TextureId, size_t(FrameIcon::count)>> painted;
// Keyed by {width, height} in pixels, so panels of equal size share one texture.
Static<std::map<std::pair<int, int>, TextureId>> panels;

Painting Square() { return Painting(iconPixels, iconPixels); }

// Builds the picture anew at each call; keeping it is up to FrameIconTexture. The shapes chain on
// one painting, and std::move hands that painting to the return value instead of a copy. A new
// icon needs a case here, or it leaves the switch and comes out as the bare square at the end.
Painting Paint(FrameIcon icon) {
    switch (icon) {
        case FrameIcon::buttonFace:
            return std::move(Square().Disc(middle, 0.48f, backing).Ring(middle, 0.462f, 0.03f, rim));
        case FrameIcon::jump:
            return std::move(Square()
                                 .Polygon({{0.5f, 0.8f}, {0.27f, 0.53f}, {0.73f, 0.53f}}, mark)
                                 .Line({0.5f, 0.56f}, {0.5f, 0.38f}, 0.15f, mark)
                                 .Line({0.3f, 0.24f}, {0.7f, 0.24f}, 0.07f, mark));
        case FrameIcon::sprint:
            return std::move(Square()
                                 .Line({0.25f, 0.72f}, {0.45f, 0.5f}, stroke, mark)
                                 .Line({0.45f, 0.5f}, {0.25f, 0.28f}, stroke, mark)
                                 .Line({0.5f, 0.72f}, {0.7f, 0.5f}, stroke, mark)
                                 .Line({0.7f, 0.5f}, {0.5f, 0.28f}, stroke, mark));
        case FrameIcon::pause:
            // A box takes its middle and half its extent: the bars span 0.325 to 0.455 and 0.545
            // to 0.675, with a gap of 0.09 between them.
            return std::move(Square()
                                 .Box({0.39f, 0.5f}, {0.065f, 0.2f}, 0.03f, mark)
                                 .Box({0.61f, 0.5f}, {0.065f, 0.2f}, 0.03f, mark));
        case FrameIcon::map:
            return std::move(Square()
                                 .Polygon({{0.22f, 0.3f}, {0.22f, 0.72f}, {0.39f, 0.78f}, {0.39f, 0.36f}}, mark)
                                 .Polygon({{0.415f, 0.36f}, {0.415f, 0.78f}, {0.585f, 0.72f}, {0.585f, 0.3f}}, mark)
                                 .Polygon({{0.61f, 0.3f}, {0.61f, 0.72f}, {0.78f, 0.78f}, {0.78f, 0.36f}}, mark));
        case FrameIcon::weapons:
            return std::move(Square()
                                 .Box({0.5f, 0.6f}, {0.25f, 0.075f}, 0.025f, mark)
                                 .Polygon({{0.33f, 0.56f}, {0.49f, 0.56f}, {0.42f, 0.25f}, {0.27f, 0.25f}}, mark)
                                 .Ring({0.53f, 0.47f}, 0.055f, 0.035f, mark));
        case FrameIcon::heart:
            // The triangle's top corners, at x 0.16 and 0.84, lie just inside the lobes' outer
            // sides at 0.15 and 0.85, so the outline has no step. The pale disc comes last to show
            // as a highlight on the red.
            return std::move(Square()
                                 .Disc({0.34f, 0.6f}, 0.19f, palette::signalRed)
                                 .Disc({0.66f, 0.6f}, 0.19f, palette::signalRed)
                                 .Polygon({{0.16f, 0.54f}, {0.84f, 0.54f}, {0.5f, 0.14f}}, palette::signalRed)
                                 .Disc({0.3f, 0.66f}, 0.06f, palette::white.WithAlpha(0.55f)));
        case FrameIcon::coin:
            return std::move(Square()
                                 .Disc(middle, 0.46f, palette::heroGold.Shaded(0.8f))
                                 .Disc(middle, 0.4f, palette::heroGold)
                                 .Ring(middle, 0.29f, 0.05f, palette::heroGold.Shaded(0.8f))
                                 .Box(middle, {0.05f, 0.17f}, 0.05f, palette::heroGold.Shaded(0.8f)));
        case FrameIcon::crossHair: {
            Painting cross = Square();
            // A dark rim under the light marks keeps them readable against the bright sky and the pale plaza.
            for (const auto& [width, color] : {std::pair{0.1f, palette::charcoal.WithAlpha(0.45f)}, {0.05f, mark}}) {
                cross.Ring(middle, 0.27f, width, color);
                for (Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
                    // Four spokes outside the ring. The dark pass is 0.1 wide and the light one
                    // 0.05, which leaves 0.025 of rim along each side.
                    cross.Line(middle + way * 0.36f, middle + way * 0.47f, width, color);
                }
                // The dot's radius follows the pass too: 0.08 dark, then 0.04 light.
                cross.Disc(middle, width * 0.8f, color);
            }
            return cross;
        }
        case FrameIcon::stickBase: {
            Painting base = Square();
            base.Disc(middle, 0.48f, palette::charcoal.WithAlpha(0.38f)).Ring(middle, 0.47f, 0.02f, rim);
            const Color arrow = palette::white.WithAlpha(0.6f);
            base.Polygon({{0.5f, 0.93f}, {0.45f, 0.86f}, {0.55f, 0.86f}}, arrow)
                .Polygon({{0.5f, 0.07f}, {0.45f, 0.14f}, {0.55f, 0.14f}}, arrow)
                .Polygon({{0.07f, 0.5f}, {0.14f, 0.45f}, {0.14f, 0.55f}}, arrow)
                .Polygon({{0.93f, 0.5f}, {0.86f, 0.45f}, {0.86f, 0.55f}}, arrow);
            return base;
        }
        case FrameIcon::stickKnob:
            return std::move(Square()
                                 .Disc(middle, 0.47f, palette::white.WithAlpha(0.92f))
                                 .Ring(middle, 0.36f, 0.05f, palette::sky.WithAlpha(0.9f)));
        case FrameIcon::panel: return std::move(Square().Box(middle, {0.48f, 0.48f}, 0.2f, backing));
        case FrameIcon::bar:
            // An eighth as high as wide, so x runs to 8 and the middle is at 4. The corner equals
            // half the box's height, 0.42, which makes the ends full half circles.
            return std::move(Painting(iconPixels, iconPixels / 8).Box({4, 0.5f}, {3.95f, 0.42f}, 0.42f, mark));
        case FrameIcon::count: break;
    }
    return Square();
}

}  // namespace

TextureId FrameIconTexture(FrameIcon icon) {
    // A reference into the cache, so that the assignment below fills the slot. The icon is used as
    // an index unchecked and must come before `count`.
    TextureId& texture = painted[size_t(icon)];
    if (!texture) texture = Paint(icon).Texture();
    return texture;
}

TextureId PanelTexture(int width, int height) {
    // The lookup itself inserts an empty id for a new size, which the painting below then
    // replaces.
    TextureId& texture = panels[{width, height}];
    if (texture) return texture;
    // Needs a height above zero.
    const float aspect = float(width) / float(height);
    constexpr float corner = 0.32f;  // of the height
    // At 400 by 200 pixels the aspect is 2: the box has its middle at {1, 0.5} and half extents of
    // {0.99, 0.49}, which leaves 2 pixels free at each edge, and its corners have a radius of 64
    // pixels.
    texture = Painting(width, height).Box({aspect / 2, 0.5f}, {aspect / 2 - 0.01f, 0.49f}, corner, backing).Texture();
    return texture;
}

}  // namespace kestrun::content::hud
