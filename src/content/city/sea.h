/// The water round and through the island: a sea that pales over the shallows, with surf where it meets the shore.
#pragma once

#include <vector>

#include "content/city/street_plan.h"
#include "engine/scene/object.h"

namespace kestrun::city {

/// Adds the water, and the foam along the coast, under `city`.
void AddSea(Object& city);

/// The footprints of the water volumes, which reach from the sea floor up to the water level: together they hold every
/// stretch of sea and river, and keep off the land but for the strip where it dips under the water.
std::vector<Area> WaterAreas();

}  // namespace kestrun::city
