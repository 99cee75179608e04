/// Builders of the drivable vehicles on the art's models: bodies, wheels, seats, sounds and their drive sources.
#pragma once

#include "engine/scene/template.h"

namespace kestrun::content::templates {

struct CarSpec {
    /// The art's model, taken before a template of the same name replaces it.
    Template model;
    float mass = 1200;        // kg
    float driveForce = 2200;  // N at each wheel's rim
    const char* engine = "CarEngine";
    /// m from the ground up to the body's middle, where its centre of mass and origin lie: low enough to keep it on
    /// its wheels, and clear of the ground, which the sweep that stops fast bodies tunnelling must not meet.
    float lift = 0.6f;
};

/// m from the ground to a vehicle's origin, for those whose stand or spawn point is on the ground.
namespace vehicleLift {
inline constexpr float car = 0.6f;
inline constexpr float tank = 0.8f;
inline constexpr float bike = 0.5f;
inline constexpr float helicopter = 1.2f;
}  // namespace vehicleLift

inline constexpr float kerbSide = 2.1f;  // m right of a lane's middle where a vehicle waits, half on the pavement

void BuildPlayerCar(Object& root, const CarSpec& carKind);
/// The door of a car built here that its driver gets in and out by.
Ref<Object> DriverDoor(const Object& car);
void BuildTrafficCar(Object& root, const CarSpec& carKind);
void BuildTank(Object& root, const Template& model);
void BuildBike(Object& root, const Template& model);
void BuildTrafficBike(Object& root, const Template& model);
void BuildHelicopter(Object& root, const Template& model);
void BuildJetpack(Object& root, const Template& model);

}  // namespace kestrun::content::templates
