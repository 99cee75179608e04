/*
 * Moves the component's whole root object out of the scene's lifetime, then creates the watchdog
 * before starting it.
 */
#include "game/ads/watchdog_start.h"

#include "engine/scene/scenes.h"
#include "services/services.h"

namespace kestrun::game {

void PreemptANRs::Started() {
    Scenes::KeepAcrossLoads(Self().Root());
    services::Watchdog& watchdog = services::Services::Get().watchdog;
    watchdog.Create();
    watchdog.Start();
}

}  // namespace kestrun::game
