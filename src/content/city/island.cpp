#include "content/city/island.h"

#include "content/city/street_plan.h"

namespace kestrun::city::island {
namespace {

constexpr float riverDepth = -5;  // m of the river bed

/// m of coast lost or gained, so that the shore is not a ruled line.
float Wobble(Vec2 at) { return 5 * std::sin(at.x * 0.021f) * std::cos(at.y * 0.017f + 1); }

/// The ground at a distance from the coast: level land, then a slope under the water, then the sea floor.
/// Each row: m from the coast where the slope starts and ends, and the heights there.
struct Shore {
    float landEnds, shelfAt, shelfHeight, floorAt;

    float HeightAt(float distance) const {
        if (distance < shelfAt) return Lerp(0, shelfHeight, InverseLerp(landEnds, shelfAt, distance));
        return Lerp(shelfHeight, StreetPlan::seaDepth, InverseLerp(shelfAt, floorAt, distance));
    }
};
constexpr Shore rocks{-6, 14, -5, 40};
constexpr Shore beach{-80, 30, -3.5f, 70};

}  // namespace

float CoastDistance(Vec2 at) {
    const Vec2 inner = halfSize - cornerRadius;
    const Vec2 q = glm::abs(at) - inner;
    const float outside = Length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f);
    return outside - cornerRadius + Wobble(at);
}

float RiverMiddle(float z) { return riverX + 5 * Sin(z * 0.6f); }

float BeachShare(Vec2 at) {
    const float across =
        SmoothStep(0, 1, InverseLerp(-440, -360, at.x)) * (1 - SmoothStep(0, 1, InverseLerp(10, 60, at.x)));
    return across * SmoothStep(0, 1, InverseLerp(-200, -320, at.y));
}

float Height(Vec2 at) {
    const float distance = CoastDistance(at);
    const float share = BeachShare(at);
    const float shore = Lerp(rocks.HeightAt(distance), beach.HeightAt(distance), share);
    const float fromRiver = std::abs(at.x - RiverMiddle(at.y));
    const float river = Lerp(riverDepth, 0, InverseLerp(riverBedHalfWidth, riverHalfWidth, fromRiver));
    return std::min(shore, river);
}

}  // namespace kestrun::city::island
