/// The police as templates, and their wiring in the city.
///
/// Police men of two kinds stand on the cast's three officers: "PoliceMan_" + n hunt with the armed people's
/// motor and gun, "PoliceOfficer_" + n walk up and shoot plainly; "PoliceDriver_" + n sit in the cars. The cars are
/// "DrivablePoliceCar", which busts the slow driver beside it, and "DrivablePoliceInterceptor", whose crew works its
/// door; the attack helicopter is "PoliceChopper" with its "HeliMissile".
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::templates {

namespace policeLayer {
inline constexpr int spawnPoints = 17;
inline constexpr int men = 26;  ///< where the cars run police men over
inline constexpr int air = 27;
}  // namespace policeLayer

/// After the cast and the effects.
void RegisterPolicePeople();
/// After the people, whom the cars carry, and the vehicles' models.
void RegisterPoliceVehicles();
/// Into the city, once its markers, the hub and the HUD are there: the wanted level, spawn points and pools.
void AddCityPolice(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::templates
