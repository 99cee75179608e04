/// A route for people to walk: its waypoints are its own children, in child order, gathered when it starts.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun::game {

class WaypointGroup : public Component {
public:
    std::vector<Ref<Object>> wayPoints;

    /// The waypoint's place in the route; -1 when it is not on it.
    int IndexOf(const Object& waypoint) const;

protected:
    void Started() override;
};

}  // namespace kestrun::game
