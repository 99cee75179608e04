/// The shape of a car, as a row of numbers, and the builder that makes a car's parts from it.
#pragma once

#include <string_view>

#include "content/art/kit/sculpt.h"
#include "engine/scene/object.h"

namespace kestrun::content::art {

/// Lengths in m along the car's axes, from the ground below the middle of its wheelbase.
struct CarShape {
    std::string_view name;
    Color paint;
    float length = 4.2f;
    float width = 1.8f;
    float wheelBase = 2.7f;  ///< between the axles
    float track = 1.6f;      ///< between the middles of a pair of wheels
    float wheelRadius = 0.35f;
    float floor = 0.3f;  ///< the body's underside
    float belt = 0.95f;  ///< the top of the lower body, where the windows start
    float roof = 1.45f;
    float cabinRear = -1.3f, cabinFront = 0.6f;  ///< z of the cabin's foot
    float roofRear = -1.0f, roofFront = -0.1f;   ///< z of the roof's ends
    float noseDrop = 0.1f;                       ///< how much lower the bonnet's tip is than the belt
    float tailDrop = 0.05f;
    Color rim = palette::steel;
    bool burnt = false;
    /// Adds to the body's mesh: a bed, a spoiler, stripes.
    void (*decorate)(kit::Sculpt& body, const CarShape& shape) = nullptr;
    /// Adds moving or switchable parts, such as a light bar.
    void (*addParts)(Object& root, const CarShape& shape) = nullptr;
};

void BuildCar(const CarShape& shape, Object& root);

}  // namespace kestrun::content::art
