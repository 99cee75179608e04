/// The drivable vehicles as templates, with their pools, spawn points, spawners and the city's traffic.
///
/// Cars the player finds are "Car" (on four bodies), "Taxi" and "Ambulance"; then "Bike", "Tank", "Helicopter" and
/// "Jetpack". Traffic cars are "TrafficCar", each with a driver from the cast.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}
namespace kestrun::walker {
class CharacterLocomotion;
}

namespace kestrun::content::templates {

namespace vehicleLayer {
inline constexpr int parked = 10;
inline constexpr int driven = 11;
inline constexpr int carPoints = 12;  ///< spawn points of cars and bikes
inline constexpr int heliPoints = 13;
inline constexpr int jetPoints = 14;
}  // namespace vehicleLayer

/// After the models and the cast.
void RegisterVehicles();
/// The hero's abilities of getting in: one for each kind of vehicle.
void AddDriveAbilities(walker::CharacterLocomotion& locomotion);
/// Into the city, once its stands and the hub are there.
void AddCityVehicles(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::templates
