#include "content/hud/minimap.h"

#include "content/art/palette.h"
#include "content/city/street_plan.h"
#include "content/hud/hud_layout.h"
#include "content/hud/style/raster.h"
#include "engine/core/static.h"
#include "engine/ui/image.h"
#include "game/core/gameplay_controller.h"
#include "kits/minimap/minimap_item.h"
#include "kits/minimap/minimap_renderer.h"

namespace kestrun::content::hud {
namespace {

constexpr int mapPixels = 512;     // across the island's picture
constexpr float mapWorld = 1800;   // m across the picture: the whole world inside its walls
constexpr float shownWorld = 260;  // m across the minimap
constexpr int dotPixels = 64;
constexpr Color frame = Color::Hex(0x1d2433, 0.8f);
constexpr Color building = Color::Hex(0x8d939c);
constexpr Color road = Color::Hex(0x3a3f47);

Static<TextureId> dot, cityMap;

void FillArea(Image& picture, const city::Area& area, Color color) {
    const auto column = [](float x) { return static_cast<int>((x + mapWorld / 2) / mapWorld * mapPixels); };
    // Rows run from the north down.
    const auto row = [](float z) { return static_cast<int>((mapWorld / 2 - z) / mapWorld * mapPixels); };
    for (int y = std::max(row(area.max.y), 0); y <= std::min(row(area.min.y), mapPixels - 1); ++y) {
        for (int x = std::max(column(area.min.x), 0); x <= std::min(column(area.max.x), mapPixels - 1); ++x) {
            picture.Set(x, y, color);
        }
    }
}

/// Sea, then the roads between the blocks, the blocks' pavements and parks, and the buildings on them.
Image PaintCity(const city::StreetPlan& plan) {
    Image picture(mapPixels, mapPixels, palette::water);
    for (int y = 0; y < mapPixels; ++y) {
        for (int x = 0; x < mapPixels; ++x) {
            const Vec2 at{(x + 0.5f) / mapPixels * mapWorld - mapWorld / 2,
                          mapWorld / 2 - (y + 0.5f) / mapPixels * mapWorld};
            if (!plan.IsWater(at)) picture.Set(x, y, road);
        }
    }
    for (const city::Block& block : plan.blocks) {
        if (block.onBridge) continue;
        FillArea(picture, block.area, block.district == city::District::Park ? palette::grass : palette::pavement);
    }
    for (const city::Building& house : plan.buildings) FillArea(picture, house.footprint, building);
    return picture;
}

}  // namespace

TextureId CityMapTexture() {
    if (!cityMap) cityMap = Textures::Create(PaintCity(city::CityPlan()));
    return cityMap;
}

TextureId MapDotTexture() {
    if (!dot) {
        Raster raster = Raster::UnitSquare(dotPixels, 0.9f);
        raster.Fill(shape::Circle({0, 0}, 1), Color{});
        dot = Textures::Create(raster.Picture());
    }
    return dot;
}

void AddMinimap(game::GameplayController& hub, Object& hud) {
    ui::Image& border = AddBar(hud, "Minimap", Vec2{layout::minimap + 2 * style::edge}, frame);
    layout::PlaceAt(border.Self(), layout::minimapSpot);
    Object& view = border.Self().AddChild("MapView");
    view.Add<ui::RectTransform>().size = Vec2{layout::minimap};
    auto& map = view.Add<minimap::MinimapRenderer>();
    map.worldSize = shownWorld;
    map.mapTexture = CityMapTexture();
    map.mapCorner = Vec2{-mapWorld / 2};
    map.mapSpan = Vec2{mapWorld};

    Object& icon = hud.AddChild("MinimapPlayerIcon");
    auto& arrow = icon.Add<minimap::MinimapItem>();
    arrow.icon = IconTexture(Icon::Up);
    arrow.color = palette::heroGold;
    arrow.size = Vec2{34};
    arrow.turnsWithObject = true;
    arrow.order = 10;
    icon.Hide();
    hub.MininMapPlayerIcon = icon;
    map.target = icon;
}

}  // namespace kestrun::content::hud
