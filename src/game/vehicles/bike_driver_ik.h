/// The pose of a traffic bike's rider: once seated, its hands and feet are pulled to the bike's grips and pegs in a
/// single pass, after which its animator stops and the rider rides along frozen, costing no animation work.
#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/rider_points.h"

namespace kestrun {
class Animator;
}
namespace kestrun::bike {
class BikeControl;
}

namespace kestrun::game {

/// On the object of the rider's animator.
class BikeDriverIk : public Component {
public:
    Ref<Animator> animator;
    /// One pose is taken while it is set; the rider's drive source and pool arm it.
    bool ikActive = false;
    RiderPoints IKPoints;
    /// Below -1 only the left hand is placed.
    float speed = 0;
    Ref<bike::BikeControl> bikeControl;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void PoseLimbs() override;
};

}  // namespace kestrun::game
