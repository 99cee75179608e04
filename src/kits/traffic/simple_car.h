/// The body of a traffic car: a kinematic body that goes where its `TSTrafficAI` wants it, a sensor that looks ahead
/// for what is in the way, and wheels that turn with the distance driven. Main thread.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun {
class Rigidbody;
}

namespace kestrun::traffic {

class TSTrafficAI;

class TSSimpleCar : public Component {
public:
    /// Layers of what it stops for; none leaves it to the lane reservations.
    LayerMask sensorLayers = 0;
    float sensorReach = 30;            // m ahead of its bumper
    Vec3 sensorOrigin{0, 0.4f, 2.6f};  // m in its own frame: just beyond the front bumper
    int sensorInterval = 3;            // physics steps between looks
    float wheelRadius = 0.35f;         // m
    /// Turned about their own x axis.
    std::vector<Ref<Object>> wheels;

protected:
    void Created() override;
    void Enabled() override;

private:
    void PhysicsTick() override;
    void Tick() override;

    float LookAhead() const;

    Ref<TSTrafficAI> ai;
    Ref<Rigidbody> body;
    std::vector<Quat> wheelRest;
    float wheelAngle = 0;  // degrees
    float freeAhead = 1e9f;
    int steps = 0;
};

}  // namespace kestrun::traffic
