/// What the kits' small test worlds stand on: a flat floor and plain boxes.
#pragma once

#include <memory>
#include <string_view>

#include "engine/physics/colliders.h"
#include "engine/physics/mesh_collider.h"
#include "support/engine_test.h"

namespace kestrun {

class KitWorldTest : public EngineTest {
protected:
    /// A flat square of two triangles, its top at y = 0, reaching `half` m from its middle to each edge.
    Object& Floor(float half) {
        auto mesh = std::make_shared<TriangleMesh>();
        mesh->vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        Object& floor = NewObject("floor");
        floor.Add<MeshCollider>().SetMesh(mesh);
        return floor;
    }
    Object& Floor() { return Floor(floorHalf); }

    Object& Box(std::string_view name, Vec3 position, Vec3 size, Quat rotation = {}) {
        Object& box = NewObject(name, {position, rotation});
        box.Add<BoxCollider>().SetSize(size);
        return box;
    }

    float floorHalf = 60;  // m: room enough for what a world's tests do on it
};

}  // namespace kestrun
