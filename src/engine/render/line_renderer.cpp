/*
 * Enrols lines and sprites while they are enabled, which is how the effects pass finds them, and
 * gives a line's points in world space, copied as they are or transformed by its object.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/detail/enrolment.h"

namespace kestrun {

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (inWorldSpace) return points;
    std::vector<Vec3> world;
    world.reserve(points.size());
    for (const Vec3& point : points) world.push_back(Self().PointToWorld(point));
    return world;
}

void LineRenderer::Enabled() { detail::Enrolment<LineRenderer>::Join(*this); }

void LineRenderer::Disabled() { detail::Enrolment<LineRenderer>::Leave(*this); }

void Sprite::Enabled() { detail::Enrolment<Sprite>::Join(*this); }

void Sprite::Disabled() { detail::Enrolment<Sprite>::Leave(*this); }

}  // namespace kestrun
