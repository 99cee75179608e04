/// The city's lanes and stands, kept on an object of the city for the traffic, the pedestrians and the police.
#pragma once

#include "content/city/street_plan.h"
#include "engine/scene/component.h"

namespace kestrun::city {

/// On the object "CityLanes" of the city's scene. The plan it reads lasts as long as the program.
class CityLanes : public Component {
public:
    const StreetPlan* plan = &CityPlan();

    const std::vector<CarLane>& CarLanes() const { return plan->carLanes; }
    const WalkNetwork& Pavements() const { return plan->pavements; }
    const std::vector<Spot>& PoliceSpawns() const { return plan->policeSpawns; }
};

}  // namespace kestrun::city
