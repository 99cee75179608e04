/// The city's lanes as traffic and walkers read them: a directed graph of car lanes, and the pavements' network.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace kestrun::city {

/// One way along a street, or a turn through a junction. Cars drive from the first point to the last.
struct CarLane {
    std::vector<Vec3> points;  ///< on the road's surface, at least two
    float width = 4;           ///< m
    float speedLimit = 14;     ///< m/s
    bool inJunction = false;   ///< a turn or a crossing of a junction rather than a stretch of street
    /// The lanes that a car may take from this one's last point; each starts where this one ends.
    std::vector<int> next;

    float Length() const;
};

/// The middle lines of the pavements and the crossings between them. Links go both ways.
struct WalkNetwork {
    struct Link {
        int from = 0;
        int to = 0;
        bool crossing = false;  ///< over a carriageway, on a zebra crossing
    };

    std::vector<Vec3> points;
    std::vector<Link> links;
    float width = 2.5f;  ///< m that walkers may spread across

    /// For each point, the points one link away.
    std::vector<std::vector<int>> Neighbours() const;
    /// The point nearest to `position` on the level, or -1 when there is none.
    int Nearest(Vec3 position) const;
};

}  // namespace kestrun::city
