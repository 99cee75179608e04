/// The city's people on foot: pedestrians who walk the pavements about the camera, run when hurt, and a few who
/// fight back.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::templates {

/// "<cast name>Walker" for every pedestrian of the cast, and "<cast name>Fighter" for the armed ones.
void RegisterPeople();
/// The pavements' lanes and the spawner that keeps pedestrians on them near the camera, beside the traffic.
void AddCityPeople(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::templates
