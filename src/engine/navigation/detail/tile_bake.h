/// Baking one tile of a navigation mesh. Only the engine's navigation sources include this.
#pragma once

#include <memory>
#include <vector>

#include <DetourAlloc.h>

#include "engine/navigation/nav_mesh.h"

namespace kestrun {

struct DetourFree {
    void operator()(unsigned char* bytes) const { dtFree(bytes); }
};

struct TileData {
    std::unique_ptr<unsigned char, DetourFree> bytes;  ///< the mesh takes it over
    int size = 0;
};

/// The tiles that a bake cuts its input into.
struct BakeGrid {
    const NavBakeInput& input;
    const NavBakeSettings& settings;
    Bounds extent;
    int tilesX = 0, tilesZ = 0;
    int border = 0;  ///< cells baked beyond a tile's edge, so that tiles meet cleanly
    std::vector<unsigned char> areas;
    std::vector<std::vector<int>> trianglesOfTile;  ///< indices of the triangles that reach into each tile

    float TileWidth() const { return settings.tileCells * settings.cellSize; }
    Bounds TileBounds(int x, int z) const {
        const Vec3 low = extent.min + Vec3{x * TileWidth(), 0, z * TileWidth()};
        return {WithY(low, extent.min.y), Vec3{low.x + TileWidth(), extent.max.y, low.z + TileWidth()}};
    }
};

/// Fills in `areas` and `trianglesOfTile`.
void SortTriangles(BakeGrid& grid);
/// Safe to run on any thread; empty for a tile with nothing walkable.
TileData BakeTile(const BakeGrid& grid, int tileX, int tileZ);

}  // namespace kestrun
