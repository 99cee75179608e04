/// The vehicle files each add their models to the one list.
#pragma once

#include <vector>

#include "content/art/models.h"

namespace kestrun::content::art {

void AddCars(std::vector<Model>& models);
void AddHeavyVehicles(std::vector<Model>& models);
void AddTank(std::vector<Model>& models);
void AddRiddenVehicles(std::vector<Model>& models);

}  // namespace kestrun::content::art
