#include "game/vehicles/action_highlighter.h"

#include "game/core/gameplay_controller.h"

namespace kestrun::game {

void ActionHighlighter::Enabled() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub && !hub->isPlayerFlyingAbility && !hub->isPlayerInWater) hub->EnableActionButton(true);
}

void ActionHighlighter::Disabled() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    const bool seated =
        (carController && carController->IsActiveInScene()) || (droneController && droneController->IsActiveInScene());
    if (hub && !seated) hub->EnableActionButton(false);
}

}  // namespace kestrun::game
