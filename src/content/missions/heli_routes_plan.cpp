#include "content/missions/heli_routes_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kestrun::content::missions {
namespace {

using city::Ground;
using city::Lift;

constexpr float gridStep = 40;      // m between the places considered for a route's middle
constexpr float reachOut = 760;     // m from the island's middle within which the routes lie, short of its walls
constexpr float sampleStep = 2;     // m between the looks along a leg for what stands under it
constexpr float lowestCruise = 30;  // m: low enough to see the streets
constexpr float cruiseStep = 10;    // m between the routes' lowest heights, so that they differ
constexpr float loopRadius = 80;    // m from a route's middle to its checkpoints, growing by `loopGrowth`
constexpr float loopGrowth = 20;
constexpr float turnStep = 37;  // degrees that each route's first checkpoint turns from the last one's

Vec2 StandOfHelicopter(const city::StreetPlan& plan) {
    for (const city::Prop& vehicle : plan.vehicles) {
        if (vehicle.kind == "Helicopter") return Ground(vehicle.spot.position);
    }
    return {};
}

/// The highest a leg must fly to keep clear of the roofs and the ground beside and under it.
float NeededHeight(const city::StreetPlan& plan, Vec2 from, Vec2 to) {
    float needed = 0;
    const float length = Length(to - from);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / sampleStep)));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 at = from + (to - from) * (static_cast<float>(i) / steps);
        needed = std::max(needed, plan.SurfaceHeight(at));
        for (const city::Building& building : plan.buildings) {
            if (building.footprint.Contains(at, heliRouteClearance)) {
                needed = std::max(needed, building.Height() + building.roof);
            }
        }
    }
    return needed + heliRouteClearance;
}

/// Land all about, where a helicopter set down lets its pilot step out onto the ground.
bool OnDryLand(const city::StreetPlan& plan, Vec2 at) {
    constexpr int looks = 12;
    for (int i = 0; i < looks; ++i) {
        const float angle = glm::radians(360.f * i / looks);
        if (plan.IsWater(at + Vec2{std::cos(angle), std::sin(angle)} * (2 * heliRouteClearance))) return false;
    }
    return !plan.IsWater(at);
}

/// A loop about `middle`, or none when some leg would have to fly higher than the helicopter may.
std::optional<HeliRoute> LoopAbout(const city::StreetPlan& plan, Vec2 middle, int number) {
    const int count = 4 + number % 3;
    const float radius = loopRadius + loopGrowth * static_cast<float>(number % 3);
    std::vector<Vec2> corners;
    for (int k = 0; k < count; ++k) {
        const float angle = glm::radians(turnStep * static_cast<float>(number) + 360.f * k / count);
        const Vec2 corner = middle + Vec2{std::cos(angle), std::sin(angle)} * radius;
        if (std::abs(corner.x) > reachOut || std::abs(corner.y) > reachOut) return std::nullopt;
        corners.push_back(corner);
    }
    // The route starts from the first corner with room about it on the ground to climb straight up.
    const auto roomy = std::find_if(corners.begin(), corners.end(), [&](Vec2 corner) {
        return OnDryLand(plan, corner) &&
               !plan.BuildingAt(Lift(corner, plan.SurfaceHeight(corner)), heliRouteClearance);
    });
    if (roomy == corners.end()) return std::nullopt;
    std::rotate(corners.begin(), roomy, corners.end());
    float height = lowestCruise + cruiseStep * static_cast<float>(number % 3);
    for (int k = 0; k < count; ++k) {
        height = std::max(height, NeededHeight(plan, corners[k], corners[(k + 1) % count]));
    }
    if (height > heliRouteCeiling) return std::nullopt;
    HeliRoute route{"HeliRoute" + std::to_string(number + 1), Lift(corners[0], plan.SurfaceHeight(corners[0])), {}};
    for (Vec2 corner : corners) route.points.push_back(Lift(corner, height));
    return route;
}

/// The places a route's middle may take: on land, off every building.
std::vector<Vec2> Middles(const city::StreetPlan& plan) {
    std::vector<Vec2> middles;
    for (float x = -reachOut; x <= reachOut; x += gridStep) {
        for (float z = -reachOut; z <= reachOut; z += gridStep) {
            const Vec2 at{x, z};
            if (!plan.IsWater(at) && !plan.BuildingAt(Lift(at, plan.SurfaceHeight(at)), heliRouteClearance)) {
                middles.push_back(at);
            }
        }
    }
    return middles;
}

}  // namespace

std::vector<HeliRoute> HeliRoutes(const city::StreetPlan& plan) {
    std::vector<Vec2> open = Middles(plan);
    std::vector<Vec2> taken;
    std::vector<HeliRoute> routes;
    // The nearest to the stand first, then each time the one farthest from every middle taken.
    const Vec2 stand = StandOfHelicopter(plan);
    const auto distanceToTaken = [&](Vec2 at) {
        if (taken.empty()) return -Length(at - stand);
        float nearest = 1e9f;
        for (Vec2 other : taken) nearest = std::min(nearest, Length(at - other));
        return nearest;
    };
    while (!open.empty() && static_cast<int>(routes.size()) < heliRouteCount) {
        const auto best = std::max_element(open.begin(), open.end(),
                                           [&](Vec2 a, Vec2 b) { return distanceToTaken(a) < distanceToTaken(b); });
        const Vec2 middle = *best;
        open.erase(best);
        if (std::optional<HeliRoute> route = LoopAbout(plan, middle, static_cast<int>(routes.size()))) {
            routes.push_back(std::move(*route));
            taken.push_back(middle);
        }
    }
    return routes;
}

}  // namespace kestrun::content::missions
