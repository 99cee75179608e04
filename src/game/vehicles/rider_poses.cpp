/*
 * Freezes a bike rider in its riding pose. Enabling finds the bike among the parents and copies
 * its four targets; the next PoseLimbs sets the goals, switches the animator off and clears
 * ikActive, so later calls return at once. Disabling restores both, ready for the next enabling.
 */
#include "game/vehicles/rider_poses.h"

#include "engine/animation/animator.h"
#include "kits/bike/bike_control.h"

namespace kestrun::game {
namespace {

void Reach(Animator& animator, Limb limb, const Ref<Object>& target) {
    if (target) animator.SetLimbGoal(limb, {target->Position(), target->Rotation(), 1});
}

}  // namespace

void BikeDriverIk::Created() { animator = Self().GetInChildren<Animator>(); }

void BikeDriverIk::Enabled() {
    ikActive = true;
    bikeControl = Self().GetInParents<bike::BikeControl>();
    if (!bikeControl) return;
    // Listed in the field order of Points, right before left; swapping two would cross the limbs.
    IKPoints = {bikeControl->rightHand, bikeControl->leftHand, bikeControl->rightFoot, bikeControl->leftFoot};
}

void BikeDriverIk::PoseLimbs() {
    if (!animator || !animator->IsEnabled() || !bikeControl || !ikActive) return;
    Reach(*animator, Limb::LeftHand, IKPoints.leftHand);
    if (speed > -1) {
        Reach(*animator, Limb::RightHand, IKPoints.rightHand);
        Reach(*animator, Limb::RightFoot, IKPoints.rightFoot);
        Reach(*animator, Limb::LeftFoot, IKPoints.leftFoot);
    }
    animator->SetEnabled(false);
    ikActive = false;
}

void BikeDriverIk::Disabled() {
    if (animator) animator->SetEnabled(true);
    ikActive = true;
}

}  // namespace kestrun::game
