/// What the cameras see: the test that drawing makes, and the word to skinned bodies that are seen, which comes
/// whether or not anything draws.
#pragma once

#include <array>
#include <vector>

#include "engine/core/system.h"
#include "engine/math/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace kestrun::detail {

/// Six planes that face inwards, as (normal, distance).
struct Frustum {
    std::array<Vec4, 6> planes;

    static Frustum Of(const Mat4& viewProjection);
    bool Overlaps(const Bounds& bounds) const;
};

/// How far from `eye`, in m, something on `layer` within `bounds` is seen through `frustum`; -1 when it is not, for
/// a layer outside `layerMask`, or beyond `camera`'s distance for the layer or beyond `cullDistance` (0 for none).
float SeenDistance(const Frustum& frustum, Vec3 eye, uint32_t layerMask, const Camera* camera, int layer,
                   const Bounds& bounds, float cullDistance);

/// Tells each skinned body that an enabled camera sees, once a frame. What is seen is posed, and a posed body moves
/// the colliders on its bones, so this runs whether or not anything draws: a run that is drawn plays the same as one
/// that is not.
class SightSystem final : public System {
public:
    void Run(Phase phase) override;

private:
    std::vector<SkinnedMeshRenderer*> seen;
};

}  // namespace kestrun::detail
