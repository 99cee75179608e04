/// The water round and through the island: a sea that pales over the shallows, with surf where it meets the shore.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::city {

/// Adds the water, and the foam along the coast, under `city`.
void AddSea(Object& city);

}  // namespace kestrun::city
