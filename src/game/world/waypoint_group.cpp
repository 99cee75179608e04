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

}  // namespace kestrun::game
