#include "game/vehicles/bike_driver_ik.h"

#include "engine/animation/animator.h"
#include "kits/bike/bike_control.h"

namespace kestrun::game {

RiderPoints RiderPoints::Of(const bike::BikeControl& bike) {
    return {
        .rightHand = bike.rightHand, .leftHand = bike.leftHand, .rightFoot = bike.rightFoot, .leftFoot = bike.leftFoot};
}

void BikeDriverIk::Created() { animator = Self().Get<Animator>(); }

void BikeDriverIk::Enabled() {
    ikActive = true;
    bikeControl = Self().GetInParents<bike::BikeControl>();
    if (bikeControl) IKPoints = RiderPoints::Of(*bikeControl);
}

void BikeDriverIk::Disabled() {
    if (animator) animator->SetEnabled(true);
    ikActive = true;
}

void BikeDriverIk::PoseLimbs() {
    if (!animator) return;
    const auto limbs = IKPoints.Limbs();
    // The engine keeps limb goals from pass to pass: off the bike, the limbs go back to what is animated.
    for (const auto& [limb, target] : limbs) animator->ClearLimbGoal(limb);
    if (!bikeControl || !ikActive) return;
    for (const auto& [limb, target] : limbs) {
        if (!target || (limb != Limb::LeftHand && speed <= -1)) continue;
        animator->SetLimbGoal(limb, {target->Position(), target->Rotation(), 1});
    }
    // A state is first sampled in the pass after it is entered: the pose of one just entered, or faded into, is
    // still that of the state it leaves, standing beside the saddle rather than astride it.
    if (animator->IsInTransition() || animator->NormalizedTime() == 0) return;
    // The pass reaches the goals just set, and the switched-off animator holds the pose from then on.
    animator->SetEnabled(false);
    ikActive = false;
}

}  // namespace kestrun::game
