/*
 * On each posing pass, sets the goals of the two hands to where the grips are at that moment.
 * UpdateBikeHanks has to be called for each ride, since being disabled clears activeIK.
 */
#include "game/vehicles/bike_handle_ik.h"

#include "engine/animation/animator.h"
#include "kits/walker/character_ik.h"

namespace kestrun::game {

void BikeHandleIK::Created() {
    m_characterIKBase = Self().Get<walker::CharacterIK>();
    animator = Self().Get<Animator>();
}

void BikeHandleIK::Enabled() {
    if (m_characterIKBase) m_characterIKBase->SetEnabled(false);
}

// The engine keeps limb goals between passes, so without clearing them the hands would go on
// reaching for the bike.
void BikeHandleIK::Disabled() {
    if (m_characterIKBase) m_characterIKBase->SetEnabled(true);
    activeIK = false;
    if (!animator) return;
    animator->ClearLimbGoal(Limb::RightHand);
    animator->ClearLimbGoal(Limb::LeftHand);
}

void BikeHandleIK::UpdateBikeHanks(Ref<Object> lHand, Ref<Object> rHand) {
    activeIK = true;
    leftHand = lHand;
    rightHand = rHand;
}

void BikeHandleIK::PoseLimbs() {
    if (!activeIK || !animator) return;
    for (const auto& [limb, grip] : {std::pair{Limb::RightHand, rightHand}, std::pair{Limb::LeftHand, leftHand}}) {
        // A hand without a grip is passed over and gets no goal here.
        if (grip) animator->SetLimbGoal(limb, {grip->Position(), grip->Rotation(), 1});
    }
}

}  // namespace kestrun::game
