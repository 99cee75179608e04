#include "content/city/sea.h"

#include <algorithm>
#include <map>

#include "content/city/island.h"
#include "content/city/look.h"
#include "content/city/street_plan.h"
#include "engine/render/mesh_renderer.h"

namespace kestrun::city {
namespace {

constexpr float seaCell = 40;            // m; fine enough for the shallows to pale smoothly
constexpr float seaReach = 640;          // m from the middle covered by cells; one wide ring beyond
constexpr float shallowDepth = 0.8f;     // m of water that looks palest
constexpr float deepDepth = 7;           // m from which the water looks as deep as it gets
constexpr float surfCell = 4;            // m between the points where the surf is worked out
constexpr float surfLength = 5;          // m of each stretch of foam along the shore
constexpr float surfWidth = 1.8f;        // m
constexpr float surfReach = 40;          // m inland of the coast that the surf may be; the river is farther in
constexpr float surfPiece = 192;         // m along each side of the squares that gather the foam
constexpr float surfCullDistance = 260;  // m
constexpr float volumeCell = 10;         // m; fine enough that the volumes keep off the beach
constexpr int volumeCells = 20;  // cells along a side of one volume at most: sweeps miss the tops of far larger boxes

Color WaterAt(Vec2 at) {
    const float depth = StreetPlan::waterLevel - island::Height(at);
    const float shallow = 1 - SmoothStep(0, 1, InverseLerp(shallowDepth, deepDepth, depth));
    const Color deep = Lerp(look::palette::water, look::palette::navy, 0.35f).WithAlpha(0.9f);
    const Color pale = Lerp(look::palette::water, look::palette::teal, 0.35f).Shaded(1.25f).WithAlpha(0.55f);
    return Lerp(deep, pale, shallow);
}

std::shared_ptr<Mesh> SeaMesh() {
    auto mesh = Mesh::Make();
    const int cells = static_cast<int>(2 * seaReach / seaCell);
    const auto corner = [](int i) { return static_cast<float>(i) * seaCell - seaReach; };
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 at{corner(x), corner(z)};
            mesh->AddVertex(Lift(at), axis::up, WaterAt(at));
        }
    }
    const auto index = [&](int x, int z) { return static_cast<uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x)
            mesh->AddQuad(index(x, z + 1), index(x + 1, z + 1), index(x + 1, z), index(x, z));
    }
    // Out to beyond the world's walls, where it is deep everywhere.
    const float in = seaReach, out = StreetPlan::worldHalfSize + 100;
    const Color deep = WaterAt({out, out});
    const Area bands[4]{
        {{-out, -out}, {out, -in}}, {{-out, in}, {out, out}}, {{-out, -in}, {-in, in}}, {{in, -in}, {out, in}}};
    for (const Area& band : bands) {
        mesh->AddFace({band.min.x, 0, band.max.y}, {band.max.x, 0, band.max.y}, {band.max.x, 0, band.min.y},
                      {band.min.x, 0, band.min.y}, deep);
    }
    mesh->Refresh();
    return mesh;
}

/// Foam where the water's edge crosses the ground: a strip along the shore at each crossing of a grid line, gathered
/// in squares so that only the near shore is drawn.
std::map<std::pair<int, int>, std::shared_ptr<Mesh>> SurfMeshes() {
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> pieces;
    const float level = StreetPlan::waterLevel;
    const auto add = [&](Vec2 at) {
        // Along the shore is across the slope of the ground.
        const Vec2 slope{island::Height(at + Vec2{1, 0}) - island::Height(at - Vec2{1, 0}),
                         island::Height(at + Vec2{0, 1}) - island::Height(at - Vec2{0, 1})};
        if (Length(slope) < 1e-4f) return;
        auto& mesh =
            pieces[{static_cast<int>(std::floor(at.x / surfPiece)), static_cast<int>(std::floor(at.y / surfPiece))}];
        if (!mesh) mesh = Mesh::Make();
        const Vec2 down = -Normalized(slope), along = RightOf(down) * (surfLength / 2);
        const float y = level + 0.05f;
        // The edge towards the sand is solid foam; the one out to sea fades into the water.
        const Color foam = look::palette::waterFoam;
        const uint32_t first = mesh->AddVertex(Lift(at - along, y), axis::up, foam.WithAlpha(0.85f));
        mesh->AddVertex(Lift(at + along, y), axis::up, foam.WithAlpha(0.85f));
        mesh->AddVertex(Lift(at + along + down * surfWidth, y), axis::up, foam.WithAlpha(0));
        mesh->AddVertex(Lift(at - along + down * surfWidth, y), axis::up, foam.WithAlpha(0));
        mesh->AddQuad(first + 3, first + 2, first + 1, first);
    };
    const int cells = static_cast<int>(2 * seaReach / surfCell);
    const auto at = [](int i) { return static_cast<float>(i) * surfCell - seaReach; };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const Vec2 here{at(x), at(z)};
            if (std::abs(island::CoastDistance(here)) > surfReach) continue;
            const float h = island::Height(here) - level;
            for (Vec2 step : {Vec2{surfCell, 0}, Vec2{0, surfCell}}) {
                const float next = island::Height(here + step) - level;
                if ((h < 0) == (next < 0)) continue;
                add(here + step * (h / (h - next)));
            }
        }
    }
    return pieces;
}

/// Whether any of the cell's corners or its middle lies under the water.
bool WetCell(Vec2 min) {
    const Vec2 samples[]{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}};
    return std::any_of(std::begin(samples), std::end(samples),
                       [&](Vec2 share) { return island::Height(min + share * volumeCell) < StreetPlan::waterLevel; });
}

}  // namespace

std::vector<Area> WaterAreas() {
    const float half = StreetPlan::worldHalfSize;
    const int cells = static_cast<int>(std::ceil(2 * half / volumeCell));
    const auto corner = [&](int i) { return static_cast<float>(i) * volumeCell - half; };
    std::vector<char> open(static_cast<size_t>(cells * cells));
    const auto at = [&](int x, int z) -> char& { return open[static_cast<size_t>(z * cells + x)]; };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) at(x, z) = WetCell({corner(x), corner(z)});
    }
    // Each box runs as far along x as the water does, then as far along z as the whole run stays water, each within
    // its greatest size.
    std::vector<Area> areas;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            if (!at(x, z)) continue;
            int end = x;
            while (end < cells && end - x < volumeCells && at(end, z)) ++end;
            int last = z + 1;
            while (last < cells && last - z < volumeCells &&
                   std::all_of(&at(x, last), &at(x, last) + (end - x), [](char c) { return c; })) {
                ++last;
            }
            for (int row = z; row < last; ++row) std::fill(&at(x, row), &at(x, row) + (end - x), 0);
            areas.push_back({{corner(x), corner(z)}, {corner(end), corner(last)}});
        }
    }
    // The open sea first, then the strips along the shore.
    std::stable_sort(areas.begin(), areas.end(),
                     [](const Area& a, const Area& b) { return a.Size().x * a.Size().y > b.Size().x * b.Size().y; });
    return areas;
}

void AddSea(Object& city) {
    Object& water = city.AddChild("Water", {0, StreetPlan::waterLevel, 0});
    MeshRenderer& sea = water.Add<MeshRenderer>();
    sea.Set(SeaMesh(), look::Water());
    sea.castsShadows = false;
    auto foam = Material::Make();
    foam->transparent = true;
    foam->castsShadows = false;
    Object& surf = city.AddChild("Surf");
    for (auto& [cell, mesh] : SurfMeshes()) {
        mesh->Refresh();
        MeshRenderer& piece = surf.AddChild(fmt::format("Surf{}_{}", cell.first, cell.second)).Add<MeshRenderer>();
        piece.Set(mesh, foam);
        piece.castsShadows = false;
        piece.cullDistance = surfCullDistance;
    }
}

}  // namespace kestrun::city
