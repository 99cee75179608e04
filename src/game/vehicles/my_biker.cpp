/*
 * Signs the bike's speed by its gear, then uses it to decide which limbs PoseLimbs pins to their
 * points.
 */
#include "game/vehicles/my_biker.h"

#include "kits/bike/bike_control.h"

namespace kestrun::game {

void MyBiker::Tick() {
    if (rmc) speed = rmc->CurrentGear() < 1 ? -rmc->Speed() : rmc->Speed();
    if (animator) animator->SetFloat("right", steer);
}

bool MyBiker::PassRuns() const {
    const Ref<Animator> body = player ? player->GetInChildren<Animator>() : Ref<Animator>();
    return body && body->IsEnabled() && animator && ikActive;
}

void MyBiker::PoseLimbs() {
    const bool runs = PassRuns();
    // At 5 m/s forward the foot goes up; at 5 m/s in reverse `speed` is -5, so it stays down.
    const bool footUp = speed > reverseSpeed && rmc && rmc->Speed() > footUpSpeed;
    for (const auto& [limb, target] : IKPoints.Limbs()) {
        const bool placed = runs && target && (limb != Limb::LeftFoot || footUp);
        if (placed) {
            animator->SetLimbGoal(limb, {target->Position(), target->Rotation(), 1});
        } else if (held[int(limb)] && animator) {
            // Clears only goals set here, and once.
            animator->ClearLimbGoal(limb);
        }
        held[int(limb)] = placed;
    }
}

}  // namespace kestrun::game
