/// Plain stand-ins for props seen from afar, made from the props' own meshes so that they keep their size and colours.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace kestrun::city {

/// A tree as a trunk and a crown of a few facets. The crown is what lies from `leavesFrom` up, about where its leaves
/// gather, as wide as they reach at the height where they reach furthest; the trunk leans up into it. None for a mesh
/// with nothing that high, such as a felled tree.
std::shared_ptr<Mesh> FarTree(const Mesh& tree, float leavesFrom);

}  // namespace kestrun::city
