/*
 * Draws the pictures of the vehicle controls from rings, discs, lines, boxes and polygons, one
 * switch case for each icon. Shapes are placed in fractions of a square canvas with y growing
 * upwards, and a later shape covers an earlier one. An icon without a case here gives a canvas
 * with nothing drawn on it.
 */
#include "content/art/palette.h"
#include "content/hud/hud_icons.h"
#include "content/hud/painting.h"

namespace kestrun::content::hud {
namespace {

constexpr int iconPixels = 192;  ///< as the other icons
constexpr float stroke = 0.09f;  ///< of an icon's size
constexpr Vec2 middle{0.5f, 0.5f};
constexpr Color mark = palette::white;

}  // namespace

Painting PaintVehicleIcon(Icon icon) {
    Painting paint(iconPixels, iconPixels);
    switch (icon) {
        case Icon::action:  // a steering wheel
            paint.Ring(middle, 0.3f, stroke, mark)
                .Disc(middle, 0.07f, mark)
                .Line({0.2f, 0.52f}, {0.8f, 0.52f}, 0.07f, mark)
                .Line(middle, {0.5f, 0.2f}, 0.07f, mark);
            break;
        case Icon::brake:
            paint.Ring(middle, 0.26f, stroke, mark)
                .Line({0.16f, 0.3f}, {0.16f, 0.7f}, 0.06f, mark)
                .Line({0.84f, 0.3f}, {0.84f, 0.7f}, 0.06f, mark)
                .Box({0.5f, 0.6f}, {0.04f, 0.1f}, 0.03f, mark)
                .Disc({0.5f, 0.37f}, 0.045f, mark);
            break;
        // The white core has to come after the gold: its disc of 0.1 lies within the gold one of
        // 0.2 and would vanish under it.
        case Icon::boost:  // a flame
            paint.Polygon({{0.5f, 0.85f}, {0.3f, 0.45f}, {0.7f, 0.45f}}, palette::heroGold)
                .Disc({0.5f, 0.4f}, 0.2f, palette::heroGold)
                .Disc({0.5f, 0.38f}, 0.1f, mark);
            break;
        // The two polygons share the edge at x = 0.36 between y 0.42 and 0.58, so they join
        // without a gap; move both together.
        case Icon::horn:
            paint.Polygon({{0.22f, 0.42f}, {0.22f, 0.58f}, {0.36f, 0.58f}, {0.36f, 0.42f}}, mark)
                .Polygon({{0.36f, 0.58f}, {0.36f, 0.42f}, {0.6f, 0.25f}, {0.6f, 0.75f}}, mark)
                .Line({0.7f, 0.38f}, {0.78f, 0.32f}, 0.05f, mark)
                .Line({0.72f, 0.5f}, {0.82f, 0.5f}, 0.05f, mark)
                .Line({0.7f, 0.62f}, {0.78f, 0.68f}, 0.05f, mark);
            break;
        case Icon::up:
            paint.Polygon({{0.5f, 0.78f}, {0.24f, 0.4f}, {0.76f, 0.4f}}, mark)
                .Box({0.5f, 0.32f}, {0.1f, 0.1f}, 0.02f, mark);
            break;
        // The up arrow mirrored about the middle height: the tip goes from 0.78 to 0.22, the box
        // from 0.32 to 0.68.
        case Icon::down:
            paint.Polygon({{0.5f, 0.22f}, {0.24f, 0.6f}, {0.76f, 0.6f}}, mark)
                .Box({0.5f, 0.68f}, {0.1f, 0.1f}, 0.02f, mark);
            break;
        case Icon::radio:  // a note
            paint.Disc({0.38f, 0.32f}, 0.1f, mark)
                .Line({0.46f, 0.32f}, {0.46f, 0.74f}, 0.06f, mark)
                .Line({0.46f, 0.74f}, {0.66f, 0.66f}, 0.07f, mark);
            break;
        case Icon::next:
            paint.Polygon({{0.28f, 0.3f}, {0.28f, 0.7f}, {0.56f, 0.5f}}, mark)
                .Box({0.66f, 0.5f}, {0.05f, 0.2f}, 0.02f, mark);
            break;
        // The next icon mirrored about x = 0.5, so 0.28 becomes 0.72 and 0.66 becomes 0.34; a
        // change to one belongs in both.
        case Icon::previous:
            paint.Polygon({{0.72f, 0.3f}, {0.72f, 0.7f}, {0.44f, 0.5f}}, mark)
                .Box({0.34f, 0.5f}, {0.05f, 0.2f}, 0.02f, mark);
            break;
        case Icon::stop: paint.Box(middle, {0.18f, 0.18f}, 0.03f, mark); break;
        default: break;
    }
    return paint;
}

}  // namespace kestrun::content::hud
