/// What drives a wheeled vehicle, from the player's controls or from an AI, and the nitro bottle that boosts it.
#pragma once

namespace kestrun::car {

struct DriveInput {
    float throttle = 0;  ///< -1..1, negative reverses
    float steer = 0;     ///< -1..1, positive to the right
    bool braking = false;
    bool boosting = false;

    /// "Vertical", "Horizontal", "Brake" and "Boost".
    void ReadControls();
};

struct Nitro {
    float multiplier = 1.8f;  // times the drive force while boosting
    float capacity = 4;       // s of boost when full
    float refill = 0.3f;      // s of boost regained each second
    float left = 4;           // s

    /// Spends or refills for one step; true while it boosts.
    bool Use(bool wanted, float seconds);
};

}  // namespace kestrun::car
