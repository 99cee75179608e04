/// The ambulance's and the taxi's series in the city: their screens on the HUD and their missions with the manager.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

/// Into the city, after the mission manager and the vehicles' stands.
void AddAmbulanceAndTaxiMissions(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
