/// The physics world's settings: gravity, which layers meet, which colliders ignore each other, and what it holds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace kestrun {

class Collider;

/// A set of layers, a bit for each.
using LayerMask = uint32_t;
inline constexpr LayerMask everyLayer = 0xFFFFFFFF;
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

/// The world steps once for each of the engine's physics steps, by `Time::Delta()`. Contacts are delivered after the
/// step. Changes here hold from the next step and the next query.
struct Physics {
    static constexpr Vec3 defaultGravity{0, -9.81f, 0};  // m/s²

    static Vec3 Gravity();

    /// Every pair of layers meets until told otherwise. A layer outside 0..31 is a fault.
    static void SetLayersCollide(int a, int b, bool collide);
    static bool LayersCollide(int a, int b);
    /// The layers that meet `layer`.
    static LayerMask CollisionMask(int layer);

    /// Two colliders that ignore each other neither touch nor trigger. Colliders of one body are ignored as a body.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);

    /// Appends the world-space triangles of the static, solid colliders on those layers, for baking navigation.
    /// Boxes give 12 triangles, and so do spheres and capsules, as the boxes around them. `indices` count from the
    /// start of `vertices`.
    static void CollectStaticGeometry(LayerMask layers, std::vector<Vec3>& vertices, std::vector<uint32_t>& indices);
};

}  // namespace kestrun
