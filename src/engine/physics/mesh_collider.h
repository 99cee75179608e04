/// A static shape made of triangles: the ground, buildings, anything that never moves by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace kestrun {

/// Triangles in the object's own frame. Share one between colliders that have the same shape.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  ///< three a triangle, either winding: both faces are solid
};

/// It may belong to a kinematic body, but not to a dynamic one, which refuses it with a fault.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& Mesh() const { return mesh; }
    /// A mesh with no triangle, an index out of range or a vertex that is not finite is refused with a fault.
    void SetMesh(std::shared_ptr<const TriangleMesh> triangles);

private:
    std::unique_ptr<detail::Shape> MakeShape(Vec3 scale) const override;

    std::shared_ptr<const TriangleMesh> mesh;
};

}  // namespace kestrun
