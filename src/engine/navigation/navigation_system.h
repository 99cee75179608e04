/// Holds the navigation mesh in use and the crowd of agents on it, and moves them once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"

namespace kestrun {

class NavigationSystem final : public System {
public:
    static constexpr int mostAgents = 256;
    static constexpr float widestAgent = 3;  ///< m of radius

    NavigationSystem();
    ~NavigationSystem() override;

    /// Puts every agent on the new mesh; an agent off it is a fault. An empty mesh takes them all off.
    void Use(std::shared_ptr<NavMesh> mesh);
    /// Null before a mesh is in use.
    const NavMesh* Mesh() const { return mesh.get(); }

    void Run(Phase phase) override;

private:
    friend class NavAgent;
    struct Crowd;

    void Join(NavAgent& agent);
    void Leave(NavAgent& agent);
    /// Puts an agent on the mesh near its object; false when there is none near.
    bool Place(NavAgent& agent, Vec3 position);
    /// An agent that comes into a crowd away from the mesh is a slip of the scene's, and a fault.
    void PlaceWhereItStands(NavAgent& agent);
    void Unplace(NavAgent& agent);
    bool Steer(NavAgent& agent);
    void Halt(NavAgent& agent);
    void Follow(NavAgent& agent);
    void Settle(NavAgent& agent, float seconds);

    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    std::vector<Ref<NavAgent>> agents;
};

}  // namespace kestrun
