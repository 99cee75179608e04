/// Where a motorbike rider's hands and feet go: the grips and pegs of the bike it sits on.
#pragma once

#include <array>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace kestrun::bike {
class BikeControl;
}

namespace kestrun::game {

struct RiderPoints {
    Ref<Object> rightHand, leftHand, rightFoot, leftFoot;

    /// The bike's own points.
    static RiderPoints Of(const bike::BikeControl& bike);
    /// Each limb with its target, in the order in which they are placed.
    std::array<std::pair<Limb, Ref<Object>>, 4> Limbs() const {
        return {{{Limb::LeftHand, leftHand},
                 {Limb::RightHand, rightHand},
                 {Limb::RightFoot, rightFoot},
                 {Limb::LeftFoot, leftFoot}}};
    }
};

}  // namespace kestrun::game
