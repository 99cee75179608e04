/*
 * Answers path, nearest-point, wall and ray questions on a baked mesh through Detour's query
 * object. Each question first snaps its free points to the mesh with Locate, and comes back empty
 * or failed when its starting point has no polygon near. A path then takes two steps: a corridor
 * of polygons from start to goal, and the corners of the straightest way through that corridor.
 */
#include <DetourCommon.h>

#include "engine/navigation/detail/nav_mesh_detail.h"

namespace kestrun {
namespace {

constexpr int longestPath = 256;  // polygons

}  // namespace

// A polygon of 0 means that nothing was found, so callers test it before they use the point.
// Points that are not finite are turned away before they reach the library.
NavPlace Locate(const NavMesh::Detail& detail, Vec3 point, Vec3 extents) {
    NavPlace place;
    if (!IsFinite(point) || detail.tiles == 0) return place;
    detail.query->findNearestPoly(Raw(point), Raw(extents), &detail.filter, &place.polygon, Raw(place.point));
    // The library searches by the polygons' bounds, which can reach well below a roof; keep to the box asked for.
    if (glm::any(glm::greaterThan(glm::abs(place.point - point), extents))) return {};
    return place;
}

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

NavMesh::NavMesh(std::unique_ptr<Detail> baked) : detail(std::move(baked)) {}
// Defined here, where Detail is a complete type, because unique_ptr has to see the whole type to
// delete it.
NavMesh::~NavMesh() = default;

int NavMesh::TileCount() const { return detail->tiles; }
uint64_t NavMesh::Fingerprint() const { return detail->fingerprint; }

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    NavPath path;
    const NavPlace start = Locate(*detail, from);
    const NavPlace goal = Locate(*detail, to);
    if (!start.polygon || !goal.polygon) return path;

    dtPolyRef polygons[longestPath];
    int count = 0;
    const dtStatus found = detail->query->findPath(start.polygon, goal.polygon, Raw(start.point), Raw(goal.point),
                                                   &detail->filter, polygons, &count, longestPath);
    if (dtStatusFailed(found) || count == 0) return path;
    // A search that cannot get to the goal, or fills the buffer, still succeeds and yields
    // polygons leading towards it. The last polygon tells the two outcomes apart.
    const bool reached = polygons[count - 1] == goal.polygon && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    Vec3 end = goal.point;
    // The goal's point lies outside the last polygon then, so the path ends at the closest point
    // on that polygon instead.
    if (!reached) detail->query->closestPointOnPoly(polygons[count - 1], Raw(goal.point), Raw(end), nullptr);

    std::vector<Vec3> corners(longestPath);
    int cornerCount = 0;
    detail->query->findStraightPath(Raw(start.point), Raw(end), polygons, count, Raw(corners[0]), nullptr, nullptr,
                                    &cornerCount, longestPath);
    if (cornerCount == 0) return path;
    corners.resize(cornerCount);
    path.corners = std::move(corners);
    path.status = reached ? PathStatus::Complete : PathStatus::Partial;
    return path;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, Vec3 extents) const {
    const NavPlace place = Locate(*detail, point, extents);
    if (!place.polygon) return std::nullopt;
    return place.point;
}

std::optional<NavEdge> NavMesh::NearestEdge(Vec3 point, float radius) const {
    const NavPlace place = Locate(*detail, point);
    if (!place.polygon) return std::nullopt;
    NavEdge edge;
    if (dtStatusFailed(detail->query->findDistanceToWall(place.polygon, Raw(place.point), radius, &detail->filter,
                                                         &edge.distance, Raw(edge.point), Raw(edge.normal)))) {
        return std::nullopt;
    }
    // With no wall in reach the library gives the search radius itself as the distance, so 10 for
    // a radius of 10 means none.
    if (edge.distance >= radius) return std::nullopt;
    return edge;
}

std::optional<NavRayHit> NavMesh::Raycast(Vec3 from, Vec3 to) const {
    const NavPlace start = Locate(*detail, from);
    if (!start.polygon || !IsFinite(to)) return std::nullopt;
    dtRaycastHit hit{};
    if (dtStatusFailed(detail->query->raycast(start.polygon, Raw(start.point), Raw(to), &detail->filter, 0, &hit))) {
        return std::nullopt;
    }
    NavRayHit result;
    // Detour leaves t at the largest float when the ray reaches its end. Otherwise it is the
    // fraction covered: 0.25 on an 8 m ray is a stop after 2 m.
    result.hit = hit.t < 1;
    result.normal = {hit.hitNormal[0], hit.hitNormal[1], hit.hitNormal[2]};
    // The ray runs straight over the surface; stand its stop on the floor there.
    const Vec3 stop = result.hit ? Lerp(start.point, to, hit.t) : to;
    const NavPlace floor = Locate(*detail, stop);
    result.point = floor.polygon ? floor.point : stop;
    return result;
}

}  // namespace kestrun
