/// The abilities that change how the character moves through the air and over the ground: jump, fall and the
/// speed change that sprints.
#pragma once

#include "kits/walker/ability.h"

namespace kestrun::walker {

/// Leaves the ground with a speed that reaches `height`, and ends on landing.
class Jump : public Ability {
public:
    float height = 1.2f;       // m that the feet rise at most under plain gravity
    float groundGrace = 0.1f;  // s after leaving the ground in which a jump is still allowed

    Jump();

protected:
    bool CanStart() override;
    void Started() override;
    void Update() override;

private:
    bool left = false;  ///< the ground was left since the start
};

/// Runs while the character is in the air and going down, and ends when it lands.
class Fall : public Ability {
public:
    float minimumHeight = 0.3f;  // m of drop below the feet before a fall shows

    Fall();

    /// m/s with which the latest fall met the ground.
    float LandingSpeed() const { return landingSpeed; }

protected:
    bool CanStart() override;
    void Update() override;

private:
    float landingSpeed = 0;
};

/// Sprinting: every speed times `speedChangeMultiplier`, up to `maxSpeedChangeValue`. The game hooks its stamina on
/// its start and stop.
class SpeedChange : public Ability {
public:
    float speedChangeMultiplier = 2;   // times the run speed
    float maxSpeedChangeValue = 10;    // m/s
    float accelerationMultiplier = 2;  // times the acceleration, so that a faster run is reached as quickly
    bool requiresGround = false;       // only starts on the ground

    SpeedChange();

protected:
    bool CanStart() override;
    void ModifyMotion(Motion& motion) override;
};

}  // namespace kestrun::walker
