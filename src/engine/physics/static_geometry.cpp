/*
 * Gathers the world's static, solid, standalone colliders on the chosen layers as one list of
 * triangles in world space. CollectStaticGeometry syncs the world, then walks Bullet's objects and
 * handles each by its shape: meshes give their own triangles, boxes their faces, and other shapes
 * the box around them. Results are appended to both vectors, so indices count from what is already
 * there.
 */
#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/physics.h"

namespace kestrun {

using detail::FromBullet;

namespace {

/// Collects a triangle mesh's triangles in world space.
struct TriangleCollector : btTriangleCallback {
    const btTransform* pose;
    std::vector<Vec3>* vertices;
    std::vector<uint32_t>* indices;

    void processTriangle(btVector3* corners, int, int) override {
        for (int i = 0; i < 3; ++i) {
            // The index is taken before the vertex is added, so it names that vertex. Corners are
            // not shared between triangles: with 4 vertices present, the next triangle gets 4, 5
            // and 6.
            indices->push_back(static_cast<uint32_t>(vertices->size()));
            vertices->push_back(FromBullet((*pose)(corners[i])));
        }
    }
};

void AppendBox(const btTransform& pose, const btVector3& low, const btVector3& high, std::vector<Vec3>& vertices,
               std::vector<uint32_t>& indices) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // The bits of corner choose high or low on x, y and z. Corner 5 is binary 101, so it has high
    // x, low y and high z.
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 local(corner & 1 ? high.x() : low.x(), corner & 2 ? high.y() : low.y(),
                              corner & 4 ? high.z() : low.z());
        vertices.push_back(FromBullet(pose(local)));
    }
    // Two triangles for each face, wound clockwise seen from outside.
    static constexpr uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& face : faces) {
        for (uint32_t corner : face) indices.push_back(first + corner);
    }
}

}  // namespace

void Physics::CollectStaticGeometry(LayerMask layers, std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) {
    detail::PhysicsWorld& world = detail::PhysicsWorld::Get();
    world.Sync();
    const btCollisionObjectArray& objects = world.Bullet().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& object = *objects[i];
        // Without contact response an object is a trigger, which blocks nothing.
        if (!object.isStaticObject() || !object.hasContactResponse()) continue;
        if (object.getUserIndex() != detail::standaloneItem || !(layers & LayerBit(object.getUserIndex2()))) continue;
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        if (const auto* mesh = dynamic_cast<const btConcaveShape*>(&shape)) {
            TriangleCollector collect;
            collect.pose = &pose;
            collect.vertices = &vertices;
            collect.indices = &indices;
            // Bounds this large take in the whole mesh.
            const btVector3 big(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            mesh->processAllTriangles(&collect, -big, big);
        } else if (const auto* box = dynamic_cast<const btBoxShape*>(&shape)) {
            // Bullet keeps the margin inside a box's size, so leaving it out would shrink the box.
            const btVector3 half = box->getHalfExtentsWithMargin();
            AppendBox(pose, -half, half, vertices, indices);
        } else {
            btVector3 low, high;
            // Bounds are taken with the identity and posed afterwards, so the box turns with the
            // object. A sphere of radius 1 becomes a cube 2 m wide.
            shape.getAabb(btTransform::getIdentity(), low, high);
            AppendBox(pose, low, high, vertices, indices);
        }
    }
}

}  // namespace kestrun
