/// The ambulance's five missions, from pick-ups about the city to the hospital's door, and the ambulance's part:
/// its mission component, bound to its doors, and the cut scenes of the patient carried in and out.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kestrun::content::missions {

inline constexpr const char* patientPickUp = "PatientPickUp";
inline constexpr const char* hospitalDoor = "HospitalDoor";
/// On the ambulance, shown while its series is on offer and the player is not aboard, for the map to mark it.
inline constexpr const char* ambulanceMark = "AmbulanceMark";

/// Gives the missions in play order.
std::vector<Ref<Object>> AddAmbulanceMissions(Object& root);

/// The vehicle of a stand by its name, "Ambulance" or "Taxi".
Ref<Object> StandingVehicle(Object& root, std::string_view name);

}  // namespace kestrun::content::missions
