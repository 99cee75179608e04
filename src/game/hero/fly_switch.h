/// The flight switch: its object is shown while the hero flies. Showing it takes off a moment later, hiding it
/// lands, hard when high; it also serves the flight sprint button.
#pragma once

#include "kits/flyer/flight_input.h"
#include "kits/flyer/free_flying_basic.h"

namespace kestrun::game {

class ZisFlying : public Component {
public:
    static constexpr float takeOffDelay = 0.1f;  // s of game time after the switch is shown

    /// Taken from the hub's flying body when empty.
    Ref<com::zarkel::games::zvFreeFlyingBasic> FlyingBasic;
    Ref<com::zarkel::games::zvFreeFlying> zvFreeFlying;
    Ref<flyer::ThirdPersonMotor> controller;

    /// A hop, then the take-off. Hiding the switch lands, hard when high.
    void GenFlying();
    void GenJump();
    void StartFlySprint();
    void FinishFlySprint();

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game
