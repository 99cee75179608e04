/*
 * Keeps the hub's action button in step with the highlighters in the scene. On each tick a zone
 * measures how far the hero stands from it and switches its highlighter on or off; that in turn
 * raises or lowers one count shared by all highlighters, and the last one to go takes the button
 * down unless the hero is seated or getting in.
 */
#include "game/vehicles/action_highlighter.h"

#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "game/vehicles/drive_source.h"

namespace kestrun::game {

void ActionHighlighter::Created() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    if (!carController) carController = hub->carController;
    if (!droneController) droneController = hub->droneControls;
}

void ActionHighlighter::Enabled() {
    ++shownCount;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub && !hub->isPlayerFlyingAbility && !hub->isPlayerInWater) hub->EnableActionButton(true);
}

void ActionHighlighter::Disabled() {
    // Where two zones overlap the count is 2: leaving one gives 1 and stops here, leaving the
    // other gives 0 and goes on.
    if (--shownCount > 0) return;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    // A hero getting in is tagged as a driver before the vehicle's controls come up.
    const bool gettingIn = hub && hub->player && hub->player->HasTag(DriveSource::driverTag);
    const bool seated = gettingIn || (carController && carController->IsActiveInScene()) ||
                        (droneController && droneController->IsActiveInScene());
    if (hub && !seated) hub->EnableActionButton(false);
}

void ActionZone::Tick() {
    if (!highlighter) return;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    const Ref<Object> hero = hub ? hub->player : Ref<Object>();
    const bool near = hero && hero->IsActiveInScene() && hero->HasTag(tag::player) &&
                      Distance(hero->Position(), Self().Position()) < radius;
    // Acts on a change only, so that the shared count moves once per crossing.
    if (near != highlighter->IsActive()) highlighter->SetActive(near);
}

}  // namespace kestrun::game
