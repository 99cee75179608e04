/// What a baked mesh holds in the navigation library's terms. Only the engine's navigation sources include this.
#pragma once

#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.h"

namespace kestrun {

inline constexpr unsigned short walkableFlag = 1;

struct NavMeshFree {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct NavMesh::Detail {
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshFree> query;
    dtQueryFilter filter;
    Bounds extent;
    uint64_t fingerprint = 0;
    int tiles = 0;
};

struct NavPlace {
    dtPolyRef polygon = 0;  ///< 0 when none was found
    Vec3 point;
};

/// The nearest point on the mesh within a box of those half extents; none for a point that is not finite.
NavPlace Locate(const NavMesh::Detail& detail, Vec3 point, Vec3 extents = NavMesh::searchExtents);

/// Our vectors are laid out as the library's float triples.
inline const float* Raw(const Vec3& v) { return &v.x; }
inline float* Raw(Vec3& v) { return &v.x; }

}  // namespace kestrun
