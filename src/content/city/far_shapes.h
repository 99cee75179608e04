/// Plain stand-ins for props seen from afar, made from the props' own meshes so that they keep their size and colours.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace kestrun::city {

/// A tree as a trunk and a crown of a few facets: the crown as wide as the tree's at the height where it is widest.
std::shared_ptr<Mesh> FarTree(const Mesh& tree);

}  // namespace kestrun::city
