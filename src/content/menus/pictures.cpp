/*
 * Paints the cards' pictures from filled shapes and keeps the textures for reuse. The picture
 * functions hand Cached a key and a paint function, which runs only when no texture is stored
 * under that key. All callers share one map, so a key must belong to one picture. Coordinates run
 * up from the bottom left, and later fills cover earlier ones, so each picture is painted from
 * back to front.
 */
#include "content/menus/pictures.h"

#include <string>
#include <unordered_map>

#include "content/art/palette.h"
#include "content/hud/style/raster.h"
#include "engine/core/static.h"
#include "engine/math/random.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

constexpr Vec2 pixels{256, 176};
constexpr int skyBands = 22;  // steps of a gradient
constexpr int towers = 11;    // in a skyline
// One fixed seed gives every skyline the same tower heights, so day, dusk and night show the same
// city.
constexpr uint64_t skylineSeed = 3;

/// A gradient from `top` down to `bottom` over the rows from `from` to `to`.
void Gradient(Raster& raster, Color top, Color bottom, float from, float to) {
    // `from` is the lower edge and `to` the upper. Over the full height of 176 a step is 8, with
    // band centres running from 172 down to 4.
    const float step = (to - from) / skyBands;
    for (int band = 0; band < skyBands; ++band) {
        const float y = to - (band + 0.5f) * step;
        // The extra unit of height makes neighbouring bands overlap, so no seam shows. Dividing by
        // 21 lets the last band reach `bottom` exactly.
        raster.Fill(shape::Box({pixels.x / 2, y}, {pixels.x, step + 1}), Lerp(top, bottom, band / (skyBands - 1.f)));
    }
}

/// Towers along the bottom, with windows that are lit at night.
void Skyline(Raster& raster, Color walls, Color windows, float base) {
    RandomSequence dice(skylineSeed);
    const float width = pixels.x / towers;
    for (int i = 0; i < towers; ++i) {
        const float height = dice.Float(28, 84);
        const float x = (i + 0.5f) * width;
        raster.Fill(shape::Box({x, base + height / 2}, {width - 3, height}), walls);
        // Rows of windows start 8 above the base and stop short of the roof: a tower 28 high gets
        // two rows, at 8 and 18, and one 84 high gets seven.
        for (float floor = base + 8; floor < base + height - 6; floor += 10) {
            raster.Fill(shape::Box({x, floor}, {width - 11, 4}), windows);
        }
    }
}

Static<std::unordered_map<std::string, TextureId>> made;

Raster Blank() { return Raster(pixels, 1, {0, 0}); }

}  // namespace

TextureId Cached(std::string_view key, const std::function<Image()>& paint, TextureFilter filter) {
    std::unordered_map<std::string, TextureId>& textures = made;
    // A new key gets an empty id here, which the next line fills. For a key already filled,
    // `paint` and `filter` are ignored.
    TextureId& texture = textures[std::string(key)];
    if (!texture) texture = Textures::Create(paint(), filter);
    return texture;
}

TextureId SkyPicture(Sky sky) {
    return Cached("Sky" + std::to_string(static_cast<int>(sky)), [sky] {
        struct Look {
            Color top, horizon, disc, walls, windows;
            Vec2 discAt;
            float discRadius;
        };
        // Indexed by the value of Sky, so the rows must keep the order Day, Dusk, Night, and a new
        // value needs a row of its own.
        const Look looks[] = {
            {Color::Hex(0x1a4cb4),
             Color::Hex(0x9cc6ee),
             Color::Hex(0xfff1c8),
             Color::Hex(0x6f7f96),
             Color::Hex(0x9cc6e4),
             {190, 140},
             20},
            {Color::Hex(0x26306e),
             Color::Hex(0xf59a5c),
             Color::Hex(0xffb870),
             Color::Hex(0x3c3350),
             Color::Hex(0xf6c27a),
             {70, 70},
             24},
            {Color::Hex(0x040816),
             Color::Hex(0x1e2c5c),
             Color::Hex(0xdfe6ff),
             Color::Hex(0x141a30),
             palette::lamp,
             {200, 145},
             13},
        };
        const Look& look = looks[static_cast<int>(sky)];
        Raster raster = Blank();
        Gradient(raster, look.top, look.horizon, 0, pixels.y);
        // Filled before the skyline so that towers can hide part of it: at dusk the disc spans
        // heights 46 to 94, while towers reach up to 84.
        raster.Fill(shape::Circle(look.discAt, look.discRadius), look.disc);
        Skyline(raster, look.walls, look.windows, 0);
        return raster.Picture();
    });
}

TextureId PlazaPicture() {
    return Cached("PlazaPicture", [] {
        Raster raster = Blank();
        Gradient(raster, palette::pavement, palette::concrete, 0, pixels.y);
        raster.Fill(shape::Ring({128, 88}, 62, 6), palette::kerb);
        raster.Fill(shape::Circle({128, 88}, 44), palette::water);
        raster.Fill(shape::Ring({128, 88}, 44, 5), palette::steel);
        raster.Fill(shape::Circle({128, 88}, 10), palette::waterFoam);
        // The trees mirror each other about the middle, {128, 88}: 28 in from either side and 32
        // from the top or bottom.
        for (const Vec2& tree : {Vec2{28, 32}, Vec2{228, 32}, Vec2{28, 144}, Vec2{228, 144}}) {
            raster.Fill(shape::Circle(tree, 18), palette::leaf);
        }
        return raster.Picture();
    });
}

TextureId BeachPicture() {
    return Cached("BeachPicture", [] {
        Raster raster = Blank();
        Gradient(raster, palette::sky, palette::glassLight, 120, pixels.y);
        Gradient(raster, palette::water.Shaded(0.8f), palette::water, 70, 120);
        raster.Fill(shape::Box({128, 35}, {pixels.x, 70}), palette::sand);
        // The foam zigzags between 70 and 76, over the line where sand meets sea, so it has to
        // follow both.
        raster.Fill(shape::Polyline({{0, 70}, {40, 76}, {80, 70}, {120, 76}, {160, 70}, {200, 76}, {256, 70}}, 6),
                    palette::waterFoam);
        raster.Fill(shape::Segment({180, 20}, {172, 66}, 4), palette::woodDark);
        raster.Fill(shape::Arc({172, 60}, 34, 12, -80, 80), palette::coral);
        raster.Fill(shape::Circle({60, 150}, 16), Color::Hex(0xfff1c8));
        return raster.Picture();
    });
}

TextureId EastSidePicture() {
    return Cached("EastSidePicture", [] {
        Raster raster = Blank();
        Gradient(raster, Color::Hex(0x2d6bd4), Color::Hex(0xaecdec), 40, pixels.y);
        Skyline(raster, palette::navy.Shaded(1.5f), palette::glassLight, 40);
        // The water ends at 40, where the towers stand, and its top band runs half a unit higher,
        // which covers the joint.
        Gradient(raster, palette::water, palette::water.Shaded(0.7f), 0, 40);
        raster.Fill(shape::Box({128, 30}, {pixels.x, 4}), palette::waterFoam.WithAlpha(0.7f));
        return raster.Picture();
    });
}

}  // namespace kestrun::content::menus
