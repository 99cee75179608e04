/// The rider of a traffic bike: hands and feet are put on the bike's grips and pegs once, in the animator's limb pass,
/// and then the animator stops, so that a frozen rider costs nothing while the bike drives.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class Animator;
}
namespace kestrun::bike {
class BikeControl;
}

namespace kestrun::game {

class BikeDriverIk : public Component {
public:
    struct Points {
        Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    };

    Ref<Animator> animator;
    /// One pose is taken while set.
    bool ikActive = false;
    Points IKPoints;
    float speed = 0;  ///< above -1 the right hand and both feet are placed too
    Ref<bike::BikeControl> bikeControl;

    void PoseLimbs() override;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game
