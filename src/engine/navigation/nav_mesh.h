/// The walkable surface of a world, baked from its static geometry, and the questions asked of it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/physics.h"

namespace kestrun {

/// What to bake from, in world space. Triangles may wind either way; their slope alone makes them walkable.
struct NavBakeInput {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;  ///< three vertex indices each
    /// Space that no path may cross even where a floor lies inside, such as the insides of buildings.
    std::vector<Bounds> blocked;
};

struct NavBakeSettings {
    float cellSize = 0.5f;     ///< m across a voxel
    float cellHeight = 0.2f;   ///< m up a voxel
    float agentHeight = 2;     ///< m of headroom a walker needs
    float agentRadius = 0.5f;  ///< m kept clear of walls
    float agentClimb = 0.4f;   ///< m of step that can be walked up
    float maxSlope = 45;       ///< degrees from level
    int tileCells = 64;        ///< voxels along a tile's side
    float edgeError = 1.3f;    ///< m by which an outline may stray from the voxels
    float detailSpacing = 6;   ///< cells between height samples of the detail mesh
    float detailError = 1;     ///< cell heights by which the detail mesh may stray from the voxels
    int threads = 0;           ///< 0 uses every real core; the result is the same on any number
};

enum class PathStatus { Complete, Partial, Failed };

/// A partial path ends at the reachable point nearest the goal; a failed one has no corners.
struct NavPath {
    PathStatus status = PathStatus::Failed;
    std::vector<Vec3> corners;  ///< from the start to the end, both included

    float Length() const;
};

struct NavEdge {
    Vec3 point;   ///< the nearest point on the wall
    Vec3 normal;  ///< level, pointing away from the wall
    float distance = 0;
};

struct NavRayHit {
    bool hit = false;  ///< false when the ray ran its length on the mesh
    Vec3 point;        ///< where it stopped
    Vec3 normal;       ///< the wall's level normal, when it hit one
};

/// Main thread only, apart from `Bake`, which may run on any thread.
class NavMesh {
public:
    /// How far from a point to look for the mesh, as half a box: m across and m up or down.
    static constexpr Vec3 searchExtents{2, 4, 2};

    static std::shared_ptr<NavMesh> Bake(const NavBakeInput& input, const NavBakeSettings& settings = {});
    /// Bakes the static, solid colliders of the loaded scenes on those layers. Main thread only.
    static std::shared_ptr<NavMesh> BakeFromScene(LayerMask layers, std::vector<Bounds> blocked = {},
                                                  const NavBakeSettings& settings = {});
    ~NavMesh();

    int TileCount() const;
    /// A digest of the baked data, alike for alike bakes.
    uint64_t Fingerprint() const;

    NavPath FindPath(Vec3 from, Vec3 to) const;
    std::optional<Vec3> NearestPoint(Vec3 point, Vec3 extents = searchExtents) const;
    /// The wall nearest a point on the mesh, within `radius` m.
    std::optional<NavEdge> NearestEdge(Vec3 point, float radius = 10) const;
    /// Walks the mesh surface in a straight line; empty when `from` is off the mesh.
    std::optional<NavRayHit> Raycast(Vec3 from, Vec3 to) const;

    /// What the navigation library holds; opaque outside the engine's navigation sources.
    struct Detail;

private:
    friend class NavigationSystem;

    explicit NavMesh(std::unique_ptr<Detail> detail);
    Detail& Internals() const { return *detail; }

    std::unique_ptr<Detail> detail;
};

}  // namespace kestrun
