// Each tile is baked on its own, by whichever worker takes it, and the tiles join the mesh in a fixed order, so the
// result is the same on any number of threads.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include "engine/core/static.h"
#include "engine/navigation/detail/nav_mesh_detail.h"
#include "engine/navigation/detail/tile_bake.h"
#include "engine/platform/device.h"

namespace kestrun {
namespace {

uint64_t Digest(uint64_t hash, const unsigned char* bytes, int size) {
    constexpr uint64_t prime = 1099511628211u;  // FNV-1a
    for (int i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * prime;
    return hash;
}

/// A digest of plain values of floats and integers, eight bytes at a time: a city's input is tens of megabytes.
template <class T>
uint64_t DigestWords(uint64_t hash, const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    const size_t size = values.size() * sizeof(T);
    const auto mix = [&](uint64_t word) {
        hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
        hash ^= hash >> 29;
    };
    mix(size);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        mix(word);
    }
    uint64_t rest = 0;
    if (i < size) std::memcpy(&rest, bytes + i, size - i);  // an empty list has no bytes to copy from
    mix(rest);
    return hash;
}

uint64_t SourceDigest(const NavBakeInput& input, const NavBakeSettings& settings) {
    uint64_t hash = DigestWords(14695981039346656037u, input.vertices);
    hash = DigestWords(hash, input.triangles);
    hash = DigestWords(hash, input.blocked);
    return DigestWords(hash, std::vector<NavBakeSettings>{settings});
}

/// The latest bake and a digest of what it was made from. Coming back to the same world takes it again, since
/// a city's bake is the longest part of its load; a mesh is never changed once baked, so sharing it is safe.
struct LatestBake {
    uint64_t source = 0;
    std::shared_ptr<NavMesh> mesh;
};
Static<LatestBake> latestBake;
std::mutex latestBakeLock;  // bakes may run on any thread

int Log2Ceiling(unsigned value) {
    int bits = 0;
    while ((1u << bits) < value) ++bits;
    return bits;
}

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Bake(const NavBakeInput& input, const NavBakeSettings& settings) {
    const uint64_t source = SourceDigest(input, settings);
    {
        const std::scoped_lock hold(latestBakeLock);
        if (latestBake.mesh && latestBake.source == source) return latestBake.mesh;
    }
    auto detail = std::make_unique<Detail>();
    BakeGrid grid{input, settings};
    for (const Vec3& vertex : input.vertices) {
        if (!IsFinite(vertex)) throw std::invalid_argument("a navigation vertex is not finite");
        grid.extent.Include(vertex);
    }
    if (input.triangles.size() % 3 != 0) throw std::invalid_argument("a navigation triangle lacks a corner");
    for (uint32_t index : input.triangles) {
        if (index >= input.vertices.size()) throw std::invalid_argument("a navigation triangle names a missing vertex");
    }
    if (grid.extent.IsEmpty()) grid.extent = {Vec3{}, Vec3{}};
    grid.tilesX = std::max(1, int(std::ceil(grid.extent.Size().x / grid.TileWidth())));
    grid.tilesZ = std::max(1, int(std::ceil(grid.extent.Size().z / grid.TileWidth())));
    grid.border = int(std::ceil(settings.agentRadius / settings.cellSize)) + 3;
    SortTriangles(grid);

    const int tileCount = grid.tilesX * grid.tilesZ;
    std::vector<TileData> tiles(tileCount);
    std::atomic<int> next = 0;
    std::vector<std::string> failures(tileCount);
    const auto work = [&] {
        for (int i = next++; i < tileCount; i = next++) {
            try {
                tiles[i] = BakeTile(grid, i % grid.tilesX, i / grid.tilesX);
            } catch (const std::exception& error) {
                failures[i] = error.what();
            }
        }
    };
    const int threads =
        std::clamp(settings.threads > 0 ? settings.threads : Device::RealProcessorCount(), 1, tileCount);
    std::vector<std::jthread> workers;
    for (int i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
    workers.clear();
    for (const std::string& failure : failures) {
        if (!failure.empty()) throw std::runtime_error(failure);
    }

    const int tileBits = std::min(Log2Ceiling(unsigned(tileCount)), 14);
    dtNavMeshParams params{};
    dtVcopy(params.orig, Raw(grid.extent.min));
    params.tileWidth = params.tileHeight = grid.TileWidth();
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    detail->mesh.reset(dtAllocNavMesh());
    detail->query.reset(dtAllocNavMeshQuery());
    if (!detail->mesh || dtStatusFailed(detail->mesh->init(&params))) {
        throw std::runtime_error("the navigation mesh could not be made");
    }
    detail->fingerprint = 14695981039346656037u;
    for (TileData& tile : tiles) {
        if (!tile.bytes) continue;
        detail->fingerprint = Digest(detail->fingerprint, tile.bytes.get(), tile.size);
        if (dtStatusFailed(detail->mesh->addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            throw std::runtime_error("a navigation tile did not fit the mesh");
        }
        tile.bytes.release();
        ++detail->tiles;
    }
    constexpr int searchNodes = 4096;
    if (dtStatusFailed(detail->query->init(detail->mesh.get(), searchNodes))) {
        throw std::runtime_error("the navigation search could not be made");
    }
    detail->filter.setIncludeFlags(walkableFlag);
    detail->extent = grid.extent;
    auto mesh = std::shared_ptr<NavMesh>(new NavMesh(std::move(detail)));
    const std::scoped_lock hold(latestBakeLock);
    latestBake = LatestBake{source, mesh};
    return mesh;
}

}  // namespace kestrun
