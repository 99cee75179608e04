#include "engine/render/detail/sight.h"

namespace kestrun::detail {

Frustum Frustum::Of(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    // Each plane is the last row plus or minus another, for clip space from -w to w.
    for (int axis = 0; axis < 3; ++axis) {
        frustum.planes[axis * 2] = rows[3] + rows[axis];
        frustum.planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    for (Vec4& plane : frustum.planes) plane /= Length(Vec3(plane));
    return frustum;
}

bool Frustum::Overlaps(const Bounds& bounds) const {
    for (const Vec4& plane : planes) {
        // The corner that lies farthest along the plane's normal.
        const Vec3 farthest = glm::mix(bounds.min, bounds.max, glm::greaterThan(Vec3(plane), Vec3(0)));
        if (Dot(Vec3(plane), farthest) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace kestrun::detail
