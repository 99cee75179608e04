/// The kit character's animator link: after each physics step of the motor it writes the move input, the ground and
/// the actions to the animator's parameters; and the flight add-on's layer over it, which can put them all back to
/// a character standing still on the ground.
#pragma once

#include <string_view>

#include "kits/flyer/flight_motor.h"

namespace kestrun::flyer {

class ThirdPersonAnimator : public com::zarkel::games::zvThirdPersonMotor {
public:
    /// The stick's floats back to rest.
    virtual void ResetInputAnimatorParameters();

protected:
    void PhysicsTick() override;
    virtual void UpdateAnimator();
};

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

/// The parameters by which flight tells the animator how it turns.
struct zvAnimatorParameters {
    static constexpr std::string_view HorizontalInput = "HorizontalInput";
    static constexpr std::string_view VerticalInput = "VerticalInput";
};

class zvThirdPersonAnimator : public flyer::ThirdPersonAnimator {
public:
    /// Also the actions' flags, and grounded: as a character that stands.
    void ResetInputAnimatorParameters() override;
};

}  // namespace kestrun::com::zarkel::games
