#include "engine/navigation/nav_obstacle.h"

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/navigation/navigation_system.h"

namespace kestrun {
namespace {

/// m by which an outline is taken smaller when a segment is tried against it, so that one along an edge or
/// through a corner does not count as running through.
constexpr float edgeSlack = 0.01f;

}  // namespace

void NavObstacle::Enabled() { SystemOf<NavigationSystem>().Join(*this); }
void NavObstacle::Disabled() { SystemOf<NavigationSystem>().Leave(*this); }

NavObstacle::Outline NavObstacle::OutlineOf(float margin) const {
    const Object& body = Self();
    const Vec3 extent = glm::abs(size * body.WorldScale());
    // Level whichever way the body leans, so that a car on its side still has an outline.
    const Quat heading = YawRotation(body.Yaw());
    return {.middle = body.PointToWorld(center),
            .across = heading * axis::right,
            .along = heading * axis::forward,
            .halfAcross = extent.x / 2 + margin,
            .halfAlong = extent.z / 2 + margin};
}

float NavObstacle::Outline::Gap(Vec3 point) const {
    const Vec3 offset = point - middle;
    return std::max(std::abs(Dot(offset, across)) - halfAcross, std::abs(Dot(offset, along)) - halfAlong);
}

bool NavObstacle::Outline::Crosses(Vec3 from, Vec3 to) const {
    // The segment clipped to the outline, one pair of sides at a time.
    const Vec3 start = from - middle, step = to - from;
    float enter = 0, leave = 1;
    for (const auto& [side, half] :
         {std::pair{across, halfAcross - edgeSlack}, std::pair{along, halfAlong - edgeSlack}}) {
        const float origin = Dot(start, side), rate = Dot(step, side);
        if (std::abs(rate) < 1e-6f) {
            if (std::abs(origin) >= half) return false;
            continue;
        }
        const float a = (-half - origin) / rate, b = (half - origin) / rate;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return leave > enter;
}

std::array<Vec3, 4> NavObstacle::Outline::Corners() const {
    const Vec3 x = across * halfAcross, z = along * halfAlong;
    return {middle - x - z, middle + x - z, middle + x + z, middle - x + z};
}

}  // namespace kestrun
