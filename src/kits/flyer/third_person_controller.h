/// The top of the kit character's chain: what it does on foot by its input (turning, crouching, rolling); and the
/// flight add-on's layer over it, which turns with the view while strafing and will not stand up under a ceiling.
#pragma once

#include "kits/flyer/third_person_animator.h"

namespace kestrun::flyer {

class ThirdPersonController : public com::zarkel::games::zvThirdPersonAnimator {
public:
    /// Crouches, or stands up again.
    virtual void Crouch();
    /// Rolls ahead for `rollTime`, at the cost of `rollStamina`.
    void Roll();
    /// Crouches when something is too near over the head to stand.
    void AutoCrouch();

protected:
    void PhysicsTick() override;
    /// Turns the body on foot towards where the stick sends it.
    virtual void ControlRotationType();

private:
    float rollEnd = 0;  ///< s of game time at which the roll is over
};

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

class zvThirdPersonController : public flyer::ThirdPersonController {
public:
    /// Only on the ground and outside an action; it stands up only where there is room.
    void Crouch() override;

protected:
    /// While strafing it faces the view's way, and a speed record that turns with the view does so without input.
    void ControlRotationType() override;
};

}  // namespace kestrun::com::zarkel::games
