/*
 * Samples the player's controls into a vehicle's inputs and meters its nitro.
 */
#include "kits/car/drive_input.h"

#include <algorithm>

#include "engine/input/controls.h"
#include "engine/math/scalar.h"

namespace kestrun::car {

void DriveInput::ReadControls() {
    throttle = Clamp(Controls::Axis("Vertical"), -1, 1);
    steer = Clamp(Controls::Axis("Horizontal"), -1, 1);
    braking = Controls::ButtonHeld("Brake");
    boosting = Controls::ButtonHeld("Boost");
}

bool Nitro::Use(bool wanted, float seconds) {
    const bool boost = wanted && left > 0;
    // The last step boosts in full: with 0.01 s left and a 0.02 s step, `left` stops at 0.
    left = boost ? std::max(0.f, left - seconds) : std::min(capacity, left + refill * seconds);
    return boost;
}

}  // namespace kestrun::car
