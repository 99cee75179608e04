/// The walkable surface of the city, baked from its solid ground with the insides of its buildings left out.
#pragma once

#include <memory>

#include "content/city/street_plan.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/component.h"

namespace kestrun::city {

/// Bakes from the city's solid triangles, leaving out the sea floor, which nobody walks on.
std::shared_ptr<NavMesh> BakeCityNavigation(const StreetPlan& plan, const std::vector<const TriangleMesh*>& solids);

/// Puts its mesh in use while the city is loaded.
class CityNavigation : public Component {
public:
    std::shared_ptr<NavMesh> mesh;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::city
