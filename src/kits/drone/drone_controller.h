/// A hovering flier for helicopters and jetpacks: with its motor on it holds its height, the stick moves it over the
/// ground relative to the view, "Up" and "Down" (or the "Lift" axis of a slider) climb and sink, and it turns to
/// face where it goes, tilting into the move. With the motor off it is a plain body that falls.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "kits/car/vehicle_controller.h"

namespace kestrun::drone {

struct Spinner {
    Ref<Object> part;
    Vec3 axis = axis::up;
    float speed = 1440;  // degrees/s with the motor on
};

class DroneController : public car::VehicleController {
public:
    DroneController() { readsControls = true; }

    float maxSpeed = 20;      // m/s over the ground
    float climbSpeed = 9;     // m/s
    float acceleration = 12;  // m/s² towards the wanted velocity
    float turnRate = 120;     // degrees/s towards the way it goes
    float tilt = 18;          // degrees it leans into a full move
    float ceiling = 250;      // m above the world's origin that it climbs no higher than
    /// Layers that its ground look ignores: its own and its rider's.
    LayerMask ignoreMask = 0;
    /// The stick moves it relative to this view's heading; with none, to the world's axes.
    Ref<Object> view;
    /// Leans with the move; the body itself stays level.
    Ref<Object> tiltNode;
    std::vector<Spinner> spinners;
    /// Shown while the motor runs, such as a jetpack's flames.
    std::vector<Ref<Object>> flames;

    Vec2 move;       ///< x right, y ahead of the view, length up to 1
    float lift = 0;  ///< -1..1

    void SetMotor(bool on);
    /// m from its origin down to the ground under it, within `most`.
    float GroundDistance(float most = 200) const;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void PhysicsTick() override;
    void Tick() override;

    void ReadControls();

    Quat tiltRest;
    bool motorOn = false;
};

}  // namespace kestrun::drone
