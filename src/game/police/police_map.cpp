/*
 * Polls the unit's distance to the player and keeps at most one delayed departure in step with it.
 * Sight latches in `CanBeDestroy`, so losing the player later does not keep the unit in the game.
 */
#include "game/police/police_map.h"

#include "game/core/gameplay_controller.h"
#include "game/police/police_man.h"
#include "game/police/wanted_level.h"
#include "game/world/ai_player_motor.h"
#include "kits/minimap/minimap_item.h"

namespace kestrun::game {

Routine PoliceMapActivation::DistanceCheck() {
    while (true) {
        const Ref<GameplayController> hub = GameplayController::Instance;
        if (hub && hub->player) {
            DistanceToPlayer = Distance(hub->player->Position(), Self().Position());
            if (SeesPlayer()) {
                if (!CanBeDestroy) {
                    if (const Ref<minimap::MinimapItem> item = Self().GetInChildren<minimap::MinimapItem>()) {
                        item->icon = MapIcon;
                    }
                }
                CanBeDestroy = true;
            }
            // A departure already counting down is left to run: requested at every 0.5 s check,
            // the 3 s delay would stack several. A check that finds the unit back in range cancels
            // it.
            const bool pending = IsCallPending(&PoliceMapActivation::Leave);
            if (CanBeDestroy && DistanceToPlayer > leaveDistance) {
                if (!pending) CallAfter(leaveDelay, &PoliceMapActivation::Leave);
            } else if (pending) {
                CancelCalls(&PoliceMapActivation::Leave);
            }
        }
        co_await RealSeconds{wait_1s};
    }
}

bool PoliceMapActivation::SeesPlayer() const {
    return (playerMotor && playerMotor->targetVisible) || (officer && officer->IsEnabled() && officer->target);
}

void PoliceMapActivation::Disabled() {
    if (const Ref<PoliceWantedLevelController> control = PoliceWantedLevelController::instance) {
        // The controller ignores a unit already inactive in the scene or unloading with it.
        control->RemoveCurrentPoliceMan(Self());
    }
}

}  // namespace kestrun::game
