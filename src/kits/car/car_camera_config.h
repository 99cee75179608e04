/// A vehicle's own framing for the car camera: how far behind and how high it follows this one.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::car {

class CarCamera;

class CarCameraConfig : public Component {
public:
    float distance = 6.5f;  // m
    float height = 2.4f;    // m

    /// Makes them the camera's own and its defaults.
    void Apply(CarCamera& camera) const;
};

}  // namespace kestrun::car
