/*
 * Answers questions about a finished plan by walking its lists in order and taking the first
 * match, and builds that plan. Surface heights come from the blocks first, then the roads, then
 * the island's terrain. CityPlan keeps one constant plan for the whole run, while LayOutCity makes
 * a new one on each call.
 */
#include "content/city/street_plan.h"

#include <stdexcept>

#include "content/city/island.h"
#include "content/city/plan_steps.h"

namespace kestrun::city {
bool Building::Contains(Vec3 point, float margin) const {
    const float roofTop = Height() + roof;
    if (point.y < -margin || point.y > roofTop + margin) return false;
    for (const Tier& tier : tiers) {
        // With no margin and tops at 10 and 20 m, a point at 15 m fails the first tier and must
        // fit the second's smaller outline.
        if (footprint.Inset(tier.inset).Contains(Ground(point), margin) && point.y <= tier.top + margin) return true;
    }
    // A pitched roof sits on the whole of the top tier.
    return roof > 0 && point.y <= roofTop + margin &&
           footprint.Inset(tiers.back().inset).Contains(Ground(point), margin);
}

Vec2 Building::Door() const {
    const Vec2 half = footprint.Size() / 2.f;
    // For a front along one axis this picks the matching half size: {0, -1} on a 20 by 12 m
    // footprint steps 6 m towards -z.
    return footprint.Center() + front * (std::abs(front.x) * half.x + std::abs(front.y) * half.y);
}

float StreetPlan::TerrainHeight(Vec2 at) const { return island::Height(at); }

float StreetPlan::SurfaceHeight(Vec2 at) const {
    for (const Block& block : blocks) {
        if (block.area.Contains(at)) return kerbHeight;
    }
    const float terrain = TerrainHeight(at);
    for (const Road& road : roads) {
        const Vec2 a = Ground(junctions[road.from]);
        const Vec2 b = Ground(junctions[road.to]);
        // Reaches a lane's width past both junctions too, so that crossings count as road.
        const Area corridor{glm::min(a, b) - laneWidth, glm::max(a, b) + laneWidth};
        if (corridor.Contains(at)) return road.bridge ? 0 : std::max(terrain, 0.f);
    }
    return terrain;
}

const Building* StreetPlan::BuildingAt(Vec3 point, float margin) const {
    for (const Building& building : buildings) {
        if (building.Contains(point, margin)) return &building;
    }
    return nullptr;
}

const Place& StreetPlan::PlaceNamed(std::string_view name) const {
    for (const Place& place : places) {
        if (place.name == name) return place;
    }
    throw std::out_of_range(fmt::format("the city has no place called {}", name));
}

StreetPlan LayOutCity() {
    StreetPlan plan;
    const float half = StreetPlan::worldHalfSize;
    plan.world = {{-half, StreetPlan::seaDepth - 1, -half}, {half, StreetPlan::worldHeight, half}};
    LayStreets(plan);
    RaiseBuildings(plan);
    LayLanes(plan);
    MarkPlaces(plan);
    PlaceProps(plan);
    return plan;
}

const StreetPlan& CityPlan() {
    static const StreetPlan plan = LayOutCity();
    return plan;
}

}  // namespace kestrun::city
