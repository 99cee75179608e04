/*
 * Copies a vehicle's framing into both the camera's live values and its defaults.
 */
#include "kits/car/car_camera_config.h"

#include "kits/car/car_camera.h"

namespace kestrun::car {

void CarCameraConfig::Apply(CarCamera& camera) const {
    camera.distance = camera.defaultDistance = distance;
    camera.height = camera.defaultHeight = height;
}

}  // namespace kestrun::car
