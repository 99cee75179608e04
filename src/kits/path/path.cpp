/*
 * Rebuilds the route's legs in the world for each query, so a moved object or edited points count
 * at once, and lets LegAt find the leg and the offset on it for PointAt and DirectionAt.
 */
#include "kits/path/path.h"

#include <cmath>

namespace kestrun::path {

std::vector<Path::Leg> Path::Legs(float& length) const {
    std::vector<Leg> legs;
    length = 0;
    const size_t count = points.size();
    // Three points give two legs when open and three when closed; the modulo below leads the last
    // leg back to point 0.
    const size_t legCount = count < 2 ? 0 : closed ? count : count - 1;
    for (size_t i = 0; i < legCount; ++i) {
        const Vec3 from = Self().PointToWorld(points[i]);
        const Vec3 to = Self().PointToWorld(points[(i + 1) % count]);
        legs.push_back({from, to, length});
        length += Distance(from, to);
    }
    return legs;
}

const Path::Leg* Path::LegAt(const std::vector<Leg>& legs, float length, float& distance) const {
    if (legs.empty()) return nullptr;
    if (closed && length > 0) {
        // fmod keeps the sign: with length 10, 12 gives 2, but -3 stays -3 and needs the length
        // added to give 7.
        distance = std::fmod(distance, length);
        if (distance < 0) distance += length;
    } else {
        distance = Clamp(distance, 0, length);
    }
    const Leg* leg = &legs.front();
    // Starts ascend, so the last match wins, and a distance right on a corner belongs to the leg
    // that leaves it.
    for (const Leg& next : legs) {
        // A leg of no length has no way to face.
        if (next.start <= distance && next.from != next.to) leg = &next;
    }
    distance -= leg->start;
    return leg;
}

float Path::Length() const {
    float length = 0;
    Legs(length);
    return length;
}

Vec3 Path::PointAt(float distance) const {
    float length = 0;
    const std::vector<Leg> legs = Legs(length);
    const Leg* leg = LegAt(legs, length, distance);
    if (!leg) return points.empty() ? Self().Position() : Self().PointToWorld(points.front());
    return leg->from + Normalized(leg->to - leg->from) * distance;
}

Vec3 Path::DirectionAt(float distance) const {
    float length = 0;
    const std::vector<Leg> legs = Legs(length);
    const Leg* leg = LegAt(legs, length, distance);
    return leg ? Normalized(leg->to - leg->from) : Vec3{};
}

}  // namespace kestrun::path
