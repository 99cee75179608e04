/*
 * Gathers the route from its children and works out which index follows another. It holds no
 * walker's progress: each walker brings its own index and direction, so several can share one
 * route.
 */
#include "game/world/waypoint_group.h"

namespace kestrun::game {

void WaypointGroup::Started() {
    wayPoints.clear();
    for (Object* child : Self().Children()) wayPoints.emplace_back(*child);
}

int WaypointGroup::IndexOf(const Object& waypoint) const {
    for (size_t i = 0; i < wayPoints.size(); ++i) {
        if (wayPoints[i].Get() == &waypoint) return static_cast<int>(i);
    }
    return -1;
}

int WaypointGroup::NextIndex(int n, bool& countBackwards, bool loop) const {
    const int count = static_cast<int>(wayPoints.size());
    if (count < 2) return n;
    // Comes before the direction is looked at, so a loop leaves the last waypoint without turning
    // `countBackwards`.
    if (loop && n >= count - 1) return 0;
    if (!countBackwards) {
        if (n < count - 1) return n + 1;
        countBackwards = true;
        return n - 1;
    }
    if (n > 0) return n - 1;
    countBackwards = false;
    // Index 1 exists, as shorter routes returned above.
    return 1;
}

}  // namespace kestrun::game
