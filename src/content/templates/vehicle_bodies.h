/// Builders of the drivable vehicles on the art's models: bodies, wheels, seats, sounds and their drive sources.
#pragma once

#include "engine/scene/template.h"

namespace kestrun::content::templates {

struct CarSpec {
    /// The art's model, taken before a template of the same name replaces it.
    Template model;
    float mass = 1200;        // kg
    float driveForce = 2200;  // N at each wheel's rim
    const char* engine = "CarEngine";
    float enginePitch = 1;  ///< times the kit's pitches
};

void BuildPlayerCar(Object& root, const CarSpec& spec);
void BuildTrafficCar(Object& root, const CarSpec& spec);
void BuildTank(Object& root, const Template& model);
void BuildBike(Object& root, const Template& model);
void BuildHelicopter(Object& root, const Template& model);
void BuildJetpack(Object& root, const Template& model);

}  // namespace kestrun::content::templates
