/*
 * Measures car lanes and searches the pavement network, working each answer out afresh from the
 * points and links.
 */
#include "content/city/lane_graph.h"

#include <limits>

namespace kestrun::city {

float CarLane::Length() const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

// Each link is entered at both ends, so a link listed twice repeats its neighbours; a point
// without links keeps an empty list.
std::vector<std::vector<int>> WalkNetwork::Neighbours() const {
    std::vector<std::vector<int>> neighbours(points.size());
    for (const Link& link : links) {
        neighbours[link.from].push_back(link.to);
        neighbours[link.to].push_back(link.from);
    }
    return neighbours;
}

int WalkNetwork::Nearest(Vec3 position) const {
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        const float distance = FlatDistance(points[i], position);
        // Strictly less, so the first of equally near points wins.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

}  // namespace kestrun::city
