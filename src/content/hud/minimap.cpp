#include "content/hud/minimap.h"

#include "content/art/palette.h"
#include "content/city/street_plan.h"
#include "content/hud/hud_layout.h"
#include "content/hud/style/raster.h"
#include "engine/core/static.h"
#include "engine/ui/image.h"
#include "game/core/gameplay_controller.h"
#include "game/core/pulse_animations.h"
#include "game/missions/large_map_icons.h"
#include "kits/minimap/minimap_item.h"
#include "kits/minimap/minimap_renderer.h"

namespace kestrun::content::hud {
namespace {

constexpr int mapPixels = 1024;    // across the island's picture: near 2 m a pixel
constexpr float mapWorld = 1800;   // m across the picture: the whole world inside its walls
constexpr float shownWorld = 240;  // m across the minimap
constexpr int dotPixels = 64;
constexpr float inset = 8;  // reference px of frame about the map
// A map's colours: light streets over dark blocks read at a glance, with the water and the parks beside them.
constexpr Color sea = Color::Hex(0x2a6f9f);
constexpr Color land = Color::Hex(0x55704a);
constexpr Color block = Color::Hex(0x363d4a);
constexpr Color park = Color::Hex(0x4c8a43);
constexpr Color building = Color::Hex(0x5d6676);
constexpr Color street = Color::Hex(0xe4e1d8);
constexpr Color bridge = Color::Hex(0xc9c4b8);

Static<TextureId> dot, cityMap, heroArrow;

int Column(float x) { return static_cast<int>((x + mapWorld / 2) / mapWorld * mapPixels); }
// Rows run from the north down.
int Row(float z) { return static_cast<int>((mapWorld / 2 - z) / mapWorld * mapPixels); }

void FillArea(Image& picture, const city::Area& area, Color color) {
    for (int y = std::max(Row(area.max.y), 0); y <= std::min(Row(area.min.y), mapPixels - 1); ++y) {
        for (int x = std::max(Column(area.min.x), 0); x <= std::min(Column(area.max.x), mapPixels - 1); ++x) {
            picture.Set(x, y, color);
        }
    }
}

/// Sea and land, the blocks and parks, the buildings on them, and the streets between them on top.
Image PaintCity(const city::StreetPlan& plan) {
    Image picture(mapPixels, mapPixels, sea);
    for (int y = 0; y < mapPixels; ++y) {
        for (int x = 0; x < mapPixels; ++x) {
            const Vec2 at{(x + 0.5f) / mapPixels * mapWorld - mapWorld / 2,
                          mapWorld / 2 - (y + 0.5f) / mapPixels * mapWorld};
            if (plan.TerrainHeight(at) >= city::StreetPlan::waterLevel) picture.Set(x, y, land);
        }
    }
    for (const city::Block& area : plan.blocks) {
        if (!area.onBridge) FillArea(picture, area.area, area.district == city::District::Park ? park : block);
    }
    for (const city::Building& house : plan.buildings) FillArea(picture, house.footprint.Inset(1), building);
    for (const city::Road& road : plan.roads) {
        const Vec2 a = city::Ground(plan.junctions[road.from]), b = city::Ground(plan.junctions[road.to]);
        const float half = city::StreetPlan::laneWidth;
        FillArea(picture, {glm::min(a, b) - half, glm::max(a, b) + half}, road.bridge ? bridge : street);
    }
    return picture;
}

/// The hero's arrow: a pointed head with a notch at its tail, rimmed in white to stand out on any ground.
Image PaintArrow() {
    Raster raster = Raster::UnitSquare(dotPixels, 0.9f);
    const std::vector<Vec2> head{{0, 1}, {0.72f, -0.78f}, {0, -0.38f}, {-0.72f, -0.78f}};
    std::vector<Vec2> rim;
    for (Vec2 corner : head) rim.push_back(corner * 1.22f + Vec2{0, 0.04f});
    raster.Fill(shape::Polygon(rim), Color::Hex(0xffffff));
    raster.Fill(shape::Polygon(head), palette::heroGold);
    return raster.Picture();
}

TextureId HeroArrowTexture() {
    if (!heroArrow) heroArrow = Textures::Create(PaintArrow());
    return heroArrow;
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

void DressMarkers(minimap::MinimapRenderer& map) {
    map.highlightTexture = MapDotTexture();
    // The full-screen map's icons hold still to be tapped.
    if (map.large) return;
    map.onMarkerMade.Add(map, [](minimap::MinimapItem& item, Object& marker) {
        if (item.addScaleAnimation) marker.Add<game::ZScaleAnimation>();
    });
}

void AddMinimap(game::GameplayController& hub, Object& hud) {
    Object& frame = AddPanel(hud, "Minimap", Vec2{layout::minimap + 2 * inset});
    frame.Get<ui::Image>()->raycastTarget = false;
    layout::PlaceAt(frame, layout::minimapSpot);
    Object& view = frame.AddChild("MapView");
    view.Add<ui::RectTransform>().size = Vec2{layout::minimap};
    auto& map = view.Add<minimap::MinimapRenderer>();
    map.worldSize = shownWorld;
    map.mapTexture = CityMapTexture();
    map.mapCorner = Vec2{-mapWorld / 2};
    map.mapSpan = Vec2{mapWorld};
    DressMarkers(map);
    hub.MinimapCameraRender = map;
    // North: upright icons keep its heading.
    hub.MinimapDefaulRott = hud.AddChild("MinimapNorth");

    Object& icon = hud.AddChild("MinimapPlayerIcon");
    auto& arrow = icon.Add<minimap::MinimapItem>();
    arrow.icon = HeroArrowTexture();
    arrow.color = Color::Hex(0xffffff);
    arrow.size = Vec2{30};
    arrow.largeMapSize = Vec2{44};
    arrow.highlightSize = 54;
    arrow.largeMapHighlightSize = 64;  // the icons about it keep clear of it, so no larger than it must be
    arrow.turnsWithObject = true;
    arrow.order = 10;
    icon.Add<game::HighlightIcon>();
    icon.Hide();
    hub.MininMapPlayerIcon = icon;
    map.target = icon;
}

}  // namespace kestrun::content::hud
