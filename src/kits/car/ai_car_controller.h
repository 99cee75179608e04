/// Drives a car of this kit toward a target on its own: it plans a path over the navigation mesh, steers for the
/// path's next corner, slows for sharp turns and near the target, backs round when the way lies behind it (or turns
/// round forwards when something behind holds it up), and backs out when it is stuck against something.
#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace kestrun::car {

class CarController;

class AICarController : public Component {
public:
    Ref<Object> target;
    float cruiseSpeed = 24;       // m/s on a straight
    float cornerSpeed = 8;        // m/s through a turn of 90 degrees or more
    float fullSteerAngle = 30;    // degrees off the heading at which it steers fully
    float cornerReach = 5;        // m: a corner closer than this is passed, and it steers for the next
    float arriveDistance = 8;     // m from the target within which it brakes to a halt
    float repathInterval = 0.5f;  // s of game time between plans
    float stuckTime = 1.5f;       // s near still with the throttle down before it backs out
    float reverseTime = 1.2f;     // s that it backs out for
    float turnAroundAngle = 110;  // degrees off the heading beyond which it backs round rather than turn on the spot

    /// A path over the mesh from the car to `point`; failed when either is off the mesh or there is no mesh.
    NavPath PathTo(Vec3 point) const;
    /// Whether the mesh lies under the car.
    bool IsOnMesh() const;

protected:
    void Created() override;
    void Disabled() override;

private:
    void PhysicsTick() override;
    /// Where it steers for now: the path's next corner, or the target when there is no path.
    Vec3 Aim(Vec3 from) const;

    Ref<CarController> controller;
    NavPath path;
    float sincePlan = 0;        // s
    float stuckFor = 0;         // s
    float reversing = 0;        // s left
    float reverseSteer = 0;     ///< -1..1, held while it backs out
    bool forwardsOnly = false;  ///< held up backing round, it turns forwards until the way lies ahead
};

}  // namespace kestrun::car
