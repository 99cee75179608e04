/*
 * Turns triangles into Detour tile data, one square tile at a time. SortTriangles must run first:
 * it rates each triangle's slope and lists the triangles that touch each tile. BakeTile then only
 * reads that grid, taking its tile from voxels through regions, contours and polygons to the bytes
 * that Detour loads. An empty result stands for a tile without walkable ground and also for a
 * later step that failed; only a failure to make the voxels throws.
 */
#include <stdexcept>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/detail/nav_mesh_detail.h"
#include "engine/navigation/detail/tile_bake.h"

namespace kestrun {
namespace {

// One deleter for the Recast types used here, as each has to go back through its own free
// function.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, RecastFree>;

// The absolute value makes the winding irrelevant. At a maxSlope of 45 the normal's upward part
// must be at least 0.707, so a 30 degree ramp with 0.866 passes and a 60 degree one with 0.5 does
// not.
unsigned char AreaOf(const Vec3& a, const Vec3& b, const Vec3& c, float maxSlope) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    return std::abs(normal.y) >= Cos(maxSlope) ? RC_WALKABLE_AREA : RC_NULL_AREA;
}

}  // namespace

void SortTriangles(BakeGrid& grid) {
    const auto& v = grid.input.vertices;
    const auto& t = grid.input.triangles;
    // Tiles are voxelized with a border around them, so a triangle also belongs to tiles whose
    // border it merely touches.
    const float reach = grid.border * grid.settings.cellSize;
    grid.trianglesOfTile.resize(size_t(grid.tilesX) * grid.tilesZ);
    // Areas are appended in triangle order, so areas[i / 3] belongs to the triangle starting at
    // index i. An index beyond the vertices makes at() throw, and one or two left over at the end
    // are ignored.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec3 &a = v.at(t[i]), &b = v.at(t[i + 1]), &c = v.at(t[i + 2]);
        grid.areas.push_back(AreaOf(a, b, c, grid.settings.maxSlope));
        const Vec3 low = (glm::min(glm::min(a, b), c) - grid.extent.min - reach) / grid.TileWidth();
        const Vec3 high = (glm::max(glm::max(a, b), c) - grid.extent.min + reach) / grid.TileWidth();
        for (int z = std::max(0, int(low.z)); z <= std::min(grid.tilesZ - 1, int(high.z)); ++z) {
            for (int x = std::max(0, int(low.x)); x <= std::min(grid.tilesX - 1, int(high.x)); ++x) {
                grid.trianglesOfTile[size_t(z) * grid.tilesX + x].push_back(int(i / 3));
            }
        }
    }
}

TileData BakeTile(const BakeGrid& grid, int tileX, int tileZ) {
    const auto& chosen = grid.trianglesOfTile[size_t(tileZ) * grid.tilesX + tileX];
    if (chosen.empty()) return {};
    const NavBakeSettings& s = grid.settings;
    rcContext context(false);

    // Climb is rounded down, height and radius up, so that voxels never grant more than the
    // settings allow. The defaults give 2 voxels of climb, 10 of headroom and 1 of radius.
    const int climb = int(std::floor(s.agentClimb / s.cellHeight));
    const int height = int(std::ceil(s.agentHeight / s.cellHeight));
    const int radius = int(std::ceil(s.agentRadius / s.cellSize));
    const Bounds tile = grid.TileBounds(tileX, tileZ);
    const Vec3 margin{grid.border * s.cellSize, 0, grid.border * s.cellSize};
    const Vec3 low = tile.min - margin, high = tile.max + margin;
    const int cells = s.tileCells + 2 * grid.border;

    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, cells, cells, Raw(low), Raw(high), s.cellSize, s.cellHeight)) {
        throw std::runtime_error("a navigation tile's voxels could not be made");
    }
    std::vector<int> indices;
    std::vector<unsigned char> areas;
    // The indices still point into the whole vertex array, which is passed along entire, so
    // nothing needs renumbering.
    for (int triangle : chosen) {
        const uint32_t* corners = grid.input.triangles.data() + size_t(triangle) * 3;
        indices.insert(indices.end(), corners, corners + 3);
        areas.push_back(grid.areas[triangle]);
    }
    rcRasterizeTriangles(&context, Raw(grid.input.vertices[0]), int(grid.input.vertices.size()), indices.data(),
                         areas.data(), int(areas.size()), *solid, climb);
    // This filter makes low obstacles walkable, while the next two take away ledges and spots
    // without headroom. It has to come first, or it would work on ground already thinned out by
    // them.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterLedgeSpans(&context, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&context, height, climb, *solid, *compact)) return {};
    // Erosion keeps the agent's radius clear of walls. The blocked boxes are marked after it, so
    // they are cut out at their own size, without that clearance.
    rcErodeWalkableArea(&context, radius, *compact);
    for (const Bounds& box : grid.input.blocked) {
        rcMarkBoxArea(&context, Raw(box.min), Raw(box.max), RC_NULL_AREA, *compact);
    }
    // Counted in cells, so their real size follows cellSize: at 0.5 m across, 8 cells cover 2 m²
    // and 20 cover 5 m².
    constexpr int smallestIsland = 8, mergedRegion = 20;  // cells
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, grid.border, smallestIsland, mergedRegion)) {
        return {};
    }
    Owned<rcContourSet> contours(rcAllocContourSet());
    const int longestEdge = int(12 / s.cellSize);  // 12 m
    if (!rcBuildContours(&context, *compact, s.edgeError, longestEdge, *contours) || contours->nconts == 0) return {};
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons)) return {};
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Spacing and error are set in cells but wanted in metres here: the defaults become 3 m and
    // 0.2 m.
    if (!rcBuildPolyMeshDetail(&context, *polygons, *compact, s.detailSpacing * s.cellSize,
                               s.detailError * s.cellHeight, *detail)) {
        return {};
    }
    // The comparison stores 1 or 0. A polygon with flags of 0 matches no filter's include mask, so
    // queries pass it over.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tileX;
    params.tileY = tileZ;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    // A voxel's top lies up to a cell above the floor it stands for, and a flat floor's always a whole cell above:
    // lower the mesh by one, so that it lies on the floor.
    params.bmin[1] -= s.cellHeight;
    params.bmax[1] -= s.cellHeight;
    // Polygon vertices are counted from bmin and sink along with it, but detail vertices carry
    // heights of their own and must be lowered one by one.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= s.cellHeight;
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (polygons->npolys == 0 || !dtCreateNavMeshData(&params, &bytes, &size)) return {};
    return {std::unique_ptr<unsigned char, DetourFree>(bytes), size};
}

}  // namespace kestrun
