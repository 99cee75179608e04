#include "content/city/fountain.h"
#include "content/city/geometry.h"
#include "content/city/island.h"

namespace kestrun::city {
namespace {

constexpr float terrainCell = 8;       // m
constexpr float terrainReach = 576;    // m from the middle that the shaped ground covers; the sea floor is flat beyond
constexpr float seaFloorReach = 1000;  // m
constexpr float roadTop = 0.02f;       // m; a hair above the ground, which is the road's solid surface
constexpr float markTop = 0.035f;      // m
constexpr float slabFoot = -0.3f;      // m; where the sides of a raised block end below ground
constexpr float deckFoot = -1.1f;      // m; the underside of a bridge
constexpr float dash = 3;              // m of centre line, and of gap between
constexpr float lineWidth = 0.15f;     // m
constexpr float parapetHeight = 1.1f;  // m
constexpr float plazaTile = 6;         // m

/// 0..1 from a point, for a fixed scatter of shades.
float Hash(Vec2 point) { return glm::fract(std::sin(Dot(point, {12.9898f, 78.233f})) * 43758.547f); }

Color Sand(Vec2 at) { return Lerp(look::sand, look::sand.Shaded(0.93f), Hash(at)); }

Color TerrainColor(Vec2 at, float height) {
    const float beach = island::BeachShare(at);
    const bool sandy = beach > 0.4f;
    if (height >= -0.05f) {
        // The grass gives way to sand along a wavering line.
        if (sandy && island::CoastDistance(at) > -86 + 7 * std::sin(at.x * 0.045f)) return Sand(at);
        return Hash(at) < 0.5f ? look::grass : look::grassDark;
    }
    // Darker where the waves have wet it, just above the water's edge.
    if (height > StreetPlan::waterLevel + 0.5f) return sandy ? Sand(at) : look::rock;
    if (height > StreetPlan::waterLevel - 0.6f) return sandy ? Lerp(look::sand, look::wetSand, 0.6f) : look::rock;
    if (height > -4) return beach > 0.4f ? look::wetSand : look::rock;
    return Lerp(look::rock, look::seaFloor, InverseLerp(-4, -8, height));
}

/// A rectangle along a line on the ground, `halfWidth` to either side of it, facing up.
void Strip(Geometry& geometry, Vec2 from, Vec2 to, float halfWidth, float y, Color color, unsigned detail) {
    const Vec2 right = RightOf(Normalized(to - from)) * halfWidth;
    geometry.Face(Lift(from - right, y), Lift(to - right, y), Lift(to + right, y), Lift(from + right, y), color,
                  look::surfaces, detail);
}

void AddTerrain(ChunkGrid& grid) {
    const int cells = static_cast<int>(2 * terrainReach / terrainCell);
    const auto corner = [&](int x, int z) { return Vec2{x, z} * terrainCell - terrainReach; };
    const auto height = [&](int x, int z) { return island::Height(corner(x, z)); };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells;) {
            const float h = height(x, z);
            const bool level = h == height(x + 1, z) && h == height(x, z + 1) && h == height(x + 1, z + 1);
            // Level cells in a row merge into one face, up to the edge of their chunk.
            int end = x + 1;
            Geometry& chunk = grid.At(corner(x, z) + terrainCell / 2);
            while (level && end < cells && &grid.At(corner(end, z) + terrainCell / 2) == &chunk &&
                   height(end + 1, z) == h && height(end + 1, z + 1) == h) {
                ++end;
            }
            const Vec2 a = corner(x, z), b = corner(end, z + 1);
            const Vec2 middle = (a + b) / 2.f;
            const Color color = level ? TerrainColor(middle, h) : TerrainColor(middle, island::Height(middle));
            chunk.Face(Lift({a.x, b.y}, height(x, z + 1)), Lift(b, height(end, z + 1)),
                       Lift({b.x, a.y}, height(end, z)), Lift(a, h), color, look::surfaces, everywhere);
            x = end;
        }
    }
    // The flat sea floor out to beyond the world's walls, in four bands round the shaped ground.
    const float in = terrainReach, out = seaFloorReach, y = StreetPlan::seaDepth;
    const Area bands[4]{
        {{-out, -out}, {out, -in}}, {{-out, in}, {out, out}}, {{-out, -in}, {-in, in}}, {{in, -in}, {out, in}}};
    for (const Area& band : bands)
        grid.At(band.Center() * (in / out)).Top(band, y, look::seaFloor, look::surfaces, everywhere);
}

void AddPlaza(Geometry& chunk, const Area& area, const Area& square) {
    const float y = StreetPlan::kerbHeight;
    // A chequer of stone on the square; plain paving under the buildings round it.
    for (float x = square.min.x; x < square.max.x - 0.01f; x += plazaTile) {
        for (float z = square.min.y; z < square.max.y - 0.01f; z += plazaTile) {
            const Area tile{{x, z}, glm::min(Vec2{x, z} + plazaTile, square.max)};
            const bool dark =
                (static_cast<int>((x - square.min.x) / plazaTile) + static_cast<int>((z - square.min.y) / plazaTile)) %
                2;
            chunk.Top(tile, y, dark ? look::pavingDark : look::paving, look::surfaces, nearOnly);
        }
    }
    chunk.Top({area.min, {square.min.x, area.max.y}}, y, look::paving, look::surfaces, nearOnly);
    chunk.Top({{square.max.x, area.min.y}, area.max}, y, look::paving, look::surfaces, nearOnly);
    chunk.Top({{square.min.x, square.max.y}, {square.max.x, area.max.y}}, y, look::paving, look::surfaces, nearOnly);
    chunk.Top(area, y, look::paving, look::surfaces, 2);
    // The fountain draws itself; the ground holds only what stands in the way.
    AddFountainFootprint(chunk, square.Center(), y);
}

void AddPark(Geometry& chunk, const Area& area) {
    const float y = StreetPlan::kerbHeight;
    const Vec2 middle = area.Center();
    chunk.Top(area, y, look::grass, look::surfaces, farToo);
    // Two paths cross at the middle, a little above the lawn.
    chunk.Top({{area.min.x, middle.y - 4}, {area.max.x, middle.y + 4}}, y + 0.01f, look::paving, look::surfaces,
              nearOnly);
    chunk.Top({{middle.x - 4, area.min.y}, {middle.x + 4, area.max.y}}, y + 0.01f, look::paving, look::surfaces,
              nearOnly);
}

Color InteriorColor(District district) {
    switch (district) {
        case District::Downtown: return look::paving;
        case District::Docks:
        case District::Quay: return look::concrete;
        default: return look::grass;
    }
}

void AddBlocks(const StreetPlan& plan, ChunkGrid& grid) {
    const float y = StreetPlan::kerbHeight, ring = StreetPlan::pavementWidth;
    for (const Block& block : plan.blocks) {
        Geometry& chunk = grid.At(block.area.Center());
        const Area& a = block.area;
        chunk.Walls(a, block.onBridge ? deckFoot : slabFoot, y, block.onBridge ? look::concrete : look::kerb,
                    look::surfaces, everywhere);
        chunk.Top(a, y, look::pavement, look::surfaces, solidToo);
        if (block.onBridge || block.district == District::Walkway) {
            chunk.Top(a, y, look::pavement, look::surfaces, farToo);
            if (block.onBridge && std::min(a.Size().x, a.Size().y) < ring + 0.1f) {
                // A parapet along the side away from the road.
                const bool alongX = a.Size().x > a.Size().y;
                const float middle = alongX ? a.Center().y : a.Center().x;
                const float road = std::round(middle / 110) * 110;  // the street it runs beside
                const float outer = middle > road ? (alongX ? a.max.y : a.max.x) : (alongX ? a.min.y : a.min.x);
                const Area wall = alongX ? Area{{a.min.x, outer - 0.3f}, {a.max.x, outer}}
                                         : Area{{outer - 0.3f, a.min.y}, {outer, a.max.y}};
                chunk.Block(wall, y, y + parapetHeight, look::trim, look::surfaces, everywhere);
            }
            continue;
        }
        const Area inner = a.Inset(ring);
        chunk.Top({a.min, {a.max.x, inner.min.y}}, y, look::pavement, look::surfaces, farToo);
        chunk.Top({{a.min.x, inner.max.y}, a.max}, y, look::pavement, look::surfaces, farToo);
        chunk.Top({{a.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, y, look::pavement, look::surfaces, farToo);
        chunk.Top({{inner.max.x, inner.min.y}, {a.max.x, inner.max.y}}, y, look::pavement, look::surfaces, farToo);
        if (block.district == District::Plaza) {
            AddPlaza(chunk, inner, plan.plazaSquare);
        } else if (block.district == District::Park) {
            AddPark(chunk, inner);
        } else {
            chunk.Top(inner, y, InteriorColor(block.district), look::surfaces, farToo);
        }
    }
}

/// Zebra stripes across the end of a road, between the corners of its junction.
void AddCrossing(Geometry& chunk, Vec2 junction, Vec2 along) {
    const Vec2 right = RightOf(along);
    const float from = StreetPlan::laneWidth + 0.3f, to = StreetPlan::CorridorHalfWidth() - 0.3f;
    for (float across = -StreetPlan::laneWidth + 0.5f; across < StreetPlan::laneWidth - 0.4f; across += 1.1f) {
        const Vec2 base = junction + right * across;
        Strip(chunk, base + along * from, base + along * to, 0.28f, markTop, look::roadLine, nearOnly);
    }
    // The stop line across the lane that arrives here.
    const float stop = StreetPlan::CorridorHalfWidth() + 0.6f;
    const Vec2 lane = junction - right * (StreetPlan::laneWidth / 2);
    Strip(chunk, lane + along * stop - right * (StreetPlan::laneWidth / 2 - 0.2f),
          lane + along * stop + right * (StreetPlan::laneWidth / 2 - 0.2f), 0.22f, markTop, look::roadLine, nearOnly);
}

void AddRoads(const StreetPlan& plan, ChunkGrid& grid) {
    const float half = StreetPlan::laneWidth;
    for (const Road& road : plan.roads) {
        const Vec2 a = Ground(plan.junctions[road.from]), b = Ground(plan.junctions[road.to]);
        const Vec2 along = Normalized(b - a), right = RightOf(along);
        Geometry& chunk = grid.At((a + b) / 2.f);
        Strip(chunk, a, b, half, roadTop, look::asphalt, road.bridge ? everywhere : farToo);
        if (road.bridge) {
            // The deck's sides and underside, and two piers standing in the river.
            const Area deck{glm::min(a, b) - Vec2(along.y, along.x) * half,
                            glm::max(a, b) + Vec2(along.y, along.x) * half};
            chunk.Walls(deck, deckFoot, roadTop, look::concrete, look::surfaces, everywhere);
            for (float side : {-12.f, 12.f}) {
                const Vec2 at{island::RiverMiddle(a.y) + side, a.y};
                chunk.Block({at - Vec2{1.5f, StreetPlan::CorridorHalfWidth() - 1},
                             at + Vec2{1.5f, StreetPlan::CorridorHalfWidth() - 1}},
                            -5.5f, deckFoot, look::concrete, look::surfaces, everywhere);
            }
        }
        const float start = StreetPlan::CorridorHalfWidth() + 1, end = Distance(a, b) - start;
        for (float at = start; at + dash <= end; at += 2 * dash) {
            Strip(chunk, a + along * at, a + along * (at + dash), lineWidth, markTop, look::roadYellow, nearOnly);
        }
        for (float side : {-1.f, 1.f}) {
            const Vec2 edge = right * side * (half - 0.35f);
            Strip(chunk, a + along * start + edge, a + along * end + edge, lineWidth * 0.8f, markTop, look::roadLine,
                  nearOnly);
        }
        AddCrossing(chunk, a, along);
        AddCrossing(chunk, b, -along);
    }
}

}  // namespace

void AddGround(const StreetPlan& plan, ChunkGrid& grid) {
    AddTerrain(grid);
    AddBlocks(plan, grid);
    AddRoads(plan, grid);
}

}  // namespace kestrun::city
