/*
 * Gathers the static collision triangles on the given layers from physics and hands them, with the
 * blocked boxes, to Bake.
 */
#include "engine/navigation/nav_mesh.h"

namespace kestrun {

std::shared_ptr<NavMesh> NavMesh::BakeFromScene(LayerMask layers, std::vector<Bounds> blocked,
                                                const NavBakeSettings& settings) {
    NavBakeInput input;
    Physics::CollectStaticGeometry(layers, input.vertices, input.triangles);
    input.blocked = std::move(blocked);
    return Bake(input, settings);
}

}  // namespace kestrun
