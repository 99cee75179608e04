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
    /// The waypoint after the one at `n` for a walker going back and forth (0, 1, 2, 1, 0 ...), whose direction
    /// `countBackwards` holds and is turned at each end; from the last one a `loop` goes back to the first. A
    /// route of fewer than two waypoints keeps `n`.
    int NextIndex(int n, bool& countBackwards, bool loop = false) const;

protected:
    void Started() override;
};

}  // namespace kestrun::game
