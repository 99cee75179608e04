/*
 * Flattens the solid meshes into one list of loose triangles, adds a blocked box for each building
 * tier, and bakes both into a mesh that the component lends to the navigation system while
 * enabled.
 */
#include "content/city/city_navigation.h"

#include "engine/core/engine.h"
#include "engine/navigation/navigation_system.h"

namespace kestrun::city {

std::shared_ptr<NavMesh> BakeCityNavigation(const StreetPlan& plan, const std::vector<const TriangleMesh*>& solids) {
    NavBakeInput input;
    for (const TriangleMesh* solid : solids) {
        for (size_t i = 0; i + 2 < solid->indices.size(); i += 3) {
            const Vec3 corners[3]{solid->vertices[solid->indices[i]], solid->vertices[solid->indices[i + 1]],
                                  solid->vertices[solid->indices[i + 2]]};
            // A triangle with even one corner at or above the water stays, so the ground still
            // runs down to the shoreline.
            if (std::all_of(std::begin(corners), std::end(corners),
                            [](Vec3 corner) { return corner.y < StreetPlan::waterLevel; })) {
                continue;
            }
            const auto first = static_cast<uint32_t>(input.vertices.size());
            input.vertices.insert(input.vertices.end(), std::begin(corners), std::end(corners));
            input.triangles.insert(input.triangles.end(), {first, first + 1, first + 2});
        }
    }
    for (const Building& building : plan.buildings) {
        for (const Tier& tier : building.tiers) {
            const Area walls = building.footprint.Inset(tier.inset);
            // Each box starts below ground and stops short of the roof, leaving the roof's surface
            // outside it: a top of 12 m blocks -1 to 11.5.
            input.blocked.push_back({Lift(walls.min, -1), Lift(walls.max, tier.top - 0.5f)});
        }
    }
    return NavMesh::Bake(input);
}

void CityNavigation::Enabled() { SystemOf<NavigationSystem>().Use(mesh); }

void CityNavigation::Disabled() {
    NavigationSystem& navigation = SystemOf<NavigationSystem>();
    // Another mesh may have come into use since, and must not be cleared.
    if (navigation.Mesh() == mesh.get()) navigation.Use({});
}

}  // namespace kestrun::city
