/// A walker that finds its way over the navigation mesh and steers round others and walls.
#pragma once

#include <optional>

#include "engine/navigation/nav_obstacle.h"
#include "engine/scene/component.h"

namespace kestrun {

/// It moves its object, standing it on the mesh, unless `movesObject` is off: then a motor of the game moves the body
/// from `DesiredVelocity`, and the agent follows the body.
class NavAgent : public Component {
public:
    static constexpr float closeEnough = 0.05f;  ///< m from the destination that counts as there

    float speed = 3.5f;          ///< m/s at most
    float acceleration = 8;      ///< m/s²
    float turnRate = 360;        ///< degrees/s that the object turns towards its heading
    float stoppingDistance = 0;  ///< m short of the destination at which it stops
    float radius = 0.5f;         ///< m; others keep this far away
    float height = 2;            ///< m
    bool movesObject = true;

    /// False, and nothing changes, for a point that is not finite or not near the mesh, or an agent off the mesh.
    bool SetDestination(Vec3 point);
    /// The reachable point it heads for; its own position when it has none.
    Vec3 Destination() const;
    bool HasDestination() const { return hasDestination; }
    /// Halts, keeping the destination for `Resume`.
    void Stop();
    void Resume();
    bool IsStopped() const { return stopped; }
    /// Along the path, in m; 0 with no destination.
    float RemainingDistance() const;
    /// Within the stopping distance of its destination.
    bool HasArrived() const;
    /// The corner it heads for now.
    Vec3 SteeringTarget() const;
    Vec3 Velocity() const;
    /// Where it wants to go, in m/s, before it is held back by acceleration.
    Vec3 DesiredVelocity() const;
    bool IsOnMesh() const { return slot >= 0; }
    /// Moves it at once to the point on the mesh nearest `position`; false if there is none.
    bool Warp(Vec3 position);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class NavigationSystem;

    /// Its way round an obstacle that stood in its way: corner by corner, before it goes on.
    struct Detour {
        bool on = false;  ///< false while it heads straight for its destination
        Ref<NavObstacle> around;
        Vec3 corner;         ///< the point past the corner that it heads for
        Vec3 beyond;         ///< where it was heading when the obstacle stood in the way
        bool toEnd = false;  ///< `beyond` is where its way ends
        /// Where its way ends instead of at its destination, when the obstacle stands on that.
        std::optional<Vec3> beside;
    };

    int slot = -1;  ///< in the crowd; -1 while off the mesh
    Vec3 destination;
    Detour detour;
    bool hasDestination = false;
    bool stopped = false;
    bool arrived = false;
};

}  // namespace kestrun
