/*
 * Checks a triangle mesh and builds a Bullet triangle shape from a scaled copy of it. `SetMesh`
 * lets in only meshes that `MakeShape` can hand to Bullet without further checks, and a refused
 * mesh leaves the earlier one in place. Bullet reads the arrays through plain pointers, so the
 * returned `Shape` owns the copies along with the shape.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/fault.h"
#include "engine/physics/detail/state.h"

namespace kestrun {

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> triangles) {
    const auto refuse = [&](const char* why) {
        Faults::Report(fmt::format("{}: a mesh collider was given a mesh {}", Self().Path(), why));
    };
    // Seven indices are refused, as one is left over after two triangles.
    if (!triangles || triangles->indices.empty() || triangles->indices.size() % 3 != 0) {
        return refuse("without whole triangles");
    }
    const auto count = triangles->vertices.size();
    // With 4 vertices the indices may be 0 to 3; a larger one would have Bullet read past the
    // array.
    if (std::ranges::any_of(triangles->indices, [&](uint32_t index) { return index >= count; })) {
        return refuse("with an index out of range");
    }
    if (!std::ranges::all_of(triangles->vertices, [](Vec3 v) { return IsFinite(v); })) {
        return refuse("with a vertex that is not finite");
    }
    mesh = std::move(triangles);
    Reshape();
}

std::unique_ptr<detail::Shape> MeshCollider::MakeShape(Vec3 scale) const {
    if (!mesh) return nullptr;
    // The axis nearest zero decides, whatever its sign: for (2, -3, 0.5) the value tested is 0.5.
    if (!Accepts(std::min({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), "scale")) return nullptr;
    auto made = std::make_unique<detail::Shape>();
    made->vertices.reserve(mesh->vertices.size());
    for (Vec3 vertex : mesh->vertices) made->vertices.push_back(detail::ToBullet(vertex * scale));
    made->indices.assign(mesh->indices.begin(), mesh->indices.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(made->indices.size() / 3);
    // Both vectors must be full by now, since growing one later could move its data away from
    // these pointers.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(made->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(made->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(made->vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    made->triangles = std::make_unique<btTriangleIndexVertexArray>();
    made->triangles->addIndexedMesh(part, PHY_INTEGER);
    made->shape = std::make_unique<btBvhTriangleMeshShape>(made->triangles.get(), true);
    return made;
}

}  // namespace kestrun
