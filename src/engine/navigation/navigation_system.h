/// Holds the navigation mesh in use and the crowd of agents on it, and moves them once a frame.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"

namespace kestrun {

class NavigationSystem final : public System {
public:
    static constexpr int mostAgents = 256;
    static constexpr float widestAgent = 3;  ///< m of radius

    NavigationSystem();
    ~NavigationSystem() override;

    /// Puts every agent on the new mesh; an agent off it is a fault. An empty mesh takes them all off. Obstacles count
    /// wherever the new mesh lies under them.
    void Use(std::shared_ptr<NavMesh> mesh);
    /// Null before a mesh is in use.
    const NavMesh* Mesh() const { return mesh.get(); }

    void Run(Phase phase) override;

private:
    friend class NavAgent;
    friend class NavObstacle;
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
    /// An agent whose way to its next corner runs through an obstacle heads for the obstacle's corners in turn.
    void GoRound(NavAgent& agent);
    struct Hop {
        Vec3 corner;
        /// Where the way ends instead, when it would have ended inside the obstacle.
        std::optional<Vec3> beside;
    };
    /// Where an agent of that radius at `at` heads next on its way round the obstacle to `beyond`, where its way
    /// ends if `toEnd`: a point just past one of its corners. A way that would end inside the obstacle, at a car's
    /// seat say, ends beside it instead, on the nearest side that is on the mesh. None when the way runs clear of
    /// it, or there is no way round on the mesh.
    std::optional<Hop> NextHop(const NavObstacle& obstacle, Vec3 at, Vec3 beyond, bool toEnd, float radius) const;
    /// The point of the outline that an agent of that radius keeps to round the obstacle nearest `point`, taking the
    /// side nearest it of those on the mesh; none when no side is.
    std::optional<Vec3> Beside(const NavObstacle& obstacle, Vec3 point, float radius) const;

    void Join(NavObstacle& obstacle);
    void Leave(NavObstacle& obstacle);
    /// Finds whether the mesh lies under it where it is now.
    void Stand(NavObstacle& obstacle);

    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    std::vector<Ref<NavAgent>> agents;
    std::vector<Ref<NavObstacle>> obstacles;
};

}  // namespace kestrun
