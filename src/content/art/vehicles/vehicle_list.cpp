/*
 * Builds the vehicle list on the first call, file by file; later calls return the same constant
 * list.
 */
#include "content/art/vehicles/vehicle_list.h"

namespace kestrun::content::art {

const std::vector<Model>& Vehicles() {
    static const std::vector<Model> models = [] {
        std::vector<Model> all;
        AddCars(all);
        AddHeavyVehicles(all);
        AddRiddenVehicles(all);
        return all;
    }();
    return models;
}

}  // namespace kestrun::content::art
